// What the test store sells: the rows of the game's own product sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

struct Product {
    int row = 0;
    std::string id;
    std::string title;
    // For display only.
    std::string price;
    bool consumable = false;
    // The length of a subscription; 0 for anything else.
    int days = 0;

    bool IsSubscription() const { return days > 0; }
};

class Products {
public:
    // The sheet is read on first use.
    const std::vector<Product>& All();
    // Null for an unknown product.
    const Product* Find(std::string_view id);

private:
    std::vector<Product> m_All;
};

}  // namespace host
