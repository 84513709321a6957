// What the landmark list and a chapter's list of levels have in common: their buttons, and the paying of redeemed
// coins.
#pragma once

#include <any>

#include "core/layer_main.h"

namespace lexivo {

class LevelListMain : public LayerMain {
public:
    void OnShow() override;
    void OnTranslucentShow() override;
    void OnClick(Object& button) override;
    bool HandleMessage(const Message& msg) override;
    void Bind(Fields& fields) override;

protected:
    // The screen's AWING_COIN_LAYER number.
    explicit LevelListMain(int coinLayer) : m_CoinLayer(coinLayer) {}

    // A titled copy of the template, which the next rebuild removes.
    static Object& AddItem(const TemplatePtr& item, Object& container, std::string name, const std::string& title);
    // Makes the item's two play buttons lead to Play, with this tag data.
    void WirePlayButtons(Object& item, int index, const std::any& owner, bool inProgress);
    virtual void Play(const Object& button) = 0;

private:
    void OnRedeem(const std::string& type, int value);

    int m_CoinLayer;
    SpritePtr m_PlayingButtonBg;
    TemplatePtr m_AwingCoin;
};

}  // namespace lexivo
