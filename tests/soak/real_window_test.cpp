// The real program in a real window on a virtual display, under real pointer events.
#include <functional>
#include <map>
#include <span>
#include <thread>
#include <tuple>

#include "crossword/crossword_panel.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/save_journal.h"
#include "modes/daily/daily_score_util.h"
#include "promo/daily_reward_dialog.h"
#include "soak/knob.h"
#include "support/child_process.h"
#include "support/crossword_steps.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/host_steps.h"
#include "support/temp_folder.h"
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
        return support::LaunchOurs("lexivo", arguments, {.display = m_Display});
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

// A key's number among a journal's entries, or 0 when it has none.
int IntOf(const Expected::Entries& entries, std::string_view key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return 0;
    // As "coins=i:4900".
    return engine::ParseInt(std::string_view(found->second).substr(key.size() + 3)).value_or(0);
}

using Condition = std::function<bool(const Expected::Entries&)>;

Condition Holds(std::string key, int value) {
    return [key = std::move(key), value](const Expected::Entries& saved) { return IntOf(saved, key) == value; };
}

bool CoinsFly(const Expected::Entries& saved) {
    return IntOf(saved, "coins_in_flight") > 0;
}

// The real program is killed while the coins of a reward fly to the counter, as soon as the journal tells that they
// are in the air. The in-process game then starts on what the kill left, and must find every coin of the reward.
class RealWindowCoinsInFlight : public RealWindow {
protected:
    static constexpr int kBalance = 1000;

    RealWindowCoinsInFlight() {
        Set("inited", 1);
        Set("coins", kBalance);
        // Or PLAY would first fetch the extra landmarks.
        Set("level_res_config_version", 1);
        // Taken for good, except where a test offers it.
        Set("update_sign_in", 1);
        Set("last_sign_in_reward_time", std::string("9999-12-31"));
    }

    // The in-process game rehearses on a copy, so that the real program starts from the save as it was prepared.
    void Learn(const std::function<void()>& rehearsal) {
        const support::TempFolder copy;
        std::filesystem::copy(DataFolder(), copy.Path(), std::filesystem::copy_options::recursive);
        Options().dataDirectory = copy.Path();
        rehearsal();
        Restart();
        Options().dataDirectory = DataFolder();
    }
    void LearnPlay() {
        support::ReachHome(*this);
        m_Play = See("play").center;
    }
    void LearnWheel() {
        for (const playtest::Seen& seen : Tree()) {
            const engine::Object& object = *seen.object;
            if (object.Parent()->Name() == "Keyboard" && object.Name().size() == 1)
                m_Wheel.emplace_back(engine::ToLower(object.Name())[0], seen.center);
        }
    }

    // By way of the wheel's hub between two letters, as a finger goes.
    void SwipeWord(std::string_view word) const {
        std::vector<std::pair<char, Vec2>> keys = m_Wheel;
        Vec2 hub(0);
        for (const auto& key : keys) hub += key.second / static_cast<float>(keys.size());
        std::vector<Vec2> points;
        for (const char letter : word) {
            const auto key = std::ranges::find(keys, letter, &std::pair<char, Vec2>::first);
            ASSERT_NE(key, keys.end()) << word;
            if (!points.empty()) points.push_back(hub);
            points.push_back(key->second);
            keys.erase(key);
        }
        Swipe(points);
    }

