/*
 * Turns three pages by button name and, on got_it, saves that the guide was read, closes it and
 * calls onDialogClose.
 */
#include "levels/guide_new_player.h"

#include "core/prelude.h"

namespace lexivo {

void GuideNewPlayer::OnCreate() {
    Dialog::OnCreate();
    mPage1 = Child("page1");
    mPage2 = Child("page2");
    mPage3 = Child("page3");
}

void GuideNewPlayer::OnClick(Object& button) {
    const std::string& name = button.Name();
    if (name == "prev_page_1") {
        ShowPage(mPage1);
    } else if (name == "next1" || name == "next_page_1" || name == "prev_page_2") {
        ShowPage(mPage2);
    } else if (name == "next2" || name == "next_page_2") {
        ShowPage(mPage3);
    } else if (name == "got_it") {
        // HomeMain::Play reads this flag before it opens the top levels instead of a level.
        GameData::GetInstance().SetBool(KeyDef::GD_GUIDE_NEW_PLAYER, true);
        Dissmiss();
        // The callback leaves the field before it runs, so a second click cannot run it again.
        std::exchange(onDialogClose, nullptr)();
    }
}

void GuideNewPlayer::ShowPage(const Ref<Object>& page) {
    for (const auto& each : {mPage1, mPage2, mPage3}) each->SetActive(each == page);
}

}  // namespace lexivo
