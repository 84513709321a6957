#include "host/store/gift_offer.h"

#include "engine/base/log.h"
#include "engine/base/worker_pool.h"
#include "engine/services.h"
#include "engine/storage/md5.h"

namespace host {
namespace {

constexpr char kBundleName[] = "gift_voyager";
constexpr int kFirstDay = 22;
constexpr int kLastDay = 28;

nlohmann::json Configuration(const Bundle& bundle, engine::DateTime now) {
    const std::string start = engine::DateTime(now.Year(), now.Month(), kFirstDay).Format();
    const std::string end = engine::DateTime(now.Year(), now.Month(), kLastDay, 23, 59, 59).Format();
    const auto prefab = [](const char* name) { return nlohmann::json{{"prefab_name", name}}; };
    return {
        {"Packlet",
         {{"file_name", bundle.file.filename().string()},
          // A new identity lets the gift be bought again each month.
          {"gift_id", bundle.name + now.Format("_yyyy_MM")},
          {"url", bundle.url},
          {"md5", engine::Md5OfFile(bundle.file).value_or("")},
          {"start_time", start},
          {"end_time", end},
          {"sku_id", "lexivo.promotional_gift"},
          {"add_coin", 1500},
          {"remove_ad", false},
          {"add_hint", 5},
          {"add_discoball", 1},
          {"add_magicwand", 2},
          {"gift_entrance", prefab("gift_entrance")},
          {"gift_dialog", prefab("gift_dialog")},
          {"gift_shop_item", prefab("gift_shop_item")}}},
        {"Hint",
         {{"start_time", start}, {"end_time", end}, {"price", "80"}, {"disco_price", "450"}, {"magic_price", "160"}}},
    };
}

}  // namespace

GiftOffer::GiftOffer(Context& context, const BundleShelf& shelf) : m_Shelf(shelf) {
    context.board.OnCall("getPromotionalGiftConfig",
                         [this](const engine::HostCall& call) { Announce(ArgumentOf<std::string>(call)); });
}

// The game replays the configuration of its last run, whose address names a port that has since changed. This one
// replaces it in time for the download's next attempt.
void GiftOffer::Announce(const std::string& configName) const {
    const std::optional<Bundle> bundle = m_Shelf.Find(BundleShelf::kGifts, kBundleName);
    if (!bundle) return;
    // The checksum takes a read of the whole bundle.
    engine::GetWorkers().Post([configName, bundle, now = engine::Now(), &bridge = engine::GetBridge()] {
        bridge.SendToGame(kGameMain.object, "OnGetPromotionalGiftConfig",
                          configName + "," + Configuration(*bundle, now).dump());
    });
}

}  // namespace host
