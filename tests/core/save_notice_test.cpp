/*
 * Plays through the settings with a full disk and checks the notice on screen, then restarts the
 * game to see what was really saved. The disk is full for as long as the FullDisk object lives, so
 * the inner blocks mark that span.
 */
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/home_steps.h"

namespace lexivo {
namespace {

class SaveNoticeTest : public support::GameTest {};

TEST_F(SaveNoticeTest, ShowsWhileTheDiskIsFullWithoutStoppingPlayAndGoesOnceASaveSucceeds) {
    support::ReachHome(*this);
    support::TapTo(*this, "setting", "Settings");
    EXPECT_FALSE(IsVisible("not_saved"));
    {
        const support::FullDisk full;
        Tap("SoundSwitch");
        Wait(0.5);
        ASSERT_TRUE(IsVisible("not_saved"));
        EXPECT_EQ(TextOf("not_saved"), "Your progress is not being saved: the disk is full.");
        Tap("MusicSwitch");
        Wait(3);
        // The settings button lies under the notice.
        Back();
        support::WaitForLayer(*this, "Home");
        support::TapTo(*this, "setting", "Settings");
        EXPECT_TRUE(IsVisible("not_saved"));
    }
    // Nothing is tapped here: the save is tried again by itself, and its success takes the notice
    // away.
    WaitUntil([&] { return !IsVisible("not_saved"); }, 1.5);
    Restart();
    // Both switches were changed while the disk was full, and the late save holds them both.
    EXPECT_EQ(GetInt("sound_open"), 1);
    EXPECT_EQ(GetInt("music_open"), 1);
}

TEST_F(SaveNoticeTest, ASuddenEndWhileTheDiskIsFullKeepsWhatWasSavedBefore) {
    support::ReachHome(*this);
    support::TapTo(*this, "setting", "Settings");
    Tap("SoundSwitch");
    // Leaves time for the sound switch to be saved before the disk fills up.
    Wait(0.5);
    {
        const support::FullDisk full;
        Tap("MusicSwitch");
        Wait(0.5);
        EXPECT_TRUE(IsVisible("not_saved"));
    }
    Restart();
    EXPECT_EQ(GetInt("sound_open"), 1);
    EXPECT_EQ(GetInt("music_open"), 0);
    support::ReachHome(*this);
    EXPECT_FALSE(IsVisible("not_saved"));
}

}  // namespace
}  // namespace lexivo
