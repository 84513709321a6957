// Plays the real game as a player would: real templates, real hit-testing and a real save file, on a clock that it
// steps itself. The game starts when it is first needed; until then the options may change, and Set, Answer and Skip
// prepare what it will find. Whatever cannot be done throws std::runtime_error, saying why.
//
// Points are window pixels from the top left. A name is that of a visible object, or the end of its path
// ("Shop/close"); of several, the topmost counts.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/base/clock.h"
#include "engine/storage/preference_store.h"
#include "playtest/manual_host.h"
#include "playtest/sight.h"

namespace engine {
class Renderer;
class Window;
struct Bitmap;
struct InputEvent;
}  // namespace engine

namespace playtest {

struct PlayerOptions {
    std::filesystem::path dataDirectory;
    lexivo::HostKind host = lexivo::HostKind::Manual;
    lexivo::Settings settings;
    // The local time of the first start; the system's when there is none.
    std::optional<engine::DateTime> now;
    int64_t seed = 0;
    engine::Vec2i size{1080, 1920};
    // Holds each frame back while transfers and workers are busy, so that they take no game time. Switch it off, at
    // any moment, to see what the game does while a server is slow.
    bool waitsForBackground = true;
    // Null takes the built assets.
    std::shared_ptr<const engine::FileSource> assets;
    // Runs after every frame.
    std::function<void()> afterFrame;
    // Hands pages to the desktop's opener, as the game does. Otherwise they are only recorded, in OpenedUrls.
    bool systemBrowser = false;
};

class Player {
public:
    using Value = engine::PreferenceStore::Value;

    explicit Player(PlayerOptions options);
    ~Player();

    PlayerOptions& Options() { return m_Options; }

    // Loads the scene and takes its first frame, unless the game is running.
    void Start();
    // Ends the game without warning. It starts again, on the same data and clock, when it is next needed.
    void Restart();
    bool HasQuit() { return GetEngine().WantsToQuit(); }

    // Time.

    void Step(int frames = 1);
    void Wait(double seconds);
    // These throw when the game time is up first.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 10);
    void WaitFor(std::string_view visibleName, double seconds = 10);
    // Moves the wall clock only.
    void Skip(double seconds);

    // Input.

    // Throws when something else would take the press.
    void Tap(std::string_view name);
    void TapAt(engine::Vec2 point);
    // With `hold` the finger stays down: the next drag goes on from there, and a tap lifts it first.
    void Drag(const std::vector<engine::Vec2>& points, bool hold = false);
    void Spell(std::string_view word, bool hold = false);
    void Lift();
    // Where the finger is down.
    const std::optional<engine::Vec2>& Finger() const { return m_Finger; }
    // Positive notches turn the wheel away from the player.
    void Wheel(engine::Vec2 point, float notches);
    void Back();
    void Type(const std::string& text);
    void Resize(engine::Vec2i size);

    // Looking.

    // The names on the layer stack, bottom first, and the last of them or empty text.
    std::vector<std::string> Stack();
    std::string Top();
    std::vector<Seen> Tree();
    bool IsVisible(std::string_view name);
    Seen See(std::string_view name);
    // The object's own text, or else the first visible one inside it.
    std::string TextOf(std::string_view name);
    // Whether any visible text contains this.
    bool ShowsText(std::string_view part);
    engine::Bitmap Picture();
    void Shot(const std::filesystem::path& pngFile);

    // The preference store, raw.

    std::optional<Value> Get(std::string_view key);
    int GetInt(std::string_view key, int fallback = 0);
    std::string GetString(std::string_view key);
    // No value deletes the key.
    void Set(std::string_view key, const std::optional<Value>& value);

    // The host's side.

    // Takes one frame, in which the call arrives.
    void Send(const std::string& object, const std::string& method, const std::string& text);
    void Answer(const std::string& query, engine::HostValue value) { m_Host.Answer(query, std::move(value)); }
    // The calls to the host, of whichever kind, since last asked.
    std::vector<engine::HostCall> Sent() { return m_Host.TakeCalls(); }
    ManualHost& GetHost() { return m_Host; }
    const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }

    // The faults reported since last asked, also those from before a restart.
    std::vector<std::string> Errors();

    // Behind the scenes.

    // Adds a template as a layer, for looking at a dialog without playing up to it.
    void Open(const std::string& templatePath);
    engine::Engine& GetEngine();
    engine::ManualClock& GetClock();
    // By name, visible or not; the one nearest to the root.
    engine::Object& FindObject(std::string_view name);
    // The first component of a class anywhere in the scene.
    template <class T>
    T& FindComponent() {
        const std::vector<T*> all = SceneRoot().GetAllInTree<T>();
        if (all.empty()) Fail("The scene holds no " + engine::ClassName(typeid(T)));
        return *all.front();
    }

private:
    engine::Object& SceneRoot();
    void LetBackgroundFinish();
    void Perform(engine::InputEvent event);
    [[noreturn]] void Fail(const std::string& problem);

    PlayerOptions m_Options;
    std::optional<engine::ManualClock> m_Clock;
    ManualHost m_Host;
    std::vector<std::string> m_OpenedUrls;
    std::vector<std::string> m_EarlierErrors;
    std::optional<engine::Vec2> m_Finger;
    bool m_BackgroundIsStuck = false;

    std::unique_ptr<engine::Window> m_Window;
    std::optional<lexivo::Game> m_Game;
    std::unique_ptr<engine::Renderer> m_Renderer;
};

}  // namespace playtest
