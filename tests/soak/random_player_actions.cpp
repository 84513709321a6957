// What the random player can do.
#include "crossword/crossword_panel.h"
#include "engine/assets/resources.h"
#include "engine/services.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "modes/daily/letter_matrix.h"
#include "soak/random_player.h"

namespace soak {

using engine::Vec2;
using playtest::Seen;

// Input fields count as buttons here. Shuffling makes the first one that takes a press a random
// choice.
void RandomPlayer::TapButton() {
    std::vector<Seen> buttons = m_Game.Tree();
    std::erase_if(buttons, [](const Seen& seen) { return !seen.button && !seen.object->TryGet<engine::InputField>(); });
    m_Dice.Shuffle(buttons);
    const auto button = std::ranges::find_if(buttons, playtest::TakesPress);
    if (button == buttons.end()) return TapAnywhere();
    Note("taps " + button->path);
    m_Game.TapAt(button->center);
    if (m_Dice.OneIn(10)) {
        Note("taps it again");
        // The same spot, even if the first tap has already closed or moved the button.
        m_Game.TapAt(button->center);
    }
}

Vec2 RandomPlayer::AnyPoint() {
    // The braces fix the order of the two draws, x before y, on which repeating a seed depends.
    return Vec2{m_Dice.Value(), m_Dice.Value()} * Vec2(m_Game.Options().size);
}

void RandomPlayer::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("taps at {:.0f} {:.0f}", point.x, point.y));
    m_Game.TapAt(point);
}

void RandomPlayer::DragAnywhere() {
    // One to five points, so the first one exists for the note.
    std::vector<Vec2> points(m_Dice.Range(1, 6));
    std::ranges::generate(points, [this] { return AnyPoint(); });
    const bool hold = m_Dice.OneIn(4);
    Note(fmt::format("drags from {:.0f} {:.0f}{}", points[0].x, points[0].y, hold ? " and holds" : ""));
    m_Game.Drag(points, hold);
}

void RandomPlayer::TurnWheel() {
    Note("turns the mouse wheel");
    // Drawn in a statement of its own: the order in which arguments are evaluated is not fixed,
    // and a seed must give the same turn with any compiler.
    const Vec2 point = AnyPoint();
    m_Game.Wheel(point, m_Dice.Range(-20.0f, 20.0f));
}

void RandomPlayer::PlayWord() {
    // An earlier drag or spelling may have ended with a hold, which must be let go before a new
    // word.
    m_Game.Lift();
    if (!SpellOnWheel() && !SwipeOnDailyBoard()) TapButton();
}

// Mostly a word that the board still lacks. Shuffled, it is a bonus word now and then.
bool RandomPlayer::SpellOnWheel() {
    const std::vector<Seen> wheels = playtest::LookFor("Keyboard");
    if (wheels.empty() || !playtest::TakesPress(wheels.front())) return false;
    std::vector<lexivo::WordItem> slots = m_Game.FindComponent<lexivo::CrosswordPanel>().Words();
    // Seven times in eight only the words still to be found remain; otherwise found ones may be
    // played again too.
    if (!m_Dice.OneIn(8)) std::erase_if(slots, [](const auto& slot) { return slot.mSelected; });
    if (slots.empty()) return false;

    std::string word = m_Dice.Pick(slots).mWord;
    if (m_Dice.OneIn(4)) {
        m_Dice.Shuffle(word);
        // At most three letters are kept, so a shuffled CRANE may become NEC.
        word.resize(std::min<size_t>(word.size(), 3));
    }
    const bool hold = m_Dice.OneIn(12);
    Note(fmt::format("spells {}{}", word, hold ? " and holds" : ""));
    m_Game.Spell(word, hold);
    return true;
}

