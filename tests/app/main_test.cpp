// The real program, started as a menu entry starts it: with no terminal to read, so that whatever keeps it from
// starting must show in a window; and ended as a desktop ends it, by a signal.
#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "app/settings.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/storage/preference_store.h"
#include "support/child_process.h"
#include "support/display_tap.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace lexivo {
namespace {

using testing::HasSubstr;

constexpr const char* kRefusedTitle = "Lexivo cannot start";

// The plain sentence that the program gives on standard error, after its name.
std::string RefusalOf(support::ChildProcess& game) {
    constexpr std::string_view kPrefix = "lexivo: ";
    for (;;) {
        if (const std::string line = game.ReadLine(); line.starts_with(kPrefix)) return line.substr(kPrefix.size());
    }
}

class RealProgramOnADisplay : public testing::Test {
protected:
    // The top windows of the display that bear this title. (xdotool's own search by name misses those whose title is
    // UTF-8, as the box's is.)
    std::vector<std::string> Windows(const std::string& title) const {
        const std::string command = fmt::format(
            "export DISPLAY={}; for window in $(xdotool search --maxdepth 1 --class '' 2>/dev/null); do "
            "[ \"$(xdotool getwindowname $window 2>/dev/null)\" = '{}' ] && echo $window; done",
            m_Display, title);
        std::vector<std::string> found;
        FILE* output = popen(command.c_str(), "r");
        for (char line[64]; std::fgets(line, sizeof line, output);) found.emplace_back(line, std::strcspn(line, "\n"));
        pclose(output);
        return found;
    }

    // Return is the box's only button.
    void Close(const std::string& window) const {
        const std::string command =
            fmt::format("DISPLAY={} xdotool key --window {} Return 2>/dev/null", m_Display, window);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // The program tells why it refuses to start, on standard error and in a box of that title that it waits on, and
    // ends once the box is closed.
    void ExpectABoxThatWaits(const std::vector<std::string>& arguments, const char* names,
                             std::vector<std::string> wrapper = {}) const {
        support::ChildProcess game =
            support::LaunchOurs("lexivo", arguments, {.display = m_Tap.Name(), .wrapper = std::move(wrapper)});
        const std::string sentence = RefusalOf(game);
        EXPECT_THAT(sentence, HasSubstr(names));
        ASSERT_TRUE(support::WaitUntil([&] { return !Windows(kRefusedTitle).empty(); })) << sentence;
        EXPECT_TRUE(support::WaitUntil([&] { return m_Tap.HasDrawn(sentence); }))
            << "the box does not say " << sentence;
        EXPECT_EQ(game.ExitStatus(), std::nullopt) << "the program did not wait for the box";

        Close(Windows(kRefusedTitle).front());
        ASSERT_TRUE(support::WaitUntil([&] { return game.ExitStatus().has_value(); }));
        EXPECT_EQ(game.ExitStatus(), 1);
        EXPECT_TRUE(support::WaitUntil([&] { return Windows(kRefusedTitle).empty(); }));
    }

    support::ChildProcess m_Server{{"Xvfb", "-displayfd", "2", "-screen", "0", "1280x800x24", "-noreset"}};
    std::string m_Display = ":" + DisplayNumber();
    const support::DisplayTap m_Tap{m_Display};

private:
    std::string DisplayNumber() {
        std::string line;
        while (!engine::ParseInt(line)) line = m_Server.ReadLine();
        return line;
    }
};

enum class Data { Fresh, InUse, AFile };

TEST_F(RealProgramOnADisplay, EachReasonForNotStartingIsShownInABoxThatWaitsForThePlayer) {
    const struct {
        const char* why;
        std::string settings;
        Data data;
        // What the sentence names.
        const char* names;
    } refusals[] = {
        {"an unknown key", "[services]\nnonsense = 1\n", Data::Fresh, "there is no setting \"services.nonsense\""},
        {"a wrong type", "[adverts]\nbanner = 1\n", Data::Fresh, "\"adverts.banner\" must be true or false"},
        {"broken syntax", "[adverts\n", Data::Fresh, "settings.toml:1: "},
        {"a file too large", std::string(Settings::kLargestFile + 1, '#'), Data::Fresh, "more than the 1 MiB"},
        {"a second copy", "", Data::InUse, "already running"},
        {"a data folder that cannot be made", "", Data::AFile, "cannot keep its data"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.why);
        const support::TempFolder folder;
        std::ofstream(folder / "settings.toml") << refusal.settings;
        const std::vector<std::string> arguments{"--data-dir", folder / "data", "--settings", folder / "settings.toml"};
        if (refusal.data == Data::AFile) std::ofstream(folder / "data") << "";
        if (refusal.data != Data::InUse) {
            ExpectABoxThatWaits(arguments, refusal.names);
            continue;
        }
        // The first copy draws off screen.
        support::ChildProcess first =
            support::LaunchOurs("lexivo", {"--data-dir", folder / "data", "--size", "540x960"});
        first.WaitForFirstFrame();
        ExpectABoxThatWaits(arguments, refusal.names);
    }
}

// The data folder lies on a disk that the program alone sees, as a user and mount namespace give it.
TEST_F(RealProgramOnADisplay, ADataFolderThatCannotBeWrittenIsShownInABox) {
    if (std::system("unshare --user --map-root-user --mount true 2>/dev/null") != 0)
        GTEST_SKIP() << "this system lets no one make a namespace of their own";
    const struct {
        const char* why;
        const char* mount;
        const char* names;
    } disks[] = {
        {"a read-only disk", "mount -t tmpfs -o ro tmpfs \"$0\"", "Read-only file system"},
        {"a full disk",
         "mount -t tmpfs -o size=64k tmpfs \"$0\" && { head -c 1M /dev/zero >\"$0/filler\" 2>/dev/null; true; }",
         "database or disk is full"},
    };
    for (const auto& disk : disks) {
        SCOPED_TRACE(disk.why);
        const support::TempFolder folder;
        std::filesystem::create_directory(folder / "disk");
        std::ofstream(folder / "settings.toml") << "";
        ExpectABoxThatWaits({"--data-dir", folder / "disk/data", "--settings", folder / "settings.toml"}, disk.names,
                            {"unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
                             std::string(disk.mount) + " && exec \"$@\"", folder / "disk"});
    }
}

// Where no box can be seen, or where the tests draw off screen, there is only standard error, and the program must not
// wait for a box.
TEST_F(RealProgramOnADisplay, WhereNoBoxIsWantedARefusalIsOnStandardErrorAloneAndEndsAtOnce) {
    const struct {
        const char* why;
        std::vector<std::string> variables;
    } surroundings[] = {
        {"no display", {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}},
        {"drawing off screen", {"SDL_VIDEODRIVER=offscreen"}},
    };
    for (const auto& around : surroundings) {
        SCOPED_TRACE(around.why);
        const support::TempFolder folder;
        std::ofstream(folder / "settings.toml") << "[services]\nnonsense = 1\n";
        support::ChildProcess game =
            support::LaunchOurs("lexivo", {"--data-dir", folder / "data", "--settings", folder / "settings.toml"},
                                {.display = m_Tap.Name(), .variables = around.variables});
        EXPECT_THAT(RefusalOf(game), HasSubstr("there is no setting"));
        ASSERT_TRUE(support::WaitUntil([&] { return game.ExitStatus().has_value(); }));
        EXPECT_EQ(game.ExitStatus(), 1);
        EXPECT_THAT(Windows(kRefusedTitle), testing::IsEmpty());
    }
}

int SocketsIn(const std::filesystem::path& folder) {
    std::error_code absent;
    return static_cast<int>(std::ranges::count_if(std::filesystem::directory_iterator(folder, absent),
                                                  [](auto& file) { return file.path().extension() == ".socket"; }));
}

class RealProgram : public testing::Test {
protected:
    RealProgram() {
        std::filesystem::create_directory(m_Run);
        std::filesystem::permissions(m_Run, std::filesystem::perms::owner_all);
    }

