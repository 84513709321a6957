#include "app/game.h"

#include "app/component_classes.h"
#include "engine/assets/file_source.h"
#include "engine/base/strings.h"
#include "engine/platform/system.h"

namespace lexivo {
namespace {

// The game adds paths that begin with a slash.
ServiceAddresses WithoutClosingSlashes(ServiceAddresses addresses) {
    for (std::string* base : {&addresses.time, &addresses.version, &addresses.content, &addresses.dictionary}) {
        while (base->ends_with('/')) base->pop_back();
    }
    return addresses;
}

}  // namespace

Game::Game(GameOptions options) {
    if (!options.engine.assets) options.engine.assets = engine::FileSource::FromFolder(DataDirectory() / "assets");
    options.engine.host = ChooseHost(options);
    m_Engine.emplace(std::move(options.engine));
    RegisterAllComponents(m_Engine->Components());
    ServiceAddresses::Get() = WithoutClosingSlashes(options.settings.services);
    m_Engine->LoadScene("Scene");
}

engine::Host* Game::ChooseHost(const GameOptions& options) {
    switch (options.hostKind) {
        case HostKind::Desktop: return m_DesktopHost.get();
        case HostKind::Manual: return options.engine.host;
        case HostKind::None: break;
    }
    return nullptr;
}

std::filesystem::path Game::DataDirectory() {
    return engine::SharedDataDirectory(kApplicationName);
}

std::optional<engine::Vec2i> ParseWindowSize(std::string_view text) {
    constexpr int kLongestSide = 8192;
    const std::vector<std::string> sides = engine::Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const engine::Vec2i size(engine::ParseInt(sides[0]).value_or(0), engine::ParseInt(sides[1]).value_or(0));
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) return std::nullopt;
    return size;
}

}  // namespace lexivo
