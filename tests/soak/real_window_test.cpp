// The real program in a real window on a virtual display, under real pointer events.
#include <thread>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "soak/knob.h"
#include "support/child_process.h"
#include "support/crossword_steps.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/wait_until.h"

namespace soak {
namespace {

using engine::Vec2;

class RealWindow : public support::GameTest {
protected:
    RealWindow() { Options().size = {540, 960}; }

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
        Restart();
    }

    support::ChildProcess Launch(const std::filesystem::path& folder) const {
        return support::LaunchOurs("lexivo", {"--data-dir", folder, "--size", "540x960"}, m_Display);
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

    // The screen is as large as the window, so their points are the same.
    support::ChildProcess m_Server{{"Xvfb", "-displayfd", "2", "-screen", "0", "540x960x24", "-noreset"}};
    std::string m_Display = ":" + DisplayNumber();
    engine::Random m_Random;
    Vec2 m_Play{0}, m_Hint{0};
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

TEST_F(RealWindow, AKillAtAnyMomentKeepsEveryWordAndEveryHintThatWasPaidFor) {
    constexpr int kLevel = 7, kCoins = 5000, kHintPrice = 100, kSalePrice = 80;
    constexpr char kWords[] = "last_level_selected_words", kHints[] = "last_level_hint_position";
    Set("inited", 1);
    Set("coins", kCoins);
    Rehearse(kLevel);

    int roundsPlayed = 0, roundsWithWords = 0;
    for (int round = 0; round < Knob("LEXIVO_KILLS", 3); ++round) {
        const support::TempFolder folder;
        std::filesystem::copy(DataFolder(), folder.Path(), std::filesystem::copy_options::recursive);
        std::string words, hints;
        {
            std::jthread hand;
            support::ChildProcess game = Launch(folder.Path());
            game.WaitForFirstFrame();
            hand = std::jthread([this](std::stop_token stop) {
                while (!stop.stop_requested())
                    m_Random.Range(0, 12) ? GuessAWord() : (Swipe({{m_Play}}), Swipe({{m_Hint}}));
            });
            // Now and then the guesses solve the board before any hint is bought.
            const bool played = support::WaitUntil([&] {
                const engine::PreferenceStore save = SaveIn(folder.Path());
                return save.GetInt("coins") != kCoins || save.GetInt("unlocked_level_id") > kLevel;
            });
            roundsPlayed += played;
            std::this_thread::sleep_for(std::chrono::microseconds(engine::Random(round).Range(0, 700'000)));
            words = SaveIn(folder.Path()).GetString(kWords);
            hints = SaveIn(folder.Path()).GetString(kHints);
        }

        const engine::PreferenceStore save = SaveIn(folder.Path());
        ASSERT_FALSE(save.MovedAside());
        if (save.GetInt("unlocked_level_id") > kLevel) continue;
        roundsWithWords += !words.empty();
        EXPECT_THAT(save.GetString(kWords), testing::StartsWith(words));
        EXPECT_THAT(save.GetString(kHints), testing::StartsWith(hints));
        // Extra words may have paid a few coins back, and the real calendar may be in the month's sale.
        const int spent = kCoins - save.GetInt("coins");
        const auto hintsPaidAt = [spent](int price) { return (spent + price - 1) / price; };
        EXPECT_THAT(std::ssize(engine::SplitWords(save.GetString(kHints))) / 2,
                    testing::AnyOf(hintsPaidAt(kHintPrice), hintsPaidAt(kSalePrice)))
            << "round " << round << ", " << spent << " coins spent";
    }
    EXPECT_GT(roundsPlayed, 0);
    RecordProperty("rounds_played", roundsPlayed);
    RecordProperty("rounds_with_words", roundsWithWords);
}

}  // namespace
}  // namespace soak