    // With its host's socket in a folder of the test's.
    support::ChildProcess Launch(std::vector<std::string> wrapper = {}) const {
        return support::LaunchOurs("lexivo", {"--data-dir", m_Data, "--size", "540x960"},
                                   {.variables = {"XDG_RUNTIME_DIR=" + m_Run.string()}, .wrapper = std::move(wrapper)});
    }

    void WaitUntilItPlays(support::ChildProcess& game) const {
        game.WaitForFirstFrame();
        EXPECT_EQ(SocketsIn(m_Run / "lexivo"), 1);
    }

    // Saves, closes its save and takes its host's socket away.
    void ExpectAnEndInGoodOrder(support::ChildProcess& game) const {
        ASSERT_TRUE(support::WaitUntil([&] { return game.ExitStatus().has_value(); }));
        EXPECT_EQ(game.ExitStatus(), 0);
        EXPECT_EQ(SocketsIn(m_Run / "lexivo"), 0);
        const std::filesystem::path save = engine::Engine::SaveFile(m_Data);
        EXPECT_FALSE(std::filesystem::exists(save.string() + "-wal")) << "the save was left open";
        EXPECT_EQ(engine::PreferenceStore(save).GetInt("coins"), 125);
    }

    const support::TempFolder m_Folder;
    const std::filesystem::path m_Data = m_Folder / "data";
    const std::filesystem::path m_Run = m_Folder / "run";
};

// A terminal that closes sends SIGHUP to the game that it started. However it is asked to end, the game ends in good
// order.
TEST_F(RealProgram, AHangUpEndsTheGameAsATerminationDoes) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        support::ChildProcess game = Launch();
        WaitUntilItPlays(game);
        game.Signal(signal);
        ExpectAnEndInGoodOrder(game);
    }
}

// As nohup starts it, to outlive the terminal.
TEST_F(RealProgram, AGameThatWasToldToIgnoreAHangUpIgnoresIt) {
    support::ChildProcess game = Launch({"sh", "-c", "trap '' HUP && exec \"$@\"", "sh"});
    WaitUntilItPlays(game);
    game.Signal(SIGHUP);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(game.ExitStatus(), std::nullopt);
    game.Signal(SIGTERM);
    ExpectAnEndInGoodOrder(game);
}

}  // namespace
}  // namespace lexivo
