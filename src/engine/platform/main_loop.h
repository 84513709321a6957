// Runs the engine in a window until the game quits. The game steps at a fixed rate whatever the display does, and a
// frame is drawn only when something has changed.
#pragma once

#include <functional>

#include "engine/render/texture_cache.h"

namespace engine {

class Engine;
class Window;

// Decodes, on this thread, the pictures of the first frame that the scene would show now. The thread that makes the
// engine can do so while another opens the window.
TextureCache::Decodings DecodeFirstFrame();

// firstFrame is what DecodeFirstFrame gave. afterFirstFrame runs once that frame is up, for what the window's content
// does not wait for.
void RunMainLoop(Engine& engine, Window& window, TextureCache::Decodings firstFrame = {},
                 const std::function<void()>& afterFirstFrame = {});

}  // namespace engine
