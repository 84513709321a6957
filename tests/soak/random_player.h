// Plays at random, the same way for the same seed, and throws as soon as the game does what it never may: report an
// error, show a negative balance, lose progress, or leave the player with no way home.
#pragma once

#include <deque>
#include <map>
#include <set>

#include "engine/render/null_device.h"
#include "engine/render/renderer.h"
#include "modes/daily/word_lists.h"
#include "playtest/player.h"
#include "soak/dice.h"
#include "soak/wild_host.h"

namespace soak {

class RandomPlayer {
public:
    RandomPlayer(playtest::Player& game, int seed) : m_Game(game), m_Dice(seed) {}

    // One action, a pause that is often too short for the game to settle, and the checks.
    void Act();
    // By keys, buttons and words alone. The host is no help: it may never answer.
    void GoHome();

    // The last actions, one a line.
    std::string History() const;
    // The layers on which it has acted.
    const std::set<std::string>& Visited() const { return m_Visited; }

private:
    using Action = void (RandomPlayer::*)();
    using Numbers = std::map<std::string, int>;

    void Perform(Action action, int pauseFrames);
    void Note(const std::string& what);

    void TapButton();
    void TapAnywhere();
    void DragAnywhere();
    void TurnWheel();
    void PlayWord();
    bool SpellOnWheel();
    bool SwipeOnDailyBoard();
    void PressBack();
    void TypeText();
    void Linger();
    void JumpClock();
    void Resize();
    void LeaveAndReturn();
    void Draw();
    void Restart();
    void HearWellFormed() { Hear(WellFormedCall(m_Dice)); }
    void HearMalformed() { Hear(MalformedCall(m_Dice)); }
    void HearAnswers();
    void Hear(const CallToGame& call);

    engine::Vec2 AnyPoint();
    bool IsHome();
    Numbers Read(std::span<const char* const> keys);
    void Check();
    void CheckProgress();

    playtest::Player& m_Game;
    Dice m_Dice;
    std::optional<lexivo::WordLists> m_DailyWords;
    engine::NullDevice m_Device;
    std::optional<engine::Renderer> m_Renderer;

    std::deque<std::string> m_History;
    std::set<std::string> m_Visited;
    Numbers m_Progress;
    // Those found so far on the level that is being played for the first time.
    std::string m_Words;
};

}  // namespace soak
