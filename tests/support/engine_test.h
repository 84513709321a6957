// A fixture with a bare running engine: the built assets and every component class, but no scene beyond a root
// canvas. The screen is the reference size, so a screen point is a canvas unit from the bottom left. A test fails on
// any reported error that it has not taken.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/services.h"
#include "playtest/manual_host.h"
#include "support/temp_folder.h"

namespace engine {
class ParticleSystem;
}

namespace support {

// The local time at which tests begin: a Wednesday.
engine::DateTime TestStartTime();

class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    void TearDown() override;

    // Adds a file to the assets, or hides a built one. The name has its extension: "Dialogs/Test.xml".
    void AddFile(const std::string& name, std::string bytes);
    // Lets templates name a class of the test's own, until the next Restart.
    template <class T>
    void Register(std::string name) {
        m_Engine->Components().Add<T>(std::move(name));
    }

    // Builds a template and puts it under the canvas, by its own name. Errors call the files "test1.xml" and so on.
    engine::Object& Load(const std::string& xml);
    engine::Object& RootCanvas() const { return *m_Canvas; }

    void Step(int frames = 1);
    void Wait(double seconds);

    // Each of these takes effect at once, in a frame of its own.
    void Press(engine::Vec2 screenPoint);
    void MoveTo(engine::Vec2 screenPoint);
    void Release();
    void Wheel(engine::Vec2 screenPoint, float notches);
    void Type(const std::string& text);
    void Back();

    void Tap(engine::Vec2 screenPoint);
    void Tap(const engine::Object& object) { Tap(CenterOf(object)); }
    void Drag(const std::vector<engine::Vec2>& screenPoints);
    static engine::Vec2 CenterOf(const engine::Object& object);
    // The upright box around the first particle of a system as it is drawn, in the canvas's units.
    engine::Rect FirstParticleOnCanvas(engine::ParticleSystem& particles) const;

    // Ends the engine without warning and starts another, with an empty canvas, on the same save.
    void Restart();
    // The same, after which there is no host at all.
    void RestartWithoutHost();

    std::vector<std::string> TakeErrors();

    TempFolder m_Folder;
    engine::ManualClock m_Clock;
    playtest::ManualHost m_Host;
    std::vector<std::string> m_OpenedUrls;
    // What the next Restart starts the engine with.
    engine::EngineOptions m_Options;
    std::optional<engine::Engine> m_Engine;

private:
    class Assets;

    std::shared_ptr<Assets> m_Assets;
    engine::Ref<engine::Object> m_Canvas;
    engine::Vec2 m_Pointer{0};
    int m_LoadCount = 0;
    std::vector<std::string> m_EarlierErrors;
};

}  // namespace support
