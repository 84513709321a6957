/*
 * Reads the product sheet into a list once and searches that list by id afterwards. A missing
 * sheet throws.
 */
#include "host/store/products.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/services.h"

namespace host {

const std::vector<Product>& Products::All() {
    if (!m_All.empty()) return m_All;
    const engine::TextAssetPtr text = engine::GetResources().FindText("Excel2Json/shop_Sheet1");
    if (!text) throw std::runtime_error("The product sheet is missing");
    const auto sheet = nlohmann::json::parse(text->text);
    for (const nlohmann::json& row : sheet.at("excel")) {
        // The size before the push is the row, so the first product gets 0.
        m_All.push_back({.row = static_cast<int>(m_All.size()),
                         .id = row.at("id"),
                         .title = row.at("title"),
                         .price = row.at("price"),
                         .consumable = row.at("consumable") == 1,
                         .days = row.at("days")});
    }
    return m_All;
}

// The pointer leads into the list, which stays unchanged once filled, so it holds for as long as
// this object does.
const Product* Products::Find(std::string_view id) {
    const auto found = std::ranges::find(All(), id, &Product::id);
    return found == m_All.end() ? nullptr : &*found;
}

}  // namespace host
