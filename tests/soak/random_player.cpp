// Choosing actions, and what must hold after each. The actions themselves are in random_player_actions.cpp.
#include "soak/random_player.h"

#include <fmt/ranges.h>

#include "core/game_main.h"
#include "core/key_def.h"
#include "core/msg_code.h"
#include "levels/level_manager.h"
#include "levels/level_progress.h"

namespace soak {
namespace {

using namespace lexivo;
using namespace lexivo::KeyDef;

// These may fall by spending, but must not go below zero, and a restart must not lower them.
constexpr const char* kBalances[] = {GD_COINS, GD_FREE_HINT_COUNT, GD_FREE_SUPER_HINT_COUNT, GD_FREE_SPECIAL_HINT_COUNT,
                                     GD_PIGGY_BANK_COINS};
constexpr const char* kNeverFalling[] = {GD_UNLOCKED_LEVEL_ID,
                                         GD_SCORE,
                                         GD_DAILY_CHALLENGE_COMPLETE_COUNT,
                                         GD_GROWTH_GIFT_LV1_BUYED,
                                         GD_GROWTH_GIFT_LV2_BUYED,
                                         GD_GROWTH_GIFT_LV3_BUYED};

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

}  // namespace

void RandomPlayer::Act() {
    using Self = RandomPlayer;
    // The shares must add up to 1000, or some rolls would choose nothing. A roll of 400 is 70
    // after TapButton's 330 and falls below zero with PlayWord's 290, so a word is played.
    static constexpr std::pair<Action, int> kPerThousand[] = {
        {&Self::TapButton, 330},     {&Self::PlayWord, 290},      {&Self::TapAnywhere, 50},   {&Self::DragAnywhere, 50},
        {&Self::PressBack, 50},      {&Self::Linger, 25},         {&Self::TypeText, 20},      {&Self::TurnWheel, 10},
        {&Self::HearAnswers, 80},    {&Self::HearWellFormed, 30}, {&Self::HearMalformed, 25}, {&Self::Draw, 15},
        {&Self::LeaveAndReturn, 10}, {&Self::Resize, 8},          {&Self::JumpClock, 4},      {&Self::Restart, 3}};
    int roll = m_Dice.Range(0, 1000);
    for (const auto& [action, share] : kPerThousand) {
        if ((roll -= share) < 0) return Perform(action, m_Dice.Pick({0, 0, 1, 4, 10, 20, 20, 40}));
    }
}

void RandomPlayer::GoHome() {
    // Leaving a daily game takes three right taps in a row, which chance can be slow to find.
    constexpr int kMostActions = 1200;
    constexpr int kPauseFrames = 30;
    using Self = RandomPlayer;
    Note("sets out for home");
    for (int i = 0; !IsHome(); ++i) {
        Require(i < kMostActions, "There is no way home");
        // The host owes an answer to a deletion, also to one that only a stray message has led to.
        if (m_Game.Top() == "GdprDeletingDialog") Hear(*AnswerTo({MsgCode::MSG_GDPR_DISAGREE}, m_Dice));
        Perform(m_Dice.Pick({&Self::PressBack, &Self::PressBack, &Self::TapButton, &Self::TapButton, &Self::PlayWord}),
                kPauseFrames);
    }
}

// Home on top is not enough: during an animation, or while the play button takes no press, the
// player could not go on.
bool RandomPlayer::IsHome() {
    return m_Game.Top() == LayerDef::LAYER_HOME && !GameMain::Instance()->IsLayerAnimating() &&
           playtest::TakesPress(m_Game.See("play"));
}

void RandomPlayer::Perform(Action action, int pauseFrames) {
    // Recorded first, since the action may change the layer on top.
    m_Visited.insert(m_Game.Top());
    (this->*action)();
    for (int frame = 0; frame < pauseFrames && !m_Game.HasQuit(); ++frame) m_Game.Step();
    // Checked before the restart, so that what went wrong while quitting is still seen.
    Check();
    if (m_Game.HasQuit()) Restart();
}

void RandomPlayer::Restart() {
    Note("restarts");
    // Read before the restart and compared with what the game loads again. More is allowed, less
    // is a loss.
    const Numbers before = Read(kBalances);
    m_Renderer.reset();
    m_Game.Restart();
    for (const auto& [key, value] : Read(kBalances))
        Require(value >= before.at(key), "A restart took {} from {} to {}", key, before.at(key), value);
}

void RandomPlayer::Check() {
    const std::vector<std::string> errors = m_Game.Errors();
    Require(errors.empty(), "The game reported: {}", fmt::join(errors, "\n"));
    for (const auto& [key, value] : Read(kBalances)) Require(value >= 0, "{} is {}", key, value);
    CheckProgress();
}

void RandomPlayer::CheckProgress() {
    // Kept aside because the loop overwrites it. A key seen for the first time counts as 0, so the
    // first check accepts the values of the save it starts from.
    const int previousLevel = m_Progress[GD_UNLOCKED_LEVEL_ID];
    for (const auto& [key, value] : Read(kNeverFalling)) {
        Require(value >= m_Progress[key], "{} fell from {} to {}", key, m_Progress[key], value);
        m_Progress[key] = value;
    }

    const int level = m_Progress[GD_UNLOCKED_LEVEL_ID];
    const std::string words = m_Game.GetString(GD_LAST_LEVEL_SELECTED_WORDS);
    // On the same level the saved words may only grow at the end. When a new level is unlocked
    // they may start afresh, so the comparison does not apply.
    Require(level > previousLevel || words.starts_with(m_Words), "The words \"{}\" became \"{}\"", m_Words, words);
    m_Words = words;

    // The level before the newest unlocked one must stay completed; where there is none, nothing
    // is checked.
    const LevelConfig* last = LevelManager::Instance()->FindLevel(level - 1);
    Require(!last || LevelProgress::StateOf(*last) == LevelState::Completed, "Level {} is no longer completed", level);
}

RandomPlayer::Numbers RandomPlayer::Read(std::span<const char* const> keys) {
    Numbers numbers;
    for (const char* key : keys) numbers[key] = m_Game.GetInt(key);
    return numbers;
}

void RandomPlayer::Note(const std::string& what) {
    constexpr size_t kRemembered = 40;
    // The stack is written down as it is at the call, so an action is noted before it is done.
    m_History.push_back(fmt::format("[{}] {}", fmt::join(m_Game.Stack(), " > "), what));
    if (m_History.size() > kRemembered) m_History.pop_front();
}

std::string RandomPlayer::History() const {
    return fmt::format("{}", fmt::join(m_History, "\n"));
}

}  // namespace soak
