/*
 * Handles taps by button name: both play buttons go to the subclass's Play, and the others push a
 * layer or go back. A subclass builds its items with AddItem and WirePlayButtons, which put a
 * position and an owner on the buttons for Play to read. Showing the screen also checks for a
 * redeemed reward, which comes back through OnRedeem.
 */
#include "levels/level_list_main.h"

#include "core/outside_counts.h"
#include "core/prelude.h"
#include "modes/daily/daily_score_util.h"
#include "store/support_main.h"

namespace lexivo {
namespace {

constexpr char kPlayButton[] = "play_button";
// The whole item.
constexpr char kPlayArea[] = "play_button_rect";
constexpr char kDailyChallenge[] = "daily_challenge";
constexpr int kRedeemCoinsShown = 5;

}  // namespace

void LevelListMain::Bind(Fields& fields) {
    LayerMain::Bind(fields);
    fields("m_PlayingButtonBg", m_PlayingButtonBg);
    fields("m_AwingCoin", m_AwingCoin);
}

void LevelListMain::OnShow() {
    Child(kDailyChallenge).SetActive(DailyScoreUtil::IsDailyChallengeUnlock());
    // The code may have been typed in over another screen.
    SupportMain::CheckRedeem(*m_GameMain, {this, &LevelListMain::OnRedeem});
}

void LevelListMain::OnTranslucentShow() {
    SupportMain::CheckRedeem(*m_GameMain, {this, &LevelListMain::OnRedeem});
}

void LevelListMain::OnRedeem(const std::string& type, int value) {
    if (type != SupportMain::REDEEM_TYPE_COIN) return;
    // The full value is credited before the animation starts, so the balance does not depend on
    // it. The animation is given kRedeemCoinsShown, whatever the value: 200 coins also show as
    // five.
    OutsideCounts::CreditCoins(value);
    CoinUtil::PlayAwingCoinAnim(GetObject(), Child(kDailyChallenge), m_AwingCoin, kRedeemCoinsShown, {}, m_CoinLayer);
}

bool LevelListMain::HandleMessage(const Message& msg) {
    if (msg.what != MsgCode::MSG_NOTIFY_SOURCE_DATA_CHANGED) return false;
    // This only sets a flag; no list is rebuilt while the message is handled.
    sourceDataChanged = true;
    return true;
}

void LevelListMain::OnClick(Object& button) {
    if (!CanClick()) return;
    const std::string& name = button.Name();
    if (name == kPlayButton || name == kPlayArea) {
        Play(button);
    } else if (name == "back") {
        OnBackPressed();
    } else if (name == "settings") {
        PushLayer(LayerDef::DIALOG_SETTINGS);
    } else if (name == kDailyChallenge) {
        PushLayer(LayerDef::LAYER_DAILLY_CHALLENGE);
        AppUtils::Upload101(StatCode::WORD_DAILY_ENTER, "", "", "3");
    }
}

Object& LevelListMain::AddItem(const TemplatePtr& item, Object& container, std::string name, const std::string& title) {
    Object& copy = Instantiate(item, container);
    copy.SetName(std::move(name));
    SceneUtil::SetTitle(copy, title);
    return copy;
}

void LevelListMain::WirePlayButtons(Object& item, int index, const std::any& owner, bool inProgress) {
    // Both buttons carry the same tags, so Play need not know which one was tapped. Every item
    // template must contain both names.
    for (const char* name : {kPlayButton, kPlayArea}) {
        Object& button = item.Descendant(name);
        SceneUtil::SetTagData(button, index);
        SceneUtil::SetTagObject(button, owner);
        SceneUtil::AttachTapoButton(button, {this, &LevelListMain::OnClick});
    }
    if (inProgress) SceneUtil::SetImage(item.Descendant(kPlayButton), m_PlayingButtonBg);
}

}  // namespace lexivo
