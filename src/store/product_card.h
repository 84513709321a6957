// Writes a product's title, coins and price on its card, so that no template repeats what the product table says. Each
// label is optional.
#pragma once

#include "core/common.h"
#include "store/product_table.h"

namespace lexivo {

class ProductCard : public Component {
public:
    void Bind(Fields& fields) override {
        fields("m_SkuIndex", m_SkuIndex);
        fields("m_Title", m_Title);
        fields("m_Reward", m_Reward);
        fields("m_Price", m_Price);
    }

protected:
    void OnCreate() override {
        const Product& product = ProductTable::At(m_SkuIndex);
        if (m_Title) m_Title->SetText(product.title);
        if (m_Reward) m_Reward->SetText(std::to_string(product.reward));
        if (m_Price) m_Price->SetText(product.price);
    }

private:
    int m_SkuIndex = 0;
    Ref<Text> m_Title;
    Ref<Text> m_Reward;
    Ref<Text> m_Price;
};

}  // namespace lexivo
