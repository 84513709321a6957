// Runs the engine in a window until the game quits. The game steps at a fixed rate whatever the display does, and a
// frame is drawn only when something has changed.
#pragma once

#include <functional>

namespace engine {

class Engine;
class Window;

// afterFirstFrame runs once that frame is up, for what the window's content does not wait for.
void RunMainLoop(Engine& engine, Window& window, const std::function<void()>& afterFirstFrame = {});

}  // namespace engine
