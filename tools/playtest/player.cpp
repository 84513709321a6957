// The game's life, its time, its save and its host. Touching and looking are in player_input.cpp and player_sight.cpp.
#include "playtest/player.h"

#include <chrono>
#include <thread>

#include <fmt/ranges.h>

#include "core/layer_manager.h"
#include "engine/assets/resources.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/storage/data_lock.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;

// In real time. A server that never answers holds the game up for this long, once.
constexpr auto kLongestBackgroundWait = 10s;

// Rounds to the nearest frame: a time worth 1.4 frames takes one, and one worth 0.4 takes none.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * engine::kFramesPerSecond));
}

// No value deletes the key. The change is committed at once, so it does not wait for the game to
// save.
void Store(engine::PreferenceStore& store, std::string_view key, const std::optional<Player::Value>& value) {
    value ? store.Set(key, *value) : store.Delete(key);
    if (!store.Commit()) throw std::runtime_error("The save cannot be written");
}

}  // namespace

Player::Player(PlayerOptions options) : m_Options(std::move(options)) {}

// Defined here and not in the header, where Window and Renderer are only declared: unique_ptr
// needs the full types to delete them.
Player::~Player() = default;

void Player::Start() {
    // Also ends the recursion: Step below asks for the engine, which calls Start again, by then
    // with m_Game set.
    if (m_Game) return;
    engine::EngineOptions options{.assets = m_Options.assets,
                                  .filesDirectory = m_Options.dataDirectory,
                                  .clock = &GetClock(),
                                  .host = &m_Host,
                                  .screenSize = m_Options.size,
                                  .seed = m_Options.seed,
                                  .openUrl = [this](const std::string& url) {
                                      m_OpenedUrls.push_back(url);
                                      if (m_Options.systemBrowser) engine::OpenInBrowser(url);
                                  }};
    // Another host answers the calls in this case, so they are copied into m_Host, which keeps
    // Sent and the other queries working.
    if (m_Options.host == lexivo::HostKind::Desktop)
        options.onHostCall = [this](const engine::HostCall& call) { m_Host.Record(call); };
    // The settings are copied, so m_Options stays whole for the start after a Restart.
    m_Game.emplace(lexivo::GameOptions{m_Options.settings, m_Options.host, std::move(options)});
    Step();
}

void Player::Restart() {
    // The errors must be fetched while the engine still exists; the next call of Errors hands them
    // out.
    m_EarlierErrors = Errors();
    m_Finger.reset();
    m_BackgroundIsStuck = false;
    m_Renderer.reset();
    m_Game.reset();
}

void Player::Step(int frames) {
    // Starting the game takes a frame of its own, so Step(3) on a game not yet running takes four.
    // The reference is held through the loop, so `afterFrame` must not restart the game.
    engine::Engine& engine = GetEngine();
    for (int frame = 0; frame < frames; ++frame) {
        if (m_Options.waitsForBackground) LetBackgroundFinish();
        m_Clock->Advance(1.0 / engine::kFramesPerSecond);
        engine.Step();
        if (m_Options.afterFrame) m_Options.afterFrame();
    }
}

// Once a wait has run out, later frames go ahead without waiting, so a silent server does not cost
// ten seconds a frame. The flag clears when the engine is found idle, and the next busy spell gets
// the full wait again.
void Player::LetBackgroundFinish() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestBackgroundWait;
    while (!GetEngine().IsIdle()) {
        if (m_BackgroundIsStuck) return;
        std::this_thread::sleep_for(200us);
        m_BackgroundIsStuck = std::chrono::steady_clock::now() > deadline;
    }
    m_BackgroundIsStuck = false;
}

void Player::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    Start();
    // The condition is checked before the first frame and again after the last, so a time of 0
    // still gives it one check.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) Fail(fmt::format("What was waited for did not happen within {} s", seconds));
        Step();
    }
}

void Player::WaitFor(std::string_view visibleName, double seconds) {
    for (int framesLeft = FramesIn(seconds); !IsVisible(visibleName); --framesLeft) {
        if (framesLeft <= 0) Fail(fmt::format("\"{}\" did not appear within {} s", visibleName, seconds));
        Step();
    }
}

void Player::Skip(double seconds) {
    GetClock().SkipWall(seconds);
}

std::optional<Player::Value> Player::Get(std::string_view key) {
    Start();
    const Value* value = engine::GetPreferences().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

int Player::GetInt(std::string_view key, int fallback) {
    Start();
    return engine::GetPreferences().GetInt(key, fallback);
}

std::string Player::GetString(std::string_view key) {
    Start();
    return engine::GetPreferences().GetString(key);
}

void Player::Set(std::string_view key, const std::optional<Value>& value) {
    if (m_Game) return Store(engine::GetPreferences(), key, value);
    // With no game running the save file is opened directly. The lock is declared before the store
    // and so outlasts it, covering the reading, the change and the commit.
    const engine::DataLock lock(m_Options.dataDirectory);
    engine::PreferenceStore store(engine::Engine::SaveFile(m_Options.dataDirectory));
    Store(store, key, value);
}

void Player::Send(const std::string& object, const std::string& method, const std::string& text) {
    Start();
    engine::GetBridge().SendToGame(object, method, text);
    Step();
}

std::vector<std::string> Player::Errors() {
    std::vector<std::string> errors = std::exchange(m_EarlierErrors, {});
    // Does not start the game just to ask for faults. Those from before a restart come first, and
    // both sources are emptied.
    if (m_Game) std::ranges::move(GetEngine().TakeErrors(), std::back_inserter(errors));
    return errors;
}

void Player::Open(const std::string& templatePath) {
    // Looking for the layer manager first also starts the game, before its resources are asked
    // for.
    auto& layers = FindComponent<lexivo::LayerManager>();
    const engine::TemplatePtr found = engine::GetResources().FindTemplate(templatePath);
    if (!found) Fail(fmt::format("There is no template \"{}\"", templatePath));
    layers.AddLayer(found);
    Step();
}

engine::Engine& Player::GetEngine() {
    Start();
    return m_Game->GetEngine();
}

engine::ManualClock& Player::GetClock() {
    // Made once and kept across restarts, so `now` has no effect after the first use. Asking for
    // the clock does not start the game, which lets Skip move the time beforehand.
    if (!m_Clock) m_Clock.emplace(m_Options.now ? FromLocal(*m_Options.now) : engine::SystemClock().WallMillis());
    return *m_Clock;
}

engine::Object& Player::SceneRoot() {
    Start();
    return engine::GetScene().Root();
}

engine::Object& Player::FindObject(std::string_view name) {
    std::vector<engine::Object*> queue{&SceneRoot()};
    // Searches level by level, so the match nearest to the root wins. The loop uses an index
    // because adding children may move the vector's storage.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->Name() == name) return *queue[i];
        std::ranges::copy(queue[i]->Children(), std::back_inserter(queue));
    }
    Fail(fmt::format("The scene holds no \"{}\"", name));
}

// Adds the layer stack to the message, bottom first. It never returns, which is why FindObject can
// end with a call to it.
void Player::Fail(const std::string& problem) {
    throw std::runtime_error(fmt::format("{} (layers: {})", problem, fmt::join(Stack(), " > ")));
}

}  // namespace playtest
