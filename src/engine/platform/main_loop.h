// Runs the engine in a window until the game quits. The game steps at a fixed rate whatever the display does, and a
// frame is drawn only when something has changed.
#pragma once

namespace engine {

class Engine;
class Window;

void RunMainLoop(Engine& engine, Window& window);

}  // namespace engine
