// The real program in a real window on a virtual display, under real pointer events.
#include <map>
#include <span>
#include <thread>
#include <tuple>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/save_journal.h"
#include "soak/knob.h"
#include "support/child_process.h"
#include "support/crossword_steps.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/host_steps.h"
#include "support/wait_until.h"

namespace soak {
namespace {

using engine::Vec2;

class RealWindow : public support::GameTest {
protected:
    // The real program runs with the desktop host and by the real calendar, which may change the shop.
    RealWindow() {
        Options().size = {540, 960};
        Options().now = engine::SystemClock().LocalNow();
        support::UseDesktopHost(*this);
    }

    // Prepares the save, and learns from it where things are. The real program then starts from the same save.
    void Rehearse(int levelId) {
        support::PrepareLevel(*this, levelId);
        // Or PLAY would first fetch the extra landmarks.
        Set("level_res_config_version", 1);
        support::ReachHome(*this);
        m_Play = See("play").center;
        support::OpenLevel(*this, levelId);
        m_Hint = See("hint").center;
        for (const playtest::Seen& seen : Tree()) {
            const engine::Object& object = *seen.object;
            if (object.Parent()->Name() == "Keyboard" && object.Name().size() == 1) m_Keys.push_back(seen.center);
        }
        m_Shop = See("coin_add").center;
        support::TapTo(*this, "coin_add", "Shop");
        m_Pack = See("button_coins_1").center;
        m_Close = See("Shop/close").center;
        Tap("button_coins_1");
        WaitFor("HostPurchase");
        Wait(1);  // until it has grown to its size
        m_Confirm = See("host_confirm").center;
        support::CancelPurchase(*this);
        // So that each purchase of the real program is started as well as paid out.
        Set("purchase_started_2", std::nullopt);
        Restart();
    }

    support::ChildProcess Launch(const std::filesystem::path& folder, std::vector<std::string> more = {}) const {
        std::vector<std::string> arguments{"--data-dir", folder, "--size", "540x960"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return support::LaunchOurs("lexivo", arguments, m_Display);
    }

    // Presses at the first point and lets go at the last.
    void Swipe(std::span<const Vec2> points) const {
        std::string command = "DISPLAY=" + m_Display + " xdotool";
        for (const Vec2& point : points) {
            command += fmt::format(" mousemove {:.0f} {:.0f}{}", point.x, point.y,
                                   &point == points.data() ? " mousedown 1" : "");
        }
        ASSERT_EQ(std::system((command + " mouseup 1").c_str()), 0);
    }

    // The real wheel's letters lie in an order of its own.
    void GuessAWord() {
        m_Random.Shuffle(m_Keys);
        Swipe(std::span(m_Keys).first(m_Random.Range(3, static_cast<int>(m_Keys.size()) + 1)));
    }

    // Taps to home's PLAY first, in case the board has been solved.
    void BuyHint() const {
        Swipe({{m_Play}});
        Swipe({{m_Hint}});
    }

    // The smallest pack, bought in the shop on the host's sheet. Each tap waits for what it opens.
    void BuyCoins(const std::stop_token& stop) const {
        for (const Vec2& point : {m_Shop, m_Pack, m_Confirm}) {
            Swipe({{point}});
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            if (stop.stop_requested()) return;
        }
        Swipe({{m_Close}});
    }

    // The screen is as large as the window, so their points are the same.
    support::ChildProcess m_Server{{"Xvfb", "-displayfd", "2", "-screen", "0", "540x960x24", "-noreset"}};
    std::string m_Display = ":" + DisplayNumber();
    engine::Random m_Random;
    Vec2 m_Play{0}, m_Hint{0}, m_Shop{0}, m_Pack{0}, m_Confirm{0}, m_Close{0};
    std::vector<Vec2> m_Keys;

private:
    std::string DisplayNumber() {
        std::string line;
        while (!engine::ParseInt(line)) line = m_Server.ReadLine();
        return line;
    }
};

engine::PreferenceStore SaveIn(const std::filesystem::path& folder) {
    return engine::PreferenceStore(engine::Engine::SaveFile(folder));
}

TEST_F(RealWindow, TheFirstLevelIsSolvedWithThePointer) {
    Rehearse(0);
    support::ChildProcess game = Launch(DataFolder());
    game.WaitForFirstFrame();
    EXPECT_TRUE(support::WaitUntil([this] {
        Swipe({{m_Play}});
        GuessAWord();
        return SaveIn(DataFolder()).GetInt("unlocked_level_id") == 1;
    }));
}

// What the save may hold after a kill: every commit that the journal calls saved, and perhaps the one that it had
// begun. The maps go from each key to its entry in the journal.
struct Expected {
    using Entries = std::map<std::string, std::string, std::less<>>;

