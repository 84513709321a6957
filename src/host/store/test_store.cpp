/*
 * Takes a purchase from the game's request to its result: Offer checks it and opens the sheet, Buy
 * records it through Enter and then tells the game. Queries, restores and refunds are answered by
 * Report, which compares a product with the ledger. WatchSubscription uses m_ToldOfSubscription to
 * report the end of a subscription once.
 */
#include "host/store/test_store.h"

#include "engine/base/clock.h"
#include "engine/prelude.h"

namespace host {

// The field names serve as JSON keys, and reading requires each of them, so a field renamed or
// added here no longer fits a ledger written before.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TestStore::Ledger, owned, subscription, subscriptionEnd)

namespace {

constexpr int kNotOwned = 0;
constexpr int kOwned = 1;

// By a word in the product's id.
std::string PictureOf(const Product& product) {
    constexpr std::pair<const char*, const char*> kItems[] = {
        {"vip", "crown"}, {"ads", "no_ads"}, {"coins", "coins_3"}, {"piggy", "piggy"}, {"gift", "gift_purple"}};
    // The first match wins, so the order counts: an id with both "vip" and "coins" in it gets the
    // crown.
    for (const auto& [word, item] : kItems) {
        if (product.id.find(word) != std::string::npos) return item;
    }
    return "shop";
}

std::string TermsOf(const Product& product) {
    constexpr char kNoCharge[] = "This is a test purchase.\nNothing is charged.";
    if (!product.IsSubscription()) return kNoCharge;
    return fmt::format("{}\nIt ends by itself after {} days.", kNoCharge, product.days);
}

}  // namespace

TestStore::TestStore(Context& context) : m_Panels(context.panels), m_Ledger(context.records, "ledger") {
    Switchboard& board = context.board;
    board.OnMessage(MsgCode::MSG_GP_START_PURCHASE, [this](const Message& request) { Offer(request); });
    board.OnMessage(MsgCode::MSG_IAP_START_QUERY, [this](const Message& query) { Report(query.extra); });
    board.OnMessage(MsgCode::MSG_IAP_RESTORE_PURCHASES, [this](auto&) { Restore(); });
    board.EachFrame([this] { WatchSubscription(); });
}

void TestStore::Offer(const Message& request) {
    // One sheet at a time; a request made while it is open or closing is dropped.
    if (m_Sheet) return;
    const Product* product = m_Products.Find(request.extra);
    if (!product) return m_Panels.ShowNotice("NOT FOR SALE", "shop", "The store does not have this item.");
    // Any running subscription blocks a new one, even of another product, which Owns would let
    // through. The ledger has room for one, and a second would overwrite the first one's end.
    if (product->IsSubscription() && IsSubscribed()) {
        const std::string end = engine::ToLocal(m_Ledger->subscriptionEnd).Format("d MMMM yyyy");
        return m_Panels.ShowNotice("ALREADY YOURS", "crown", fmt::format("You are a VIP until {}.", end));
    }
    if (Owns(*product))
        return m_Panels.ShowNotice("ALREADY YOURS", "shop", "You have bought this item before. It is sold only once.");

    m_Sheet = m_Panels.Open("Purchase");
    m_Sheet->SetPicture(PictureOf(*product))
        .SetText("product", product->title)
        .SetText("price", product->price)
        .SetText("terms", TermsOf(*product))
        .OnChoice("host_confirm", [this, product, index = request.arg1] { Buy(*product, index); })
        .OnCancel("host_cancel");
}

// `index` is the product's row, or below zero for the promotional gift, whose statistics the game keeps itself.
void TestStore::Buy(const Product& product, int index) {
    // Saved before the game hears of it, so the game is not given something that the ledger would
    // later deny.
    if (!Enter(product))
        return m_Panels.ShowNotice("NOT BOUGHT", "shop", "The purchase could not be saved. Is the disk full?");
    // Or-ed in, because buying coins during a subscription must not clear the flag.
    m_ToldOfSubscription |= product.IsSubscription();
    Send(kBillingManager, {MsgCode::MSG_IAP_NOTIFY_PURCHASE_TO_HOLVEN, index, kOwned, product.id});
    if (index >= 0) Send(kBillingManager, {MsgCode::MSG_IAP_UPLOAD_PURCHASES, index});
}

// What is used up leaves no trace in the ledger.
bool TestStore::Enter(const Product& product) {
    // A subscription is recorded even if the sheet marks it as consumable, since its end has to be
    // known.
    if (product.consumable && !product.IsSubscription()) return true;
    return m_Ledger.Update([&product](Ledger& ledger) {
        if (product.IsSubscription()) {
            ledger.subscription = product.id;
            // The days are added in local time and converted afterwards: 30 days bought on 1 May
            // at 10:00 end on 31 May at 10:00.
            ledger.subscriptionEnd = engine::FromLocal(engine::Now().AddDays(product.days));
        } else {
            ledger.owned.insert(product.id);
        }
    });
}

void TestStore::Report(std::string_view id) {
    if (const Product* product = m_Products.Find(id)) Report(*product);
}

void TestStore::Report(const Product& product) {
    // A product that is neither owned nor a subscription gets no message at all.
    if (Owns(product)) {
        m_ToldOfSubscription |= product.IsSubscription();
        Send(kBillingManager, {MsgCode::MSG_IAP_NOTIFY_PURCHASE_TO_HOLVEN, product.row, kOwned, product.id});
    } else if (product.IsSubscription()) {
        // Also for one that the ledger has never heard of, or the game would keep it for ever.
        const int64_t end = m_Ledger->subscription == product.id ? m_Ledger->subscriptionEnd : 0;
        // Here the id is followed by a bar and the end in milliseconds, where an owned product
        // sends its id alone.
        Send(kBillingManager, {MsgCode::MSG_IAP_NOTIFY_PURCHASE_TO_HOLVEN, product.row, kNotOwned,
                               fmt::format("{}|{}", product.id, end)});
    }
}

void TestStore::Restore() {
    for (const Product& product : m_Products.All()) Report(product);
}

bool TestStore::RefundAll() {
    if (!m_Ledger.Update([](Ledger& ledger) { ledger = {}; })) return false;
    m_ToldOfSubscription = false;
    // The ledger is empty by now, so this reports each subscription as not owned. It says nothing
    // of items bought once, which is why the removal of adverts is taken back by a message of its
    // own.
    Restore();
    Send(kBillingManager, {MsgCode::MSG_IAP_CLEAN_REMOVE_ADS});
    return true;
}

void TestStore::WatchSubscription() {
    // The flag starts out false, so a subscription that ended before this run is left for the
    // game's own query to discover.
    if (!m_ToldOfSubscription || IsSubscribed()) return;
    m_ToldOfSubscription = false;
    Report(m_Ledger->subscription);
}

bool TestStore::IsSubscribed() {
    return engine::GetClock().WallMillis() < m_Ledger->subscriptionEnd;
}

bool TestStore::Owns(const Product& product) {
    // An ended subscription keeps its id in the ledger, so the id alone does not prove ownership.
    if (product.IsSubscription()) return m_Ledger->subscription == product.id && IsSubscribed();
    return m_Ledger->owned.contains(product.id);
}

}  // namespace host
