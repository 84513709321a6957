/*
 * Owns every subsystem of the one running engine and drives it frame by frame. The constructor
 * builds the state and then publishes it through two global pointers, which the free functions use
 * to reach the subsystems. Each step handles input, messages from the host, the host's update and
 * the scene, in that order, and then tries to save. Messages to the host go out after a successful
 * commit. Faults reported along the way are logged and gathered until someone takes them.
 */
#include "engine/engine.h"

#include <malloc.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/worker_pool.h"
#include "engine/net/http_client.h"
#include "engine/platform/bridge.h"
#include "engine/platform/browser.h"
#include "engine/render/font.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/services.h"
#include "engine/storage/data_lock.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/save_journal.h"
#include "engine/ui/input.h"

namespace engine {

// Members end in reverse order: first the threads, which may still use the rest, then the scene, then the globals.
struct Engine::State {
    explicit State(EngineOptions given) : options(std::move(given)) {}

    // Stands first because members below are initialized from it, and initialization follows the
    // order of declaration.
    EngineOptions options;
    DataLock lock{options.filesDirectory};
    PreferenceStore preferences{SaveFile(options.filesDirectory)};
    std::optional<SaveJournal> journal =
        options.saveJournal.empty() ? std::nullopt : std::make_optional<SaveJournal>(options.saveJournal);
    std::shared_ptr<Resources> resources = std::make_shared<Resources>(options.assets);
    Font font{*options.assets};
    Mixer mixer{options.sound};
    Bridge bridge{options.host, options.onHostCall};
    Screen screen{options.screenSize};
    Random random{options.seed};
    ComponentRegistry components;
    Input input;

    double startedAt = options.clock->RealSeconds();
    int64_t frame = 0;
    // The first frame at which a save may be tried again after a failed commit.
    int64_t nextSaveFrame = 0;
    bool focused = true;
    bool quit = false;
    std::vector<std::string> errors;

    // A shared_ptr<void> remembers the deleter it was made with, so each global can end as its
    // real type.
    std::unordered_map<std::type_index, std::shared_ptr<void>> globals;
    Scene scene;
    HttpClient http;
    WorkerPool workers;
};

namespace {

constexpr size_t kMostErrorsKept = 200;

Engine* g_Engine = nullptr;
Engine::State* g_State = nullptr;

// Left to itself, glibc raises this limit to the largest block that has been freed, and then keeps the memory of every
// decoded picture in the arena of the thread that decoded it.
void ReturnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
}

Engine::State& Running() {
    // Also thrown while the state is still being built, since the pointer is set after that.
    if (!g_State) throw std::logic_error("No engine is running");
    return *g_State;
}

}  // namespace

Engine::Engine(EngineOptions options) {
    if (g_Engine) throw std::logic_error("An engine is running already");
    ReturnLargeBlocksToTheSystem();
    // The free functions throw until the pointers are set below, so the constructors of the
    // state's members cannot use them.
    m_State = std::make_unique<State>(std::move(options));
    RegisterEngineComponents(m_State->components);
    if (m_State->options.holdBackgroundWork) {
        // Held before the engine is published, so background work posted from now on waits for
        // ReleaseBackgroundWork.
        m_State->http.Hold();
        m_State->workers.Hold();
    }
    g_Engine = this;
    g_State = m_State.get();
}

Engine::~Engine() {
    // The global pointers stay set during this, so destructors that run here can still reach
    // members that have not ended yet through the free functions. Methods that go through m_State
    // cannot be used by then, because reset clears it before it deletes the state.
    m_State.reset();
    g_Engine = nullptr;
    g_State = nullptr;
}

Engine& Engine::Current() {
    Running();
    return *g_Engine;
}

std::filesystem::path Engine::SaveFile(const std::filesystem::path& filesDirectory) {
    return filesDirectory / "save.db";
}

void Engine::LoadScene(std::string_view path) {
    // The temporary template lives until Load has returned.
    m_State->scene.Load(Template(m_State->resources, std::string(path)).Root());
}

void Engine::Step() {
    State& state = *m_State;
    // Counted first, so that GameTime gives one value throughout the step.
    ++state.frame;
    state.input.Dispatch();
    state.bridge.DeliverToGame();
    // Guarded, so that an exception from the host is reported and the scene still takes its step.
    if (Host* host = state.bridge.GetHost()) Guard(nullptr, [host] { host->OnUpdate(); });
    state.scene.Step();
    Save();
}

