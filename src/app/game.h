// One run of Lexivo: the engine with the game's classes, its host and its scene. It has no window and no loop of its
// own, so the application and the playtest start the very same game and differ only in how they step it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/settings.h"
#include "engine/engine.h"
#include "host/desktop_host.h"

namespace lexivo {

// Names the folders of the game's data, the player's data and the settings.
inline constexpr const char* kApplicationName = "lexivo";

enum class HostKind { Desktop, Manual, None };

struct GameOptions {
    Settings settings;
    HostKind hostKind = HostKind::Desktop;
    // Game fills in the assets unless they are given. The host counts only for HostKind::Manual.
    engine::EngineOptions engine;
};

class Game {
public:
    // Throws std::runtime_error, with a message for the player, when the game cannot start.
    explicit Game(GameOptions options);

    engine::Engine& GetEngine() { return *m_Engine; }

    // The folder of the built assets and of the content that the desktop host serves.
    static std::filesystem::path DataDirectory();

private:
    engine::Host* StartHost(const GameOptions& options);

    // Ahead of the engine, which it must outlive.
    std::optional<host::DesktopHost> m_DesktopHost;
    std::optional<engine::Engine> m_Engine;
};

// A window size as given on a command line: "540x960".
std::optional<engine::Vec2i> ParseWindowSize(std::string_view text);

}  // namespace lexivo
