// A store in which no money moves. The player confirms each purchase on a sheet that says so; what lasts is kept in a
// ledger, from which the game's queries are answered. Subscriptions end by the clock and are never renewed.
#pragma once

#include <set>
#include <string>

#include "host/base/context.h"
#include "host/store/products.h"

namespace host {

class TestStore {
public:
    struct Ledger {
        // The products that are bought once and kept.
        std::set<std::string> owned;
        // The latest subscription, and its end in milliseconds since 1970.
        std::string subscription;
        int64_t subscriptionEnd = 0;
    };

    explicit TestStore(Context& context);

    // Takes back everything that was bought, as a refund would; false when that cannot be saved.
    bool RefundAll();

private:
    void Offer(const Message& request);
    void Buy(const Product& product, int index);
    bool Enter(const Product& product);
    void Report(const Product& product);
    void Report(std::string_view id);
    void Restore();
    void WatchSubscription();
    bool IsSubscribed();
    bool Owns(const Product& product);

    Panels& m_Panels;
    Products m_Products;
    Record<Ledger> m_Ledger;
    engine::Ref<Panel> m_Sheet;
    // The game was last told that a subscription is running.
    bool m_ToldOfSubscription = false;
};

}  // namespace host
