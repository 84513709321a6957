// What the store sells: the rows of the shop sheet, read once. A product's place in the table is its sku index, which
// every purchase message carries; BillingManager names the special ones.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lexivo {

struct Product {
    // The store's name for it.
    std::string id;
    // What the player sees, as in "Sack of Coins" and "$4.99".
    std::string title;
    std::string price;
    // Coins.
    int reward = 0;
    bool removesAds = false;
};

namespace ProductTable {

std::span<const Product> All();
// An empty product for an index that has no row.
const Product& At(int skuIndex);
// The first row with this id.
std::optional<int> IndexOf(std::string_view id);

}  // namespace ProductTable
}  // namespace lexivo
