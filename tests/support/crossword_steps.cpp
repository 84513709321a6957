/*
 * Brings a player to a crossword and plays it to the end, passing whatever guides open on the way.
 * The save is prepared first, then the level is opened, its guides are obeyed, and the board's
 * words are spelled one by one. Guides can open at any point of this, so the loop that passes them
 * runs again before each word and while waiting for the level to end.
 */
#include "support/crossword_steps.h"

#include "core/game_main.h"
#include "core/key_def.h"
#include "crossword/crossword_main.h"
#include "crossword/crossword_panel.h"
#include "support/home_steps.h"

namespace support {
namespace {

using lexivo::CrosswordPanel;
using lexivo::GameMain;
using lexivo::LetterState;

// Long enough for a level's guides to open, and for a click to close one and open the next.
constexpr double kSettleTime = 0.8;
// It opens by itself as certain levels start, and is passed like a guide.
constexpr char kGrowthOffer[] = "GrowthGiftDialog";

// The first tournament guide leaves the wheel free.
bool IsPlaying(const std::string& top) {
    return top == "Crossword" || top == "GuideWeekendEvent1";
}

// The growth offer and the extra words dialog count as guides, since they cover the wheel in the
// same way.
bool IsGuide(const std::string& top) {
    return (top.starts_with("Guide") && !IsPlaying(top)) || top == "ExtraDialog" || top == kGrowthOffer;
}

// Does one step only. Guides that wait for a certain control are named; the rest are closed by the
// first visible button of the list. A guide that fits neither throws, so that a new one is noticed
// at once.
void Obey(playtest::Player& player, const std::string& guide) {
    if (guide == kGrowthOffer) return player.Back();
    if (guide == "GuideSpecialHint1") return player.Tap("special_hint");
    if (guide == "GuideSpecialHint2") return player.Tap("bg_special");
    if (guide == "GuideSpecialHint3") return player.Tap("btn_confirm");
    if (guide == "GuideSuperPropUnlock2") return player.Tap("super_hint");
    for (const char* button : {"next1", "next2", "got_it", "btn_try", "button_negative", "body/close"}) {
        if (player.IsVisible(button)) return player.Tap(button);
    }
    throw std::runtime_error("There is no way past " + guide);
}

std::vector<std::string> ObeyOpenGuides(playtest::Player& player) {
    constexpr int kMostSteps = 30;
    std::vector<std::string> met;
    for (int step = 0; step < kMostSteps; ++step) {
        // While a layer is still moving, the top one may be about to change, and a tap could go to
        // the wrong place.
        player.WaitUntil([] { return !GameMain::Instance()->IsLayerAnimating(); });
        const std::string top = player.Top();
        if (!IsGuide(top)) return met;
        // A guide that needs several taps in a row is listed once.
        if (met.empty() || met.back() != top) met.push_back(top);
        Obey(player, top);
        player.Wait(kSettleTime);
    }
    // Reached after 30 steps, as when a tap does not close its guide. Throwing names the culprit
    // instead of looping for good.
    throw std::runtime_error("The guides do not end: " + player.Top());
}

}  // namespace

void PrepareLevel(playtest::Player& player, int levelId) {
    SetUnlockedLevel(player, levelId);
    // Marks the chapter coins as received up to the level before this one, so that level 9 stores
    // 8.
    player.Set(lexivo::KeyDef::GD_LAST_GOT_CHAPTER_COIN_LEVEL, levelId - 1);
    for (const char* seen : {"guide_new_player", "guide_props", "guide_special_word", "guide_extra_words",
                             "guide_special_prop", "has_first_specialhint", "super_prop_unlock_2"})
        player.Set(seen, 1);
}

void StartLevel(playtest::Player& player, int levelId) {
    // The save has to be in place before ReachHome, as the header asks for it before the start.
    PrepareLevel(player, levelId);
    ReachHome(player);
    OpenLevel(player, levelId);
}

void OpenLevel(playtest::Player& player, int levelId) {
    player.Start();
    GameMain::Instance()->PlayLevel(levelId, true, 0);
    player.WaitFor("Keyboard");
    player.Wait(2 * kSettleTime);
}

std::vector<std::string> PassGuides(playtest::Player& player) {
    player.WaitFor("Keyboard");
    player.Wait(kSettleTime);
    return ObeyOpenGuides(player);
}

void SpellBoard(playtest::Player& player) {
    PassGuides(player);
    const CrosswordPanel& board = player.FindComponent<CrosswordPanel>();
    for (const lexivo::WordItem& slot : board.Words()) {
        const auto isShown = [](const auto* cell) { return cell->State() == LetterState::Visible; };
        // Crossing words can fill a slot before its turn, and such a word is not spelled again.
        if (std::ranges::all_of(board.GetWordCells(slot.mWord), isShown)) continue;
        // The word just spelled may have opened a guide, which would catch the swipe for the next
        // one.
        ObeyOpenGuides(player);
        player.Spell(slot.mWord);
    }
}

void SolveLevel(playtest::Player& player) {
    SpellBoard(player);
    // The condition also acts: each time it is asked, it clears the guides that have opened since.
    // It ends once the top layer is neither the board nor the tournament guide that leaves the
    // wheel free.
    player.WaitUntil([&] {
        ObeyOpenGuides(player);
        return !IsPlaying(player.Top());
    });
}

}  // namespace support
