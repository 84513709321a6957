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

    // Settings are written by hand: all of them, with the example's comments, are a few kilobytes, and this holds ten
    // thousand redeem codes with every key, read in a tenth of a second. A larger file is more likely the wrong one,
    // and would hold up the start.
    static constexpr size_t kLargestFile = size_t{1} << 20;

    // Both throw std::runtime_error, naming the file and the line, for bad syntax, an unknown key or a wrong type.
    // Load also throws, naming the file, when it cannot be read or is larger than kLargestFile.
    static Settings Load(const std::filesystem::path& file);
    static Settings Parse(std::string_view toml, const std::string& fileName);

private:
    Keys Bind();
};

}  // namespace lexivo