    Entries saved, begun;
    // Of the saved commits: how many there were, and how many wrote each key or, as "key=-", deleted it.
    int commits = 0;
    std::map<std::string, int, std::less<>> writes;
};

std::string_view KeyOf(std::string_view entry) {
    return entry.substr(0, entry.find('='));
}

Expected::Entries EntriesOf(const engine::PreferenceStore& save) {
    Expected::Entries entries;
    for (const auto& [key, value] : save.All()) {
        std::string entry = engine::SaveJournal::Entry(key, &value);
        entries.emplace(KeyOf(entry), std::move(entry));
    }
    return entries;
}

// A line without its end was cut short by the kill, before its commit began.
Expected Replay(const Expected::Entries& before, const std::filesystem::path& journal) {
    Expected expected{.saved = before, .begun = before};
    std::vector<std::string> lines = engine::Split(engine::ReadFile(journal).value_or(""), '\n');
    lines.pop_back();
    std::vector<std::string> pending;
    for (const std::string& line : lines) {
        const std::vector<std::string_view> words = engine::SplitWords(line);
        if (words.at(2) == "saved") {
            expected.saved = expected.begun;
            ++expected.commits;
            for (const std::string& write : pending) ++expected.writes[write];
            continue;
        }
        // The changes of a commit that failed are written again by the next.
        expected.begun = expected.saved;
        pending.clear();
        for (const std::string_view entry : std::span(words).subspan(3)) {
            const std::string key(KeyOf(entry));
            const bool deleted = entry.ends_with("=-");
            if (deleted) {
                expected.begun.erase(key);
            } else {
                expected.begun.insert_or_assign(key, std::string(entry));
            }
            pending.emplace_back(deleted ? entry : key);
        }
    }
    return expected;
}

TEST_F(RealWindow, AKillAtAnyMomentKeepsEveryCommitUpToTheLast) {
    constexpr int kLevel = 7;
    Set("inited", 1);
    Set("coins", 5000);
    Rehearse(kLevel);

    int roundsPlayed = 0, killsWhileSaving = 0, beganAndKept = 0, commits = 0;
    std::map<std::string, int, std::less<>> writes;
    for (int round = 0; round < Knob("LEXIVO_KILLS", 3); ++round) {
        const support::TempFolder folder;
        std::filesystem::copy(DataFolder(), folder.Path(), std::filesystem::copy_options::recursive);
        const Expected::Entries before = EntriesOf(SaveIn(folder.Path()));
        const std::filesystem::path journal = folder.Path() / "journal";
        {
            std::jthread hand;
            support::ChildProcess game = Launch(folder.Path(), {"--save-journal", journal});
            game.WaitForFirstFrame();
            hand = std::jthread([this](std::stop_token stop) {
                BuyCoins(stop);
                while (!stop.stop_requested()) {
                    const int choice = m_Random.Range(0, 24);
                    choice < 2 ? BuyHint() : choice == 2 ? BuyCoins(stop) : GuessAWord();
                }
            });
            // The kill falls at a random moment after the first purchase, and in every other round once a commit has
            // begun, which SQLite may not yet have finished.
            roundsPlayed += support::WaitUntil([&] { return Replay(before, journal).writes.contains("coins"); });
            std::this_thread::sleep_for(std::chrono::microseconds(engine::Random(round).Range(0, 4'000'000)));
            if (round % 2) {
                std::ignore = support::WaitUntil([&] {
                    const Expected now = Replay(before, journal);
                    return now.saved != now.begun;
                });
            }
        }

        const Expected expected = Replay(before, journal);
        const engine::PreferenceStore save = SaveIn(folder.Path());
        ASSERT_FALSE(save.MovedAside());
        EXPECT_THAT(EntriesOf(save), testing::AnyOf(expected.saved, expected.begun))
            << "round " << round << ", after " << expected.commits << " commits";
        if (expected.saved != expected.begun) {
            ++killsWhileSaving;
            beganAndKept += EntriesOf(save) == expected.begun;
        }
        commits += expected.commits;
        for (const auto& [key, count] : expected.writes) writes[key] += count;
    }
    EXPECT_GT(roundsPlayed, 0);
    RecordProperty("rounds_played", roundsPlayed);
    RecordProperty("kills_while_saving", killsWhileSaving);
    RecordProperty("of_which_the_commit_was_kept", beganAndKept);
    RecordProperty("commits", commits);
    for (const auto& [property, write] : {std::pair{"coin_commits", "coins"},
                                          {"word_commits", "last_level_selected_words"},
                                          {"extra_word_commits", "extraword_count"},
                                          {"hint_commits", "last_level_hint_position"},
                                          {"purchases_paid_out", "purchase_started_2=-"}})
        RecordProperty(property, writes[write]);
}

}  // namespace
}  // namespace soak
