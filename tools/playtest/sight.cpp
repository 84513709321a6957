/*
 * Lists what is visible by walking the scene tree and testing the bounds, tint and clip of the
 * active objects. Survey first gathers the graphics that are drawn, then walks down from the root
 * handing each parent's state to its children; a graphic's own state takes the place of the
 * inherited one. LookFor filters and orders that list by name, and TakesPress asks the input
 * system about one entry. Nothing is kept between calls, so every call surveys the scene as it is
 * now. Seen holds window pixels while the engine's y runs upward, so points pass through Flipped
 * on the way.
 */
#include "playtest/sight.h"

#include <ranges>
#include <unordered_map>

#include "engine/base/strings.h"
#include "engine/render/visible_graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace playtest {
namespace {

using engine::DrawState;
using engine::Object;
using engine::Rect;
using engine::VisibleGraphics;

// A clear graphic that takes presses is a button's face all the same.
bool IsClear(const engine::Graphic& graphic) {
    return graphic.GetColor().a <= 0 && !graphic.TakesPresses();
}

// An object without a size counts where its point lies; one that only touches the clip's edge does not.
bool Overlaps(const Rect& bounds, const Rect& clip) {
    // The empty clip needs its own test: one of no width at x 5 would otherwise count as
    // overlapped by bounds from 0 to 10. The strict comparisons drop bounds that end at 10 where
    // the clip begins at 10.
    return !clip.IsEmpty() && bounds.max.x > clip.min.x && bounds.min.x < clip.max.x && bounds.max.y > clip.min.y &&
           bounds.min.y < clip.max.y;
}

// The constructor does the whole survey, and Take moves the list out, so a Survey serves once.
class Survey {
public:
    Survey() {
        VisibleGraphics graphics;
        for (const auto& entry : graphics.Collect()) m_Drawn.emplace(&entry.graphic->GetObject(), entry);
        VisitChildren(engine::GetScene().Root(), VisibleGraphics::ScreenState());
    }

    std::vector<Seen> Take() { return std::move(m_Seen); }

private:
    void VisitChildren(const Object& parent, const DrawState& state) {
        for (Object* child : parent.Children()) {
            // Skipping an inactive object skips everything below it too.
            if (!child->IsActive()) continue;
            const DrawState childState = VisibleGraphics::StateOf(*child, state);
            // The parent is noted before its children, which gives the tree order. The children
            // are visited even when the parent is rejected, since a child may reach into the clip
            // where its parent does not.
            Consider(*child, childState);
            VisitChildren(*child, childState);
        }
    }

    void Consider(Object& object, const DrawState& inherited) {
        // A graphic may be drawn elsewhere than its place in the tree says: by a camera, or at its own order.
        const auto drawn = m_Drawn.find(&object);
        const bool hasGraphic = drawn != m_Drawn.end();
        const DrawState& state = hasGraphic ? drawn->second.state : inherited;
        // A zero determinant means that the object is squashed to a line or a point, so it covers
        // no area.
        if (state.tint.a <= 0 || state.toScreen.Determinant() == 0) return;
        if (hasGraphic && IsClear(*drawn->second.graphic)) return;
        const Rect bounds = state.toScreen.MapBounds(object.LocalRect());
        if (!Overlaps(bounds, state.clip)) return;

        const auto* text = object.TryGet<engine::Text>();
        const auto* button = object.TryGet<engine::Button>();
        const bool showsText = text && text->IsEnabled();
        float fontSize = 0;
        bool cut = false;
        if (showsText) {
            const engine::TextLayout& layout = text->Layout();
            for (const auto& character : layout.characters) {
                // Zero stands for no letter yet. Drawn letters of 40, 32 and 36 give 32.
                if (character.drawn && (fontSize == 0 || character.fontSize < fontSize)) fontSize = character.fontSize;
            }
            // An ellipsis that ends the layout but not the text itself was put there by the
            // shortening.
            cut = !layout.characters.empty() && layout.characters.back().code == U'\u2026' &&
                  !text->GetText().ends_with("\u2026");
        }
        // With y running upward the top left corner is min.x and max.y: on a screen 800 high,
        // bounds from y 100 to 160 give a top of 640. The centre is that of the unclipped part, so
        // a press there can reach the object.
        m_Seen.push_back({.object = object,
                          .path = object.Path(),
                          .rect = Rect::FromSize(Flipped({bounds.min.x, bounds.max.y}), bounds.Size()),
                          .center = Flipped(bounds.Intersection(state.clip).Center()),
                          .text = showsText ? std::optional(text->GetText()) : std::nullopt,
                          .fontSize = fontSize,
                          .cut = cut,
                          .button = button && button->IsEnabled(),
                          .sortingOrder = state.sortingOrder});
    }

    std::unordered_map<const Object*, VisibleGraphics::Entry> m_Drawn;
    std::vector<Seen> m_Seen;
};

}  // namespace

std::vector<Seen> LookAtScene() {
    return Survey().Take();
}

std::vector<Seen> LookFor(std::string_view name) {
    // The slash makes "close" match "Shop/close" but not "Shop/unclose".
    const std::string ending = (name.starts_with('/') ? "" : "/") + std::string(name);
    std::vector<Seen> found = LookAtScene();
    std::erase_if(found, [&](const Seen& seen) {
        return !seen.path.ends_with(ending) && !engine::ReplaceAll(seen.path, "(Clone)", "").ends_with(ending);
    });
    // Sorting upward and then reversing puts the later of two equals first, as it lies above: A at
    // 0, B and C at 1 become C, B, A.
    std::ranges::stable_sort(found, {}, &Seen::sortingOrder);
    std::ranges::reverse(found);
    return found;
}

bool TakesPress(const Seen& seen) {
    engine::Input& input = engine::GetInput();
    const Object* hit = input.ObjectAt(Flipped(seen.center));
    const engine::Component* button = input.PressTargetAt(Flipped(seen.center));
    // The second half serves a part of a button, such as its label, where the press may land on
    // another part of the same button.
    return (hit && hit->IsWithin(*seen.object)) || (button && seen.object->IsWithin(button->GetObject()));
}

engine::Vec2 Flipped(engine::Vec2 point) {
    // The same sum undoes itself: at height 800, y 100 becomes 700 and 700 becomes 100.
    return {point.x, engine::GetScreen().Height() - point.y};
}

}  // namespace playtest