bool RandomPlayer::SwipeOnDailyBoard() {
    auto& board = m_Game.FindComponent<lexivo::LetterMatrix>();
    if (!board.GetObject().IsActive() || board.State() != lexivo::LetterMatrix::GameState::Normal) return false;

    std::vector<lexivo::GridCell> cells = board.HintCells();
    // An available hint is followed half the time; otherwise a word is searched for on the board.
    if (cells.empty() || m_Dice.OneIn(2)) {
        const auto list = [](const char* path) { return engine::GetResources().FindText(path)->text; };
        if (!m_DailyWords) m_DailyWords.emplace(list("Words/common"), list("Words/all"));
        // The finder draws from the same dice, so its choice repeats with the seed as well.
        lexivo::WordFinder finder(*m_DailyWords, m_Dice);
        finder.Search(board.Letters());
        cells = finder.RetraceWord();
    }

    const std::vector<Seen> tree = m_Game.Tree();
    std::vector<Vec2> points;
    for (const lexivo::GridCell cell : cells) {
        // A cell's tile is found by the address of its object; one that is not in the tree is left
        // out of the swipe.
        const auto tile =
            std::ranges::find(tree, &board.GetCell(cell), [](const Seen& seen) { return seen.object.Get(); });
        if (tile != tree.end()) points.push_back(tile->center);
    }
    const bool hold = m_Dice.OneIn(12);
    Note(fmt::format("swipes {} tiles{}", points.size(), hold ? " and holds" : ""));
    m_Game.Drag(points, hold);
    return true;
}

void RandomPlayer::PressBack() {
    Note("presses back");
    m_Game.Back();
}

void RandomPlayer::TypeText() {
    if (!engine::GetInput().HasFocus()) return TapButton();
    const auto text = m_Dice.Pick<std::string>({"WELCOME", "TOOLATE", "Robin", "12", " ", "\n", "\b\b\b\b\b\b\b\b",
                                                "Ünï ☃", "<b>{}%s\"\\", std::string(400, 'W')});
    Note("types " + text.substr(0, 20));
    m_Game.Type(text);
}

void RandomPlayer::Linger() {
    // One wait in twenty lasts 45 seconds, the others one to three.
    const int seconds = m_Dice.OneIn(20) ? 45 : m_Dice.Range(1, 4);
    Note(fmt::format("waits {} s", seconds));
    m_Game.Wait(seconds);
}

void RandomPlayer::JumpClock() {
    // One jump in three goes backwards, and 24 fills three of the nine places, so a single day is
    // the likeliest length.
    const int hours = m_Dice.Pick({1, 7, 24, 24, 24, 48, 24 * 7, 24 * 31, 24 * 366}) * (m_Dice.OneIn(3) ? -1 : 1);
    Note(fmt::format("moves the clock by {} hours", hours));
    m_Game.Skip(hours * 3600.0);
}

void RandomPlayer::Resize() {
    const auto size = m_Dice.Pick<engine::Vec2i>({{1080, 1920}, {540, 960}, {540, 1260}, {1600, 1000}, {360, 480}});
    Note(fmt::format("resizes the window to {}x{}", size.x, size.y));
    m_Game.Resize(size);
}

void RandomPlayer::LeaveAndReturn() {
    const int seconds = m_Dice.Pick({0, 5, 100, 4000});
    Note(fmt::format("leaves the window for {} s", seconds));
    m_Game.GetEngine().SetFocused(false);
    // With 0 steps the game gets no frame between losing the focus and the jump of the clock.
    m_Game.Step(m_Dice.Pick({0, 1, 60}));
    m_Game.Skip(seconds);
    m_Game.GetEngine().SetFocused(true);
}

// Pictures are read, and texts laid out, only when they are drawn.
void RandomPlayer::Draw() {
    if (!m_Renderer) m_Renderer.emplace(m_Device);
    m_Renderer->Draw();
}

void RandomPlayer::HearAnswers() {
    // Taken before the kind of host is looked at, so the record is emptied in either case and
    // holds only calls made since the last time.
    const std::vector<engine::HostCall> calls = m_Game.Sent();
    if (m_Game.Options().host != lexivo::HostKind::Manual) return TapButton();
    for (const engine::HostCall& call : calls) {
        const std::optional<playtest::HostMessage> request = playtest::HostMessage::From(call);
        // Calls that are no messages, and messages that get no answer, are passed over.
        if (const auto answer = request ? AnswerTo(*request, m_Dice) : std::nullopt) Hear(*answer);
    }
}

void RandomPlayer::Hear(const CallToGame& call) {
    Note(fmt::format("hears {}.{} {}", call.object, call.method, call.text.substr(0, 100)));
    m_Game.Send(call.object, call.method, call.text);
}

}  // namespace soak
