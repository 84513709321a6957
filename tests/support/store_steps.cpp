/*
 * Plays the host's side of adverts and purchases by sending the game the messages that a real host
 * would send. Steps that answer the game go through TakeRequest, which fetches the pending request
 * from the manual host and clears the record; the others send their notice unasked. Advert notices
 * go to AdManager and purchase notices to BillingManager, both through HandleMessage with a
 * HostMessage as JSON.
 */
#include "support/store_steps.h"

#include "core/msg_code.h"
#include "store/ad_manager.h"
#include "store/product_table.h"

namespace support {
namespace {

using lexivo::AdManager;
using playtest::HostMessage;
using playtest::Player;
namespace MsgCode = lexivo::MsgCode;

void TellAdverts(Player& game, int what, int arg1 = 0, int arg2 = 0) {
    game.Send("AdManager", "HandleMessage", HostMessage{what, arg1, arg2, ""}.ToJson());
}

void TellOfProduct(Player& game, int skuIndex, bool owned, const std::string& extra) {
    // Ownership travels in arg2, as 1 for owned and 0 for not.
    game.Send("BillingManager", "HandleMessage",
              HostMessage{MsgCode::MSG_IAP_NOTIFY_PURCHASE_TO_HOLVEN, skuIndex, owned, extra}.ToJson());
}

HostMessage TakeRequest(Player& game, int what) {
    constexpr double kPatience = 2;
    game.WaitUntil([&] { return !game.GetHost().Messages(what).empty(); }, kPatience);
    // Copied out before Sent() empties the record. If several requests are pending, the latest is
    // the one answered.
    HostMessage request = game.GetHost().Messages(what).back();
    game.Sent();
    return request;
}

// Callers use this as an argument of TellOfProduct, so Start() has run by the time the notice is
// sent.
std::string IdOf(Player& game, int skuIndex) {
    game.Start();
    return lexivo::ProductTable::At(skuIndex).id;
}

}  // namespace

void MakeVideoReady(Player& game) {
    TellAdverts(game, MsgCode::MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_READY);
}

HostMessage FinishVideo(Player& game) {
    HostMessage request = TakeRequest(game, MsgCode::MSG_START_SHOW_REWARDED_VIDEO);
    TellAdverts(game, MsgCode::MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_STARTED);
    game.Wait(1);  // A video outlasts the closing of the dialog that offered it.
    TellAdverts(game, MsgCode::MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_FINISHED);
    return request;
}

void ShowBanner(Player& game, int height) {
    TellAdverts(game, MsgCode::MSG_NOTIFY_TO_HOLVEN_AD_MODULE_LOADED, AdManager::AD_GAME_BOTTOM_BANNER);
    TellAdverts(game, MsgCode::MSG_NOTIFY_TO_HOLVEN_AD_MODULE_SHOWN, AdManager::AD_GAME_BOTTOM_BANNER, height);
}

void CloseBanner(Player& game) {
    TellAdverts(game, MsgCode::MSG_NOTIFY_TO_HOLVEN_BANNER_CLOSE);
}

HostMessage CompletePurchase(Player& game) {
    HostMessage request = TakeRequest(game, MsgCode::MSG_GP_START_PURCHASE);
    // The product's index and id are echoed from the request, so the answer fits whatever the game
    // asked to buy.
    TellOfProduct(game, request.arg1, true, request.extra);
    return request;
}

void ReportOwned(Player& game, int skuIndex) {
    TellOfProduct(game, skuIndex, true, IdOf(game, skuIndex));
}

void ReportSubscriptionEnded(Player& game, int skuIndex, engine::DateTime end) {
    // The end follows the id after a bar, in milliseconds: one second after the epoch gives
    // "<id>|1000".
    TellOfProduct(game, skuIndex, false, IdOf(game, skuIndex) + "|" + std::to_string(end.EpochMillis()));
}

}  // namespace support
