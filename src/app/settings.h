// What the player, or whoever runs the game's services, may set in settings.toml. Every key is optional. A new
// setting is a member here and one line in Bind, and is explained in settings.example.toml.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/service_addresses.h"
#include "host/host_settings.h"

namespace lexivo {

struct Settings {
    // Each key, written as "table.key", with the member that takes its value.
    using Keys =
        std::map<std::string, std::variant<bool*, int*, double*, std::string*, std::optional<engine::DateTime>*>>;

    // An empty address leaves that service to the desktop host.
    ServiceAddresses services;
    host::HostSettings host;

    // Both throw std::runtime_error, naming the file and the line, for bad syntax, an unknown key or a wrong type.
    static Settings Load(const std::filesystem::path& file);
    static Settings Parse(std::string_view toml, const std::string& fileName);

private:
    Keys Bind();
};

}  // namespace lexivo
