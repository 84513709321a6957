// The application: reads its command line and settings, opens the window and runs the game in it.
#include <cstdlib>
#include <future>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/game.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/message_box.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/storage/data_lock.h"
#include "engine/storage/files.h"

namespace lexivo {
namespace {

struct Arguments {
    std::string dataDirectory = engine::UserDataDirectory(kApplicationName);
    std::string settingsFile;
    std::string size;
    std::string saveJournal;
};

std::filesystem::path DefaultSettingsFile() {
    return engine::UserConfigDirectory(kApplicationName) / "settings.toml";
}

void Describe(CLI::App& app, Arguments& arguments) {
    app.set_version_flag("--version", "Lexivo " LEXIVO_VERSION);
    app.add_option("--data-dir", arguments.dataDirectory, "Where the save and the downloads are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--settings", arguments.settingsFile, "The settings file")
        ->type_name("FILE")
        ->default_str(DefaultSettingsFile());
    app.add_option("--size", arguments.size, "The window's size in pixels")
        ->type_name("WIDTHxHEIGHT")
        ->check([](const std::string& text) { return ParseWindowSize(text) ? "" : "write it like 540x960"; });
    // For the tests that kill the game, and so left out of the help.
    app.add_option("--save-journal", arguments.saveJournal)->group("");
}

// A file that was asked for by name has to be there.
Settings ReadSettings(const Arguments& arguments) {
    if (!arguments.settingsFile.empty()) return Settings::Load(arguments.settingsFile);
    return std::filesystem::exists(DefaultSettingsFile()) ? Settings::Load(DefaultSettingsFile()) : Settings();
}

std::optional<engine::Bitmap> ReadIcon() {
    return engine::Bitmap::FromPng(engine::ReadFile(Game::DataDirectory() / "assets/UIRes/icon.png").value_or(""));
}

struct Started {
    std::unique_ptr<Game> game;
    engine::TextureCache::Decodings firstFrame;
};

// Up to the end of the first frame, which is not drawn or heard yet; its pictures are decoded.
Started StartGame(GameOptions options) {
    auto game = std::make_unique<Game>(std::move(options));
    game->GetEngine().GetMixer().SetPaused(true);
    game->GetEngine().Step();
    return {std::move(game), engine::DecodeFirstFrame()};
}

// playing turns true once the game runs in its window.
void Play(const Arguments& arguments, bool& playing) {
    const engine::SystemClock clock;
    // The game lays out its first frame at the size that the window will have. (Where the display scales windows, their
    // pixels differ, and the first frame decodes its pictures afresh.)
    const engine::Vec2i size = engine::Window::SizeFor(ParseWindowSize(arguments.size).value_or(engine::Vec2i(0)));
    GameOptions options{.settings = ReadSettings(arguments),
                        .engine = {.filesDirectory = arguments.dataDirectory,
                                   .clock = &clock,
                                   .sound = true,
                                   .seed = std::random_device()(),
                                   .openUrl = engine::OpenInBrowser,
                                   .saveJournal = arguments.saveJournal,
                                   .holdBackgroundWork = true}};
    options.engine.screenSize = size;
    // Only a probe, so that a second copy is turned away before a window flashes up. The engine takes the real lock.
    engine::DataLock{arguments.dataDirectory};

    // Opening an OpenGL window takes as long as starting the game, so the two go side by side. The engine then passes
    // to this thread for good.
    engine::GrowHeapsInLargeSteps(true);
    auto starting = std::async(std::launch::async, StartGame, std::move(options));
    auto icon = std::async(std::launch::async, ReadIcon);
    engine::Window window({.title = "Lexivo", .size = size});
    auto [game, firstFrame] = starting.get();
    game->GetEngine().Resize(window.PixelSize());
    playing = true;
    // The icon is for the desktop around the window, and takes a few milliseconds to hand over.
    engine::RunMainLoop(game->GetEngine(), window, std::move(firstFrame), [&] {
        engine::GrowHeapsInLargeSteps(false);
        if (const auto bitmap = icon.get()) window.SetIcon(*bitmap);
    });
}

// The menu entry starts the game with no terminal to read, so the reason is shown in a box as well.
int Fail(const std::exception& error, bool playing) {
    fmt::print(stderr, "{}: {}\n", kApplicationName, error.what());
    engine::ShowErrorBox(playing ? "Lexivo has stopped" : "Lexivo cannot start", error.what());
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace lexivo

// A mistake on the command line is told of on the terminal that it was typed in.
int main(int argc, char** argv) {
    bool playing = false;
    try {
        CLI::App app("Lexivo, a word puzzle game", lexivo::kApplicationName);
        lexivo::Arguments arguments;
        lexivo::Describe(app, arguments);
        CLI11_PARSE(app, argc, argv);
        lexivo::Play(arguments, playing);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        return lexivo::Fail(error, playing);
    }
}
