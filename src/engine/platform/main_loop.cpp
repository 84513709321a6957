#include "engine/platform/main_loop.h"

#include <thread>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/services.h"

namespace engine {
namespace {

// Seconds. A step that is almost due is taken, so that a display running at the game's own rate gets one for each
// refresh.
constexpr double kEarlyAllowance = 0.002;
// After a longer hold-up the game goes on from where it was, rather than racing to catch up.
constexpr int kMostStepsPerFrame = 4;
// Seconds. A minimised game still takes a few steps, to hear from its host.
constexpr double kMinimizedStepInterval = 0.5;
// A window shows what it can at once, while its larger pictures sharpen.
constexpr PictureLoading kLoading = PictureLoading::Background;

}  // namespace

TextureCache::Decodings DecodeFirstFrame() {
    return Renderer::DecodeNextFrame(kLoading);
}

void RunMainLoop(Engine& engine, Window& window, TextureCache::Decodings firstFrame,
                 const std::function<void()>& afterFirstFrame) {
    Renderer renderer(window, kLoading, std::move(firstFrame));
    bool hasDrawn = false;
    double nextStep = RealTime();
    while (!engine.WantsToQuit()) {
        window.PumpEvents(engine);
        // The sound device opens once the first frame is up, so that loading its libraries does not hold that up.
        engine.GetMixer().SetPaused(!hasDrawn || window.IsMinimized());
        if (window.IsMinimized()) {
            engine.ReleaseBackgroundWork();
            engine.Step();
            window.WaitForEvent(kMinimizedStepInterval);
            nextStep = RealTime();
            continue;
        }

        const double now = RealTime();
        nextStep = std::max(nextStep, now - (kMostStepsPerFrame - 1) * kDeltaTime);
        for (; nextStep <= now + kEarlyAllowance; nextStep += kDeltaTime) engine.Step();
        if (renderer.IsStale()) {
            renderer.Draw();
            window.Present();
            if (!std::exchange(hasDrawn, true)) {
                log::Info("First frame");
                engine.ReleaseBackgroundWork();
                if (afterFirstFrame) afterFirstFrame();
            }
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(nextStep - kEarlyAllowance - RealTime()));
    }
    // The game saves some things only when it is paused, so leaving is a pause first.
    engine.SetFocused(false);
    engine.Step();
}

}  // namespace engine
