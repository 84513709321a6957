// Lets the player choose an avatar and a name for the rankings. It only asks the server for the change: the tournament
// manager saves what the server confirms.
#pragma once

#include "core/general_dialog.h"
#include "modes/tournament/event_replies.h"

namespace lexivo {

class UserInfoDialog : public GeneralDialog {
public:
    static constexpr int AVATAR_COUNT = RankEntry::kAvatarCount;

    static void Open(LayerManager& gameMain);

    void OnShow() override;
    void OnClick(Object& button) override;
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void AddAvatarButtons();
    void ToggleAvatarList();
    void ChooseAvatar(int avatarId);
    void Confirm();

    TemplatePtr m_AvatarTemplate;
    Ref<Object> m_Avatar;
    Ref<Object> m_AvatarList;
    Ref<Text> m_NameText;
    Ref<Text> m_NameHint;

    // The avatar that is chosen, and the one that was saved when the dialog opened.
    int m_AvatarId = 1;
    int curAvatarId = 1;
};

}  // namespace lexivo
