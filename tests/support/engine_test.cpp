#include "support/engine_test.h"

#include <map>
#include <ranges>

#include "app/component_classes.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/platform/system.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace support {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

engine::DateTime TestStartTime() {
    return {2027, 3, 10, 10, 0, 0};
}

class EngineTest::Assets final : public engine::FileSource {
public:
    std::map<std::string, std::string> added;

    std::optional<std::string> Read(const std::string& name, size_t count) const override {
        const auto found = added.find(name);
        return found == added.end() ? m_Built->Read(name, count) : found->second.substr(0, count);
    }

    std::vector<std::string> Names() const override {
        std::vector<std::string> names;
        std::ranges::set_union(m_Built->Names(), added | std::views::keys, std::back_inserter(names));
        return names;
    }

private:
    std::shared_ptr<const FileSource> m_Built = FromFolder(engine::SharedDataDirectory("lexivo") / "assets");
};

EngineTest::EngineTest() : m_Clock(engine::FromLocal(TestStartTime())), m_Assets(std::make_shared<Assets>()) {
    m_Options = {.assets = m_Assets,
                 .filesDirectory = m_Folder.Path(),
                 .clock = &m_Clock,
                 .host = &m_Host,
                 .openUrl = [this](const std::string& url) { m_OpenedUrls.push_back(url); }};
    Restart();
}

EngineTest::~EngineTest() = default;

void EngineTest::TearDown() {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::AddFile(const std::string& name, std::string bytes) {
    m_Assets->added[name] = std::move(bytes);
}

engine::Object& EngineTest::Load(const std::string& xml) {
    const std::string path = "test" + std::to_string(++m_LoadCount);
    AddFile(path + ".xml", xml);
    const engine::TemplatePtr loaded = engine::GetResources().FindTemplate(path);
    return Instantiate(loaded, RootCanvas(), [&](engine::Object& copy) { copy.SetName(loaded->Root().Name()); });
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_Clock.Advance(1.0 / engine::kFramesPerSecond);
        m_Engine->Step();
    }
}

void EngineTest::Wait(double seconds) {
    Step(static_cast<int>(std::lround(seconds * engine::kFramesPerSecond)));
}

void EngineTest::Press(Vec2 screenPoint) {
    engine::GetInput().Queue({Kind::Press, m_Pointer = screenPoint});
    Step();
}

void EngineTest::MoveTo(Vec2 screenPoint) {
    engine::GetInput().Queue({Kind::Move, m_Pointer = screenPoint});
    Step();
}

void EngineTest::Release() {
    engine::GetInput().Queue({Kind::Release, m_Pointer});
    Step();
}

void EngineTest::Wheel(Vec2 screenPoint, float notches) {
    engine::GetInput().Queue({Kind::Wheel, screenPoint, notches});
    Step();
}

void EngineTest::Type(const std::string& text) {
    engine::GetInput().Queue({.kind = Kind::Text, .text = text});
    Step();
}

void EngineTest::Back() {
    engine::GetInput().Queue({Kind::Back});
    Step();
}

void EngineTest::Tap(Vec2 screenPoint) {
    Drag({screenPoint});
}

void EngineTest::Drag(const std::vector<Vec2>& screenPoints) {
    Press(screenPoints.at(0));
    for (const Vec2 point : screenPoints | std::views::drop(1)) MoveTo(point);
    Release();
}

Vec2 EngineTest::CenterOf(const engine::Object& object) {
    return engine::GetScreen().ToScreen(object.ToWorld(object.LocalRect().Center()));
}

engine::Rect EngineTest::FirstParticleOnCanvas(engine::ParticleSystem& particles) const {
    const std::vector<engine::Vertex>& vertices = particles.GetMesh().vertices;
    const auto corner = [&](size_t i) {
        return m_Canvas->FromWorld(particles.GetObject().ToWorld(vertices.at(i).position));
    };
    engine::Rect box{corner(0), corner(0)};
    for (size_t i = 1; i < 4; ++i) box = box.Including(corner(i));
    return box;
}

void EngineTest::Restart() {
    m_EarlierErrors = TakeErrors();
    m_Engine.emplace(m_Options);
    lexivo::RegisterAllComponents(m_Engine->Components());
    m_Canvas = engine::GetScene().Root().AddChild("Canvas");
    m_Canvas->Add<engine::CanvasScaler>();
}

void EngineTest::RestartWithoutHost() {
    m_Options.host = nullptr;
    Restart();
}

std::vector<std::string> EngineTest::TakeErrors() {
    std::vector<std::string> errors = std::exchange(m_EarlierErrors, {});
    if (m_Engine) std::ranges::move(m_Engine->TakeErrors(), std::back_inserter(errors));
    return errors;
}

}  // namespace support
