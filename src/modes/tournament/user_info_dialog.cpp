/*
 * Edits the player's avatar and name. OnShow loads the saved values, clicks change just the
 * dialog's own m_AvatarId, and Confirm compares the choice with what was saved and sends a request
 * if something differs. Closing by "close" sends nothing.
 */
#include "modes/tournament/user_info_dialog.h"

#include "core/prelude.h"
#include "modes/tournament/rank_row.h"

namespace lexivo {
namespace {

// Used both to look for an open dialog and to show one, so the two must stay the same for the
// check in Open to work.
constexpr char kLayerName[] = "UserInfoDialog";

std::string SavedName() {
    return GameData::GetInstance().GetString(KeyDef::GD_USER_AVATAR_NAME);
}

}  // namespace

void UserInfoDialog::Open(LayerManager& gameMain) {
    if (gameMain.IsLayerAttached(kLayerName)) return;
    AppUtils::Upload101WithEntrance(StatCode::WORD_PLAYER_DATA, "", "1");
    ShowWeekendEventDialog(kLayerName, gameMain);
}

void UserInfoDialog::Bind(Fields& fields) {
    GeneralDialog::Bind(fields);
    fields("m_AvatarTemplate", m_AvatarTemplate);
}

void UserInfoDialog::OnCreate() {
    GeneralDialog::OnCreate();
    m_Avatar = Child("my_avatar");
    m_AvatarList = Child("avatar_list");
    m_NameText = Child<Text>("name_text");
    m_NameHint = Child<Text>("Placeholder");
}

void UserInfoDialog::OnShow() {
    // Both start equal, which is how Confirm can tell later whether another avatar was chosen.
    m_AvatarId = curAvatarId = GameData::GetInstance().GetInt(KeyDef::GD_USER_AVATAR_ID, 1);
    RankRow::ShowAvatar(*m_Avatar, m_AvatarId);
    AddAvatarButtons();
    // The saved name is the placeholder and not the text of the field, so an empty field means
    // that the name stays.
    m_NameHint->SetText(SavedName());
}

void UserInfoDialog::AddAvatarButtons() {
    Object& content = Child("Content");
    SceneUtil::DestroyChildren(content);
    for (int id = 1; id <= AVATAR_COUNT; ++id) {
        Object& button = Instantiate(m_AvatarTemplate, content);
        SceneUtil::AttachTapoButtonsInViewTree(button, {this, &UserInfoDialog::OnClick});
        // The copies share one name, so the tag is what tells OnClick which avatar was tapped.
        SceneUtil::SetTagData(button, id);
        RankRow::ShowAvatar(button, id);
    }
}

void UserInfoDialog::OnClick(Object& button) {
    if (!CanClick()) return;
    const std::string& name = button.Name();
    if (name == "avatar_frame") {
        ToggleAvatarList();
    } else if (name == "avatar(Clone)") {
        ChooseAvatar(SceneUtil::GetTagData(button));
    } else if (name == "btn_ok") {
        Confirm();
    } else if (name == "close") {
        Dissmiss();
    }
}

void UserInfoDialog::ToggleAvatarList() {
    m_AvatarList->SetActive(!m_AvatarList->IsActiveSelf());
}

void UserInfoDialog::ChooseAvatar(int avatarId) {
    m_AvatarId = avatarId;
    RankRow::ShowAvatar(*m_Avatar, avatarId);
    // The choice is made from the open list, so toggling closes it.
    ToggleAvatarList();
    AppUtils::Upload101WithTab(StatCode::WORD_PLAYER_BADGE, avatarId);
}

void UserInfoDialog::Confirm() {
    // If "Ann" is saved and the field is empty, the name is "Ann" again and does not count as
    // renamed.
    const std::string name = m_NameText->GetText().empty() ? SavedName() : m_NameText->GetText();
    const bool renamed = name != SavedName();
    if (renamed || m_AvatarId != curAvatarId) {
        // Avatar and name travel together even if one of them is unchanged. Nothing is saved here,
        // so SavedName still gives the old name.
        AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_UPDATE_USER, m_AvatarId, 0, name);
    }
    if (renamed) AppUtils::Upload101WithTab(StatCode::WORD_PLAYER_NAME, name);
    AppUtils::Upload101(StatCode::WORD_PLAYER_OK);
    Dissmiss();
}

}  // namespace lexivo