    // Does `act`, and again each time that `apart` has passed, until the journal's saved commits show `done`: a tap is
    // lost on a screen that is still opening.
    [[nodiscard]] bool Until(const Condition& done, const std::function<void()>& act = {},
                             std::chrono::milliseconds apart = std::chrono::milliseconds(1500)) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        auto due = std::chrono::steady_clock::now();
        while (!done(Replay(m_Before, m_Journal).saved)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (act && std::chrono::steady_clock::now() >= due) {
                act();
                due = std::chrono::steady_clock::now() + apart;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The real program starts on the prepared save, `drive` takes it to the moment, and it is killed there. The
    // in-process game then starts on what the kill left.
    testing::AssertionResult KillWhen(const std::function<bool()>& drive) {
        m_Before = EntriesOf(SaveIn(DataFolder()));
        bool reached = false;
        {
            support::ChildProcess game = Launch(DataFolder(), {"--save-journal", m_Journal});
            game.WaitForFirstFrame();
            reached = drive();
        }
        const Expected expected = Replay(m_Before, m_Journal);
        m_AtTheKill = EntriesOf(SaveIn(DataFolder()));
        EXPECT_THAT(m_AtTheKill, testing::AnyOf(expected.saved, expected.begun));
        if (!reached) {
            const std::string journal = engine::ReadFile(m_Journal).value_or("");
            return testing::AssertionFailure()
                   << "the moment never came; the journal ends with\n"
                   << journal.substr(journal.size() - std::min<size_t>(journal.size(), 2000));
        }
        Start();
        Wait(1);
        return testing::AssertionSuccess();
    }

    // No more and no less than every coin of the reward, and nothing left owed.
    void ExpectPaidInFull(int balance) {
        EXPECT_GT(IntOf(m_AtTheKill, "coins_in_flight"), 0) << "the kill came after the coins had landed";
        EXPECT_EQ(GetInt("coins"), balance);
        EXPECT_EQ(GetInt("coins_in_flight"), 0);
        EXPECT_EQ(GetInt("daily_challenge_unpaid_chest_coins"), 0);
    }

    // The tenth level, reached by PLAY: where PLAY is, and its wheel's letters and words.
    void LearnTheTenthLevel() {
        support::PrepareLevel(*this, 9);
        Learn([this] {
            LearnPlay();
            support::OpenLevel(*this, 9);
            LearnWheel();
            LearnWords();
        });
    }
    void LearnWords() {
        for (const lexivo::WordItem& slot : FindComponent<lexivo::CrosswordPanel>().Words())
            m_Words.push_back(slot.mWord);
    }
    void SwipeWords() const {
        for (const std::string& word : m_Words) {
            if (word != m_Words.front()) std::this_thread::sleep_for(std::chrono::milliseconds(300));
            SwipeWord(word);
        }
    }

    const Expected::Entries& AtTheKill() const { return m_AtTheKill; }

    Vec2 m_Point{0};
    std::vector<std::pair<char, Vec2>> m_Wheel;
    std::vector<std::string> m_Words;

private:
    const support::TempFolder m_JournalFolder;
    const std::filesystem::path m_Journal = m_JournalFolder / "journal";
    Expected::Entries m_Before, m_AtTheKill;
};

// Each cell of the special word of the tenth level holds a coin until a crossing word takes it.
TEST_F(RealWindowCoinsInFlight, TheSpecialWordsCoinsOutliveAKill) {
    LearnTheTenthLevel();
    ASSERT_TRUE(KillWhen([this] {
        return Until(Holds("last_level_id", 9), [this] { Swipe({{m_Play}}); }) &&
               Until(CoinsFly, [this] { SwipeWord("stop"); });
    }));
    ExpectPaidInFull(kBalance + 4);
}

// The tenth level's points are the piggy bank's once the level is recorded, though the bank opens only a moment later.
// The next level starts the running score afresh.
TEST_F(RealWindowCoinsInFlight, ALevelsPointsReachThePiggyBankAfterAKillBeforeItOpens) {
    LearnTheTenthLevel();
    ASSERT_TRUE(KillWhen([this] {
        return Until(Holds("last_level_id", 9), [this] { Swipe({{m_Play}}); }) &&
               Until(
                   Holds("unlocked_level_id", 10), [this] { SwipeWords(); }, std::chrono::seconds(4));
    }));
    const int points = IntOf(AtTheKill(), "current_score");
    ASSERT_GT(points, 0);
    EXPECT_EQ(IntOf(AtTheKill(), "total_score"), 0) << "the kill came after the bank had taken the points";
    support::ReachHome(*this);
    support::TapTo(*this, "play", "Crossword");
    EXPECT_EQ(GetInt("total_score"), points);
    EXPECT_EQ(GetInt("piggy_bank_coin"), points / 4);
    EXPECT_EQ(GetInt("current_score"), 0);
}

// A day won whose star is yet to reach the bar: the third star, and so the first chest, of 20 coins.
TEST_F(RealWindowCoinsInFlight, AChestsCoinsOutliveAKill) {
    support::SetUnlockedLevel(*this, 12);
    Set("guide_daily_challenge", 1);
    Set("daily_challenge_back_to_crossword", 1);
    Set("daily_challenge_stars_num", 2);
    // As the result screen records it, in a game that then ends.
    Start();
    lexivo::DailyScoreUtil::RecordWin(lexivo::DailyScoreUtil::DateToDayHash(engine::Now()));
    Step();
    Restart();
    Learn([this] {
        support::ReachHome(*this);
        m_Point = See("daily_challenge").center;
    });
    // The calendar adds the star as it opens; the bar then climbs to the chest, which opens, and its coins set out.
    const auto openCalendar = [this] { Swipe({{m_Point}}); };
    ASSERT_TRUE(
        KillWhen([&] { return Until(Holds("daily_challenge_stars_num", 3), openCalendar) && Until(CoinsFly); }));
    ExpectPaidInFull(kBalance + 20);
}

// The sign-in pays outright, in the commit that marks the day as taken; its first day gives 50 coins.
TEST_F(RealWindowCoinsInFlight, TheSignInRewardIsInTheCommitThatTakesIt) {
    Set("total_sign_in", 0);
    Set("last_sign_in_reward_time", std::string());
    Learn([this] {
        support::WaitForLayer(*this, "DailyRewardDialog");
        m_Point = See("collect").center;
    });
    ASSERT_TRUE(KillWhen([this] { return Until(Holds("total_sign_in", 1), [this] { Swipe({{m_Point}}); }); }));
    EXPECT_EQ(GetInt("coins"), kBalance + 50);
    EXPECT_EQ(GetInt("coins_in_flight"), 0);
    EXPECT_FALSE(lexivo::DailyRewardDialog::CanGetReward());
}

// The fourth level ends the first chapter, for 25 coins, and a video pays them once more.
TEST_F(RealWindowCoinsInFlight, AVideosCoinsOnTheLevelCompleteScreenOutliveAKill) {
    constexpr std::array kWords{"ear", "are", "era"};
    support::PrepareLevel(*this, 3);
    Set("guide_level_reward", 1);
    Learn([&] {
        LearnPlay();
        support::OpenLevel(*this, 3);
        LearnWheel();
        for (const char* word : kWords) Spell(word);
        WaitFor("btn_collect");
        m_Point = See("btn_collect").center;
    });
    m_Words.assign(kWords.begin(), kWords.end());
    const auto solve = [this] { SwipeWords(); };
    // The level's own coins have landed.
    const auto landed = [](const Expected::Entries& saved) {
        return IntOf(saved, "last_got_chapter_coin_level") == 3 && !CoinsFly(saved);
    };
    // The video lasts three seconds.
    const auto watchVideo = [this] { Swipe({{m_Point}}); };
    ASSERT_TRUE(KillWhen([&] {
        return Until(Holds("last_level_id", 3), [this] { Swipe({{m_Play}}); }) &&
               Until(Holds("unlocked_level_id", 4), solve, std::chrono::milliseconds(2500)) && Until(landed) &&
               Until(CoinsFly, watchVideo, std::chrono::seconds(8));
    }));
    ExpectPaidInFull(kBalance + 25 + 25);
}

}  // namespace
}  // namespace soak
