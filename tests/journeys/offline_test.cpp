// The game with its desktop host, as ./play starts it, with no network.
#include <sys/stat.h>

#include "crossword/crossword_panel.h"
#include "support/crossword_steps.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/host_steps.h"
#include "support/loopback_server.h"
#include "support/process_sockets.h"

namespace {

using namespace support;

// Drives the real game against its desktop host and checks what that host supplies: definitions,
// landmarks, the news quiz, a pretended update, and the files behind gifts and consent. The
// fixture's constructor picks the host, and a test then adjusts options and saved values before
// its first step into the game. Where a test calls Restart, it looks at what has outlived the
// running game: the save, and the files under the data folder.
constexpr double kDay = 86400;

class Offline : public GameTest {
protected:
    // Runs before each test body, so a body can still replace a single option, such as the
    // dictionary's address, or switch to the host with everything.
    Offline() { UseDesktopHost(*this); }

    void LookUpAWord() {
        StartLevel(*this, 20);
        LookUpAWordOfTheLevel();
    }

    // Separate from LookUpAWord for the test that opens level 20 through the level list. It needs
    // the crossword already on screen.
    void LookUpAWordOfTheLevel() {
        Spell(FindComponent<lexivo::CrosswordPanel>().Words().at(0).mWord);
        Wait(2);
        TapTo(*this, "dictionary", "DictionaryDialog");
        WaitFor("Definition");
    }
};

TEST_F(Offline, AFoundWordHasADefinitionAndASound) {
    LookUpAWord();
    EXPECT_THAT(TextOf("Definition"), testing::StartsWith("1.("));
    EXPECT_THAT(TextOf("From"), testing::HasSubstr("WordNet"));
    WaitFor("Sound");
}

TEST_F(Offline, AnAddressInTheSettingsReplacesTheHostsService) {
    const LoopbackServer server([](httplib::Server& routes) {
        // The pattern takes any word, so the test doesn't depend on which word comes first in
        // level 20.
        routes.Get("/v4/word.json/.*/definitions", Reply(R"([{"partOfSpeech":"noun","text":"from elsewhere"}])"));
    });
    // The server has to exist before its address can be put into the options, and the options must
    // be set before the level starts.
    Options().settings.services.dictionary = server.Url("/");
    LookUpAWord();
    EXPECT_THAT(TextOf("Definition"), testing::HasSubstr("from elsewhere"));
}

TEST_F(Offline, TheExtraLandmarksAreDownloadedOnce) {
    SetUnlockedLevel(*this, 5);
    ReachHome(*this);
    TapTo(*this, "play", "TopLevels");
    EXPECT_TRUE(ShowsText("Santorini"));

    Restart();
    ReachHome(*this);
    EXPECT_FALSE(IsVisible("new_level_mark"));
}

// Any user of the machine, and any web page that a browser shows, could reach a port on this machine, or a socket in
// the abstract namespace.
TEST_F(Offline, OnlyThisUserCanReachTheHostsServerWhichGivesTheGameItsLandmarksAndDefinitions) {
    PrepareLevel(*this, 20);
    ReachHome(*this);
    std::vector<ProcessSocket> listening;
    std::ranges::copy_if(ProcessSockets(), std::back_inserter(listening), &ProcessSocket::listening);
    // Stops the test here if the count differs, because the lines below index the first entry.
    ASSERT_EQ(listening.size(), 1u);
    EXPECT_EQ(listening[0].table, "unix");
    const std::filesystem::path socket = listening[0].path;
    // A name in the abstract namespace is no absolute path, so this rules it out, as the table's
    // name rules out a TCP port.
    ASSERT_TRUE(socket.is_absolute()) << socket;
    struct stat folder {};
    // lstat doesn't follow a symbolic link, so a link in place of the folder would fail the
    // directory check.
    ASSERT_EQ(lstat(socket.parent_path().c_str(), &folder), 0);
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    // The mask drops the file type bits: a mode of 040700 becomes 0700, which gives group and
    // others nothing.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(folder.st_uid, geteuid());

    TapTo(*this, "play", "TopLevels");
    EXPECT_TRUE(ShowsText("Santorini"));
    OpenLevel(*this, 20);
    LookUpAWordOfTheLevel();
    EXPECT_THAT(TextOf("Definition"), testing::StartsWith("1.("));
}

// The consent dialog opens the privacy statement at the content address, which is the host's server.
TEST_F(Offline, TheBrowserOpensThePrivacyStatementFromItsFile) {
    UseDesktopHostWithEverything(*this);
    SetUnlockedLevel(*this, 1);
    WaitForLayer(*this, "GdprSignAgreementDialog");
    Tap("privacy");
    Wait(0.5);
    const std::filesystem::path page = lexivo::Game::DataDirectory() / "content/pages/privacy.html";
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("file://" + page.string()));
    EXPECT_TRUE(std::filesystem::is_regular_file(page));
}

