/*
 * Loads the shop sheet into rows kept in sheet order and answers lookups from them, so that an
 * index found by IndexOf can be handed straight to At.
 */
#include "store/product_table.h"

#include "core/outside_counts.h"
#include "core/prelude.h"

namespace lexivo::ProductTable {
namespace {

struct Table {
    std::vector<Product> rows;

    Table() {
        // No row is skipped, since leaving one out would shift the sku index of those after it.
        for (const Json& row : ResourceManager::LoadSheet(ResourceDef::SHOP_CONFIG_SHEET)) {
            rows.push_back({.id = JsonText(row, KeyDef::CFG_SHOP_SKU),
                            .title = JsonText(row, KeyDef::CFG_SHOP_TITLE),
                            .price = JsonText(row, KeyDef::CFG_SHOP_PRICE),
                            .reward = OutsideCounts::Coins(JsonInt(row, KeyDef::CFG_SHOP_REWARD_COINS)),
                            .removesAds = JsonInt(row, KeyDef::CFG_SHOP_REMOVE_ADS) == 1});
        }
    }
};

}  // namespace

std::span<const Product> All() {
    return engine::Global<Table>().rows;
}

const Product& At(int skuIndex) {
    // Static, so that the reference handed back for a bad index, such as -1, stays valid after the
    // call.
    static const Product kNone;
    return skuIndex >= 0 && skuIndex < std::ssize(All()) ? All()[skuIndex] : kNone;
}

std::optional<int> IndexOf(std::string_view id) {
    const std::span<const Product> rows = All();
    const auto found = std::ranges::find(rows, id, &Product::id);
    if (found == rows.end()) return std::nullopt;
    return static_cast<int>(found - rows.begin());
}

}  // namespace lexivo::ProductTable
