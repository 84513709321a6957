/*
 * Saves that the guide was seen, reports its opening and closing, and switches between its two
 * pages by the name of the clicked button.
 */
#include "levels/guide_level_reward.h"

#include "core/prelude.h"

namespace lexivo {

void GuideLevelReward::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_Page1", m_Page1);
    fields("m_Page2", m_Page2);
}

void GuideLevelReward::OnShow() {
    GameData::GetInstance().SetBool(KeyDef::GD_GUIDE_LEVEL_REWARD, true);
    AppUtils::Upload101WithEntrance(StatCode::WORD_LEVEL_REWARD_GUIDE_SHOW);
}

void GuideLevelReward::OnClick(Object& button) {
    const std::string& name = button.Name();
    if (name == "close" || name == "ok") {
        Dissmiss();
        AppUtils::Upload101WithEntrance(StatCode::WORD_LEVEL_REWARD_GUIDE_EXIT);
    } else if (name == "next" || name == "next_page" || name == "prev_page") {
        // Both pages are set from the same test, so one shows while the other hides: prev_page
        // gives page 1, next and next_page give page 2.
        m_Page1->SetActive(name == "prev_page");
        m_Page2->SetActive(name != "prev_page");
    }
}

}  // namespace lexivo