// The host hears nothing that the save does not yet know of, so its messages wait while the disk is full.
void Engine::Save() {
    State& state = *m_State;
    // After a failure the frames in between are skipped, except when quitting, where there may be
    // no later chance.
    if (state.frame < state.nextSaveFrame && !state.quit) return;
    // The journal opens its entry before the commit and is told of success only after it. If Begin
    // returns false, Saved is not called for this frame.
    const bool journaled = state.journal && state.journal->Begin(state.frame, state.preferences);
    if (state.preferences.Commit()) {
        if (journaled) state.journal->Saved(state.frame);
        if (Host* host = state.bridge.GetHost()) Guard(nullptr, [host] { host->OnSaved(); });
        state.bridge.DeliverToHost();
    } else {
        // Waits one second of game time: a failure at frame 100 puts the next try at 100 +
        // kFramesPerSecond.
        state.nextSaveFrame = state.frame + kFramesPerSecond;
    }
}

void Engine::Resize(Vec2i screenSize) {
    m_State->screen.Resize(screenSize);
    // Comes after the new size is stored, so whatever reacts to the change finds that size.
    m_State->scene.MarkChanged();
}

void Engine::SetFocused(bool focused) {
    // Stores the new value and compares the old one in one go, so a repeated report does not reach
    // the host.
    if (std::exchange(m_State->focused, focused) == focused) return;
    if (Host* host = m_State->bridge.GetHost()) Guard(nullptr, [=] { host->OnFocusChanged(focused); });
}

bool Engine::WantsToQuit() const {
    return m_State->quit;
}
void Engine::ReleaseBackgroundWork() {
    m_State->http.Release();
    m_State->workers.Release();
}

bool Engine::IsIdle() const {
    // Work that is held back in the pool counts as well, so this can stay false until the release.
    return m_State->http.IsIdle() && m_State->workers.IsIdle();
}
std::vector<std::string> Engine::TakeErrors() {
    // Leaves an empty list, which makes room again for kMostErrorsKept entries.
    return std::exchange(m_State->errors, {});
}
ComponentRegistry& Engine::Components() {
    return m_State->components;
}
Font& Engine::GetFont() {
    return m_State->font;
}
Mixer& Engine::GetMixer() {
    return m_State->mixer;
}

double GameTime() {
    // Derived from the frame count, so it moves by a fixed amount per step however long the step
    // really took.
    return static_cast<double>(Running().frame) / kFramesPerSecond;
}
double RealTime() {
    return GetClock().RealSeconds() - Running().startedAt;
}
DateTime Now() {
    return GetClock().LocalNow();
}
const Clock& GetClock() {
    return *Running().options.clock;
}
Scene& GetScene() {
    return Running().scene;
}
Screen& GetScreen() {
    return Running().screen;
}
Input& GetInput() {
    return Running().input;
}
Resources& GetResources() {
    return *Running().resources;
}
PreferenceStore& GetPreferences() {
    return Running().preferences;
}
Bridge& GetBridge() {
    return Running().bridge;
}
HttpClient& GetHttp() {
    return Running().http;
}
WorkerPool& GetWorkers() {
    return Running().workers;
}
Random& GetRandom() {
    return Running().random;
}
const std::filesystem::path& FilesDirectory() {
    return Running().options.filesDirectory;
}
void Quit() {
    Running().quit = true;
}

void OpenUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("file:///"))
        return log::Warning("Not a web address: \"{}\"", url);
    // Without an opener in the options the call does nothing.
    if (Running().options.openUrl) Running().options.openUrl(url);
}

std::vector<std::string> TakeUnopenedUrls() {
    return Global<Browser>().TakeFailures();
}

void* detail::GlobalSlot(std::type_index type, std::shared_ptr<void> (*make)()) {
    auto& globals = Running().globals;
    // No iterator is kept past this line, because making the global may insert others and rehash
    // the map.
    if (const auto found = globals.find(type); found != globals.end()) return found->second.get();
    auto made = make();  // Its constructor may ask for other globals.
    // The pointer stays valid when the map grows, since the map moves no global, and it lasts
    // until the state ends.
    return (globals[type] = std::move(made)).get();
}

void ReportError(const std::string& text) {
    log::Error("{}", text);
    // Without an engine the fault is only logged, and the same goes for those beyond the limit, so
    // a fault repeated in each frame cannot fill the memory.
    if (g_State && g_State->errors.size() < kMostErrorsKept) g_State->errors.push_back(text);
}

void ReportError(const Referable* where, const std::string& text) {
    // A null pointer passes through both casts as null and ends in the plain report. A component
    // is named by the path of its object together with its own class.
    const auto* component = dynamic_cast<const Component*>(where);
    const auto* object = component ? &component->GetObject() : dynamic_cast<const Object*>(where);
    if (!object) return ReportError(text);
    ReportError(fmt::format("{} ({}): {}", object->Path(), ClassName(typeid(*where)), text));
}

}  // namespace engine
