// What the running engine offers to game code, as plain functions. Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/date_time.h"

namespace engine {

class Bridge;
class Clock;
class HttpClient;
class Input;
class PreferenceStore;
class Random;
class Resources;
class Scene;
class Screen;
class WorkerPool;

inline constexpr int kFramesPerSecond = 60;
// Seconds of game time in every frame.
inline constexpr float kDeltaTime = 1.0f / kFramesPerSecond;

// Seconds since start-up. Game time counts frames; real time goes on while the game is held up.
double GameTime();
double RealTime();
// The device's local date and time.
DateTime Now();

const Clock& GetClock();
Scene& GetScene();
Screen& GetScreen();
Input& GetInput();
Resources& GetResources();
PreferenceStore& GetPreferences();
Bridge& GetBridge();
HttpClient& GetHttp();
WorkerPool& GetWorkers();
// The one generator that game rules draw from. Effects use their own, so they never disturb a seeded sequence.
Random& GetRandom();

// The folder for the save and for downloaded files.
const std::filesystem::path& FilesDirectory();

// Opens an http or https address, or the address of a file on this machine ("file:///..."), in the system's browser.
void OpenUrl(const std::string& url);
// The addresses that the system's browser could not open, since the last call; see OpenInBrowser.
std::vector<std::string> TakeUnopenedUrls();
// Ends the game after this frame has been saved.
void Quit();

namespace detail {
void* GlobalSlot(std::type_index type, std::shared_ptr<void> (*make)());
}

// The running engine's one instance of T, made on first use and ended with the engine. This is where single
// instances and mutable "statics" live, so that a game can be started again within one process.
template <class T>
T& Global() {
    return *static_cast<T*>(
        detail::GlobalSlot(typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

}  // namespace engine
