/*
 * Plays through the settings dialog and the places it leads to or is reached from: the about page,
 * its links and a paused level. Open goes to the home screen first and then to the dialog, so
 * tests that need other options set them before calling it. Within a dialog TapAndWait gives a tap
 * half a second to take effect, while TapTo also names the layer that must come up. Results are
 * read from what shows, from saved values and from what was sent to the host.
 */
#include "core/game_main.h"
#include "crossword/crossword_main.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "support/fake_opener.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/wait_until.h"

namespace lexivo {
namespace {

using support::TapTo;
using testing::ElementsAre;

class SettingsDialog : public support::GameTest {
protected:
    void Open() {
        support::ReachHome(*this);
        TapTo(*this, "setting", "Settings");
    }
    void TapAndWait(std::string_view name) {
        Tap(name);
        Wait(0.5);
    }
    engine::AudioSource& Music() { return FindComponent<engine::AudioSource>(); }
};

TEST_F(SettingsDialog, TheSwitchesSurviveARestart) {
    Open();
    EXPECT_TRUE(IsVisible("SoundSwitch/on") && IsVisible("MusicSwitch/on"));
    EXPECT_FALSE(IsVisible("GdprSwitch") || IsVisible("NewsSwitch"));
    TapAndWait("SoundSwitch");
    TapAndWait("MusicSwitch");
    EXPECT_FALSE(Music().IsPlaying());
    // The saved value runs against its name: the tap has just turned the sound off, and that is
    // stored as 1.
    EXPECT_EQ(GetInt("sound_open"), 1);

    Restart();
    Open();
    EXPECT_TRUE(IsVisible("SoundSwitch/off") && IsVisible("MusicSwitch/off"));
    // Only the music is switched back on, which shows that playback resumes from a saved "off"
    // without another restart.
    TapAndWait("MusicSwitch");
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_THAT(Music().Clip()->Name(), testing::HasSubstr("game_bgm"));
}

TEST_F(SettingsDialog, ThePermissionSwitchesTheNewsOnEachTimeButPaysOnce) {
    Open();
    // The same answer arrives twice. Both times the news setting is reported to the host, but the
    // coins must not grow with the second.
    for (int i = 0; i < 2; ++i) SendMessage("GameMain", {26, 0, 1});
    EXPECT_EQ(GetInt("coins"), 225);
    // The fallback of 1 makes a value that was not saved fail here instead of passing as 0.
    EXPECT_EQ(GetInt("game_news_close", 1), 0);
    EXPECT_THAT(SentMessages(4115), ElementsAre(support::HostMessage{4115, 1}, support::HostMessage{4115, 1}));
}

TEST_F(SettingsDialog, AboutOpensTheConfiguredPagesAndTheRedeemDialog) {
    Options().settings = Settings::Parse(R"([services]
        privacy_policy = "https://a.test/privacy"
        terms_of_service = "https://a.test/terms"
        ad_choices = "https://a.test/ads"
        social_page = "https://a.test/social")",
                                         "settings.toml");
    Open();
    TapTo(*this, "about_us", "AboutUsDialog");
    EXPECT_EQ(TextOf("version"), "V1.0 (1)");
    for (const char* link : {"privacy", "tos", "ad_choice", "follow"}) TapAndWait(link);
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://a.test/privacy", "https://a.test/terms", "https://a.test/ads",
                                          "https://a.test/social"));
    TapTo(*this, "support", "SupportDialog");
}

TEST_F(SettingsDialog, APageThatNoBrowserCanOpenShowsItsAddress) {
    const std::string page = "https://a.test/privacy?from=settings&lang=en";
    Options().settings = Settings::Parse(fmt::format("[services]\nprivacy_policy = \"{}\"", page), "settings.toml");
    Options().systemBrowser = true;
    Open();
    TapTo(*this, "about_us", "AboutUsDialog");
    // No opener on the PATH, and one that fails.
    for (const auto& opener : {std::optional<std::string>(), std::optional<std::string>("exit 4")}) {
        // Made anew in each round and gone at its end, so the two kinds of failure are tried
        // separately.
        const support::FakeOpener fake(opener);
        Tap("privacy");
        // Each poll also advances the game by a frame, without which the dialog could not appear.
        ASSERT_TRUE(support::WaitUntil([&] {
            Step();
            return IsVisible("AddressDialog");
        }));
        EXPECT_EQ(TextOf("address"), page);
        Wait(0.5);
        TapTo(*this, "button_positive", "AboutUsDialog");
    }
}

TEST_F(SettingsDialog, PauseLeadsToSettingsAndOutOfTheLevel) {
    const auto pause = [&] {
        Wait(3);
        Back();
        support::WaitForLayer(*this, "Pause");
    };
    support::SetUnlockedLevel(*this, 1);
    support::ReachHome(*this);
    GameMain::Instance()->needUpdate = true;
    TapTo(*this, "play", "Crossword");
    pause();
    EXPECT_TRUE(IsVisible("settings/dot"));
    EXPECT_FALSE(IsVisible("ranklist"));
    TapTo(*this, "settings", "Settings");
    // Nothing of the pause dialog shows around the settings.
    for (const char* part : {"panel", "panel/ribbon"}) {
        const engine::Rect below = See(fmt::format("Pause/{}", part)).rect;
        // An intersection equal to the lower rectangle means that the settings part covers it
        // completely.
        EXPECT_EQ(See(fmt::format("Settings/{}", part)).rect.Intersection(below), below) << part;
    }
    TapTo(*this, "close", "Pause");
    EXPECT_FALSE(IsVisible("settings/dot"));
    TapTo(*this, "home", "Home");
    EXPECT_THAT(Stack(), ElementsAre("Home"));
    // Opening the settings has cleared the dot in the pause dialog, yet the one on the home screen
    // stays.
    EXPECT_TRUE(IsVisible("setting/dot"));

    TapTo(*this, "play", "Crossword");
    pause();
    TapTo(*this, "resume", "Crossword");
    // Sets the level's flag alone, without an event behind it, so the ranking button shows a state
    // it cannot follow.
    CrosswordMain::Instance()->m_IsOnWeekendEvent = true;
    pause();
    EXPECT_FALSE(IsVisible("Pause/panel/choices/chapter"));
    TapAndWait("ranklist");
    EXPECT_EQ(Top(), "Pause");  // no event is running
}

}  // namespace
}  // namespace lexivo
