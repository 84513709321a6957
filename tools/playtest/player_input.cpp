// The player's finger and keys. Every event takes a frame of its own.
#include "engine/base/strings.h"
#include "engine/render/renderer.h"
#include "engine/services.h"
#include "engine/ui/input.h"
#include "playtest/player.h"

namespace playtest {
namespace {

using engine::Object;
using engine::Vec2;
using Kind = engine::InputEvent::Kind;

}  // namespace

// Start comes first so that the event has a running game to land in, and Step last so that the
// game handles it before the caller looks again.
void Player::Perform(engine::InputEvent event) {
    Start();
    event.position = Flipped(event.position);
    engine::GetInput().Queue(std::move(event));
    Step();
}

void Player::Tap(std::string_view name) {
    // Letting go runs a frame that may change the scene, so the search has to come after it.
    Lift();
    const Seen topmost = See(name);
    // Candidates come topmost first, so a covered object gives way to a lower one of the same name
    // that can still be pressed.
    for (const Seen& candidate : LookFor(name)) {
        if (TakesPress(candidate)) return TapAt(candidate.center);
    }
    const Object* hit = engine::GetInput().ObjectAt(Flipped(topmost.center));
    Fail(fmt::format("A press on {} would go to {}", topmost.path, hit ? hit->Path() : "nothing"));
}

void Player::TapAt(Vec2 point) {
    Lift();
    Drag({point});
}

void Player::Drag(const std::vector<Vec2>& points, bool hold) {
    Start();
    // With no finger down the first point is a press, and later ones are moves: points a, b, c
    // give Press a, Move b, Move c, then a release at c. After a drag with hold, the next drag
    // begins with a move.
    for (const Vec2 point : points) Perform({std::exchange(m_Finger, point) ? Kind::Move : Kind::Press, point});
    if (!hold) Lift();
}

void Player::Lift() {
    // The finger is cleared as its last point is taken, so a second Lift does nothing.
    if (m_Finger) Perform({Kind::Release, *std::exchange(m_Finger, std::nullopt)});
}

void Player::Spell(std::string_view word, bool hold) {
    Lift();
    const Seen keyboard = See("Keyboard");
    std::vector<Seen> keys = Tree();
    std::erase_if(keys, [&](const Seen& seen) {
        return seen.object->Parent() != keyboard.object.Get() || seen.object->Name().size() != 1;
    });

    // Going by way of the hub keeps the finger off the keys that lie between two letters.
    Vec2 hub(0);
    // Dividing inside the loop means that an empty wheel divides by nothing.
    for (const Seen& key : keys) hub += key.center / static_cast<float>(keys.size());

    std::vector<Vec2> points;
    for (const char letter : engine::ToLower(word)) {
        const auto key =
            std::ranges::find(keys, letter, [](const Seen& seen) { return engine::ToLower(seen.object->Name())[0]; });
        if (key == keys.end()) Fail(fmt::format("The wheel has no \"{}\" left for \"{}\"", letter, word));
        if (!points.empty()) points.push_back(hub);
        points.push_back(key->center);
        // A used key is gone, so a word with a double letter needs two keys of that letter.
        keys.erase(key);
    }
    Drag(points, hold);
}

void Player::Wheel(Vec2 point, float notches) {
    Perform({Kind::Wheel, point, notches});
}

void Player::Back() {
    Perform({Kind::Back});
}

void Player::Type(const std::string& text) {
    Start();
    if (!engine::GetInput().HasFocus()) Fail("No input field has the focus");
    Perform({.kind = Kind::Text, .text = text});
}

void Player::Resize(engine::Vec2i size) {
    // Without a renderer, the next Picture makes its window anew at the new size.
    m_Renderer.reset();
    m_Options.size = size;
    GetEngine().Resize(size);
    Step();
}

}  // namespace playtest
