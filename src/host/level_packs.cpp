#include "host/level_packs.h"

namespace host {
namespace {

// The game fetches the packs again when this is raised, so raise it with any change to them.
constexpr int kPacksVersion = 1;

nlohmann::json ListOf(const BundleShelf& shelf) {
    auto packs = nlohmann::json::array();
    for (const Bundle& pack : shelf.All(BundleShelf::kLevels)) {
        packs.push_back({{"name", pack.name},
                         {"url", pack.url},
                         {"description", "New landmarks are joining\nyour journey!"},
                         {"version", kPacksVersion}});
    }
    return {{"version", kPacksVersion}, {"content", packs}};
}

}  // namespace

LevelPacks::LevelPacks(Context& context, const BundleShelf& shelf) {
    context.board.OnMessage(MsgCode::MSG_REQUEST_LEVEL_RES_CONFIG, [&shelf](auto&) {
        Send(kLevelManager, {.what = MsgCode::MSG_RESULT_LEVEL_RES_CONFIG, .extra = ListOf(shelf).dump()});
    });
}

}  // namespace host
