// One run of a game: its scene and every service. There is at most one engine in a process at a time, and all
// mutable process-wide state ends with it. Game code reaches it through services.h.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component_registry.h"

namespace engine {

class Clock;
class FileSource;
class Font;
class Host;
class Mixer;
struct HostCall;

struct EngineOptions {
    std::shared_ptr<const FileSource> assets;
    std::filesystem::path filesDirectory;
    // Both outlive the engine. There may be no host.
    const Clock* clock = nullptr;
    Host* host = nullptr;
    Vec2i screenSize{1080, 1920};
    bool sound = false;
    int64_t seed = 0;
    std::function<void(const std::string&)> openUrl;
    // Sees every call on its way to the host.
    std::function<void(const HostCall&)> onHostCall;
    // For tests that kill the game: where to tell of each commit of the save. None when empty.
    std::filesystem::path saveJournal;
    // Transfers and the workers' jobs wait for ReleaseBackgroundWork. While the window opens and the first frame is
    // made, they would only slow both down.
    bool holdBackgroundWork = false;
};

class Engine {
public:
    // Throws std::runtime_error, with a message for the player, when the files directory cannot be used.
    explicit Engine(EngineOptions options);
    ~Engine();

    static Engine& Current();

    // Where the save is kept within a files directory.
    static std::filesystem::path SaveFile(const std::filesystem::path& filesDirectory);

    ComponentRegistry& Components();
    // The children of the template's root become the scene's top-level objects.
    void LoadScene(std::string_view path);

    // One frame: input, the host's calls, the scene, the save, and then the calls to the host.
    void Step();

    void Resize(Vec2i screenSize);
    void SetFocused(bool focused);
    bool WantsToQuit() const;
    void ReleaseBackgroundWork();
    // No transfer and no worker's job is under way.
    bool IsIdle() const;

    // The faults reported since the last call.
    std::vector<std::string> TakeErrors();

    Font& GetFont();
    Mixer& GetMixer();

    struct State;

private:
    void Save();

    std::unique_ptr<State> m_State;
};

}  // namespace engine