TEST_F(Offline, AFairPartOfTheWeekendsLevelsPaysARewardOnMonday) {
    // With the day skipped below, the game comes back about 60 hours after kPlainWeekend.
    Options().now = kPlainWeekend.AddHours(36);
    PrepareLevel(*this, 20);
    ReachHome(*this);
    TapTo(*this, "event", "WeekendEventDialog");
    // Each round starts and ends on the event dialog, which is what lets the loop repeat.
    for (int level = 0; level < 7; ++level) {
        Wait(1);
        Tap("btn_play");
        SolveLevel(*this);
        TapTo(*this, "btn_continue", "WeekendEventDialog");
    }
    Wait(1);

    Restart();
    Skip(kDay);
    WaitFor("EventRewardDialog");
    ReachHome(*this);
    EXPECT_THAT(TextOf("event_text"), testing::StartsWith("START IN"));
    TapTo(*this, "event", "WeekendEventDialog");
    WaitFor("my_rank");
    EXPECT_NE(TextOf("my_rank/Rank"), "#50");
}

TEST_F(Offline, TheGiftArrivesAgainWhenItsFilesAreGoneAfterARestart) {
    Options().now = kGiftDay;
    SetUnlockedLevel(*this, 3);
    ReachHome(*this);
    Restart();
    // remove_all counts the folder itself, so more than 2 means that at least two entries lay
    // inside it. A missing folder gives 0 and ends the test.
    ASSERT_GT(std::filesystem::remove_all(DataFolder() / "PromotionalGift"), 2u);

    ReachHome(*this);
    const int coins = GetInt("coins");
    TapTo(*this, "gift_entrance(Clone)", "gift_dialog");
    Tap("purchase");
    ConfirmPurchase(*this);
    EXPECT_EQ(GetInt("coins"), coins + 1500);
}

TEST_F(Offline, TheNewsQuizAndTheDeveloperPanelReachTheGame) {
    Options().settings.host.newsFeed = Options().settings.host.developerPanel = true;
    ReachHome(*this);
    const int coins = GetInt("coins");
    Tap("game_news");
    AnswerHostPanel(*this, "host_answer_1");
    WaitForLayer(*this, "MiniWindowRewardDialog");
    TapTo(*this, "close", "Home");
    EXPECT_EQ(GetInt("coins"), coins + 20);

    Back();
    WaitForLayer(*this, "QuitGameDialog");
    for (int tap = 0; tap < 3; ++tap) {
        Tap("golden_finger_click_rect");
        Wait(0.5);
    }
    Tap("host_value");
    // The panel takes a level's number while the save holds one less: 45 typed is 44 stored.
    Type("45");
    Tap("host_set_level");
    Back();
    Wait(1);
    EXPECT_EQ(GetInt("unlocked_level_id"), 44);
    EXPECT_EQ(Top(), "Home") << "the back key closed the panel only";
}

TEST_F(Offline, APretendedUpdateBringsItsReward) {
    Options().settings.host.newerVersion = true;
    WaitForLayer(*this, "UpdateDialog");
    Tap("btn_get");
    AnswerHostPanel(*this, "host_confirm");
    // Confirming the update ends the game, so the reward can only be met after a restart.
    EXPECT_TRUE(HasQuit());
    Restart();
    WaitForLayer(*this, "UpdateRewardDialog");
}

TEST_F(Offline, WithEverythingSwitchedOnARefusalOfConsentLeavesNothingWithTheHost) {
    UseDesktopHostWithEverything(*this);
    SetUnlockedLevel(*this, 1);
    Set("score", 50);
    WaitForLayer(*this, "GdprSignAgreementDialog");
    // The score has been uploaded, and is not written down before the player agrees.
    EXPECT_FALSE(exists(DataFolder() / "host"));
    TapTo(*this, "reject", "GdprRejectAgreementDialog");
    TapTo(*this, "reject", "GdprDeleteSuccessDialog");
    Tap("quit");
    Wait(1);
    EXPECT_TRUE(HasQuit());
    // Checked again after the quit, so that a record written during the refusal or on closing
    // would show as well.
    EXPECT_FALSE(exists(DataFolder() / "host"));
}

}  // namespace
