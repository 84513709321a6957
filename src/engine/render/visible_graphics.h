// The active graphics of the scene, back to front: by sorting order, then in tree order. Drawing and hit testing
// both go by this one list, so what is seen on top is what takes a press.
#pragma once

#include <vector>

#include "engine/render/draw_state.h"

namespace engine {

class Camera;
class Graphic;
class Object;

class VisibleGraphics {
public:
    struct Entry {
        Graphic* graphic;
        DrawState state;
    };

    // The list is good until the scene next changes.
    const std::vector<Entry>& Collect();

    // The topmost graphic that takes a press at the screen point, or null.
    Graphic* HitTest(Vec2 screenPoint);

    // The state at the scene's root, and that of an object whose parent's is given.
    static DrawState ScreenState();
    static DrawState StateOf(const Object& object, DrawState state);

private:
    void Visit(const Object& object, const DrawState& parentState);

    std::vector<Entry> m_Entries;
    std::vector<const Camera*> m_Cameras;
};

}  // namespace engine
