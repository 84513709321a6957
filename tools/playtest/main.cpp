// The playtest program: a Player that takes its commands from standard input.
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/base/strings.h"
#include "playtest/player.h"
#include "playtest/shell.h"

namespace {

// Turns an empty parse result into a command-line error that shows a valid example. CLI11_PARSE in
// main catches it like the library's own errors.
template <class T>
T Require(const std::optional<T>& parsed, const char* option, const char* example) {
    if (!parsed) throw CLI::ValidationError(option, std::string("write it like ") + example);
    return *parsed;
}

// The callbacks write into `options` during the parse, after this function has returned, so the
// object must outlive the parse and stay in place until then.
void Describe(CLI::App& app, playtest::PlayerOptions& options) {
    using lexivo::HostKind;
    const std::map<std::string, HostKind> hosts{
        {"desktop", HostKind::Desktop}, {"manual", HostKind::Manual}, {"none", HostKind::None}};
    const auto add = [&app](const char* name, const char* help, std::function<void(const std::string&)> take) {
        return app.add_option_function<std::string>(name, std::move(take), help);
    };
    add("--data", "The folder of the save", [&](auto& text) { options.dataDirectory = text; })->required();
    // `hosts` is a local, so the callback keeps a copy. The membership check runs before the
    // callback, so `at` finds the key.
    add("--host", "The host; manual by default", [&options, hosts](auto& text) {
        options.host = hosts.at(text);
    })->check(CLI::IsMember(hosts));
    add("--settings", "A settings file", [&](auto& text) { options.settings = lexivo::Settings::Load(text); });
    add("--now", "The local time at the start",
        [&](auto& text) { options.now = Require(engine::DateTime::Parse(text), "--now", "2027-03-13T10:00:00"); });
    add("--size", "The window's size in pixels",
        [&](auto& text) { options.size = Require(lexivo::ParseWindowSize(text), "--size", "1080x1920"); });
    app.add_option("--seed", options.seed, "The seed of the game's random generator");
    app.add_flag("--browser", options.systemBrowser, "Open pages with the desktop's opener, as the game does");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Plays Lexivo by JSON commands, one a line; see tools/playtest/README.md", "playtest");
        playtest::PlayerOptions options;
        Describe(app, options);
        // Returns from main on a bad argument and also for the help text, before a player exists.
        CLI11_PARSE(app, argc, argv);

        playtest::Player player(std::move(options));
        for (std::string line; std::getline(std::cin, line);) {
            // Blank lines get no answer. `endl` flushes, so a program driving this one through a
            // pipe can read each answer before it sends the next command.
            if (!engine::Trim(line).empty()) std::cout << playtest::Execute(player, line) << std::endl;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
