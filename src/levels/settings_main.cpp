/*
 * Shows the saved settings in OnShow and changes them in OnClick. A switch change updates the
 * value in memory, the control and the saved data together, so that the three agree. The stored
 * flags say "closed", so true means that the sound, music or news is off. The about dialog is a
 * separate layer whose clicks go to a free function here.
 */
#include "levels/settings_main.h"

#include "core/prelude.h"
#include "core/service_addresses.h"
#include "core/ui/simple_switch.h"
#include "promo/gdpr_controller.h"
#include "promo/info_flow_controller.h"

namespace lexivo {
namespace {

// The second argument of MSG_UPDATE_COIN when the player has allowed the floating window.
constexpr int kPermissionGranted = 1;

TemplatePtr LoadDialog(const std::string& name) {
    return ResourceManager::LoadUITemplate(ResourceDef::ABOUT_US_DIALOG + name);
}

void OnAboutUsClick(Dialog& dialog, Object& button) {
    const ServiceAddresses& addresses = ServiceAddresses::Get();
    const std::string& name = button.Name();
    if (name == "follow") {
        engine::OpenUrl(addresses.socialPage);
    } else if (name == "rate") {
        AppUtils::SendHostMessage(MsgCode::MSG_TURN_TO_GP_VIA_HOLVEN);
    } else if (name == "ad_choice") {
        engine::OpenUrl(addresses.adChoices);
    } else if (name == "privacy") {
        engine::OpenUrl(addresses.privacyPolicy);
    } else if (name == "tos") {
        engine::OpenUrl(addresses.termsOfService);
    } else if (name == "close") {
        dialog.Dissmiss();
    } else if (name == "support") {
        SettingsMain::ShowSupportDialog(*dialog.m_GameMain);
    }
}

}  // namespace

void SettingsMain::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_GdprItem", m_GdprItem);
    fields("soundSwitch", soundSwitch);
    fields("musicSwitch", musicSwitch);
    fields("newsSwitch", newsSwitch);
    fields("m_Dot", m_Dot);
}

void SettingsMain::OnCreate() {
    Dialog::OnCreate();
    // Built here and not with the object, because it needs m_GameMain.
    versionUpdateNotify.emplace(*m_GameMain);
}

void SettingsMain::OnShow() {
    const GameData& data = GameData::GetInstance();
    // News counts as closed until the player has made a choice.
    closeNews = data.GetBool(KeyDef::GD_GAME_NEWS_CLOSE, true);
    newsSwitch->Switch(closeNews);
    soundSwitch->Switch(GameMain::GetAudioSwitches().closeSound);
    musicSwitch->Switch(GameMain::GetAudioSwitches().closeMusic);
    m_GdprItem->SetActive(data.GetBool(KeyDef::GD_GDPR_SETTING_SWITCH_ACTIVE));
    Child("news").SetActive(false);
    // Runs after the rows above have been shown or hidden, since the panel takes its height from
    // those that remain.
    FitPanelToRows();
    const auto markUpdate = [this](bool) {
        // Only the result is wanted here, for the dot. The "check" button makes the same call with
        // true as its last argument.
        m_Dot->SetActive(versionUpdateNotify->Try2ShowVersionUpdate(true, {}, false));
    };
    versionUpdateNotify->GetVersionInfo({this, markUpdate});
}

void SettingsMain::FitPanelToRows() {
    Object& content = Child("content");
    // The layout must be rebuilt before Size is read, or the panel would get the size from before
    // the rows changed.
    content.RebuildLayout();
    content.Parent()->SetSize(content.Size());
}

void SettingsMain::OnClick(Object& button) {
    if (!CanClick()) return;
    const std::string& name = button.Name();
    if (name == "close") {
        PopLayer();
    } else if (name == "SoundSwitch") {
        SwitchSound();
    } else if (name == "MusicSwitch") {
        SwitchMusic();
    } else if (name == "NewsSwitch") {
        SwitchNews();
    } else if (name == "GdprSwitch") {
        AppUtils::Upload101WithEntrance(StatCode::WORD_AUTHORIZATION_CLICK);
        GdprController::Instance().ShowGdprCancelAuthorizeDialog(*m_GameMain);
    } else if (name == "rate") {
        AppUtils::SendHostMessage(MsgCode::MSG_TURN_TO_GP_VIA_HOLVEN);
    } else if (name == "about_us") {
        ShowAboutUsDialog(*m_GameMain);
    } else if (name == "follow") {
        AppUtils::openFacebookHomePage();
    } else if (name == "check") {
        AppUtils::Upload103(StatCode::WORD_UPDATE_CHECK);
        versionUpdateNotify->Try2ShowVersionUpdate(true, {}, true);
    }
}

void SettingsMain::SwitchSound() {
    // A reference into GameMain's switches, so the toggle takes effect there as well as in this
    // dialog.
    bool& closeSound = GameMain::GetAudioSwitches().closeSound;
    closeSound = !closeSound;
    // Stops what is already playing. Turning sound back on starts nothing, unlike music, which
    // SwitchMusic starts again.
    if (closeSound) GameMain::StopSound();
    soundSwitch->Switch(closeSound);
    GameData::GetInstance().SetBool(KeyDef::GD_SOUND_CLOSE, closeSound);
}

void SettingsMain::SwitchMusic() {
    bool& closeMusic = GameMain::GetAudioSwitches().closeMusic;
    closeMusic = !closeMusic;
    if (closeMusic) {
        GameMain::StopBgm();
    } else {
        GameMain::PlayBgm(ResourceDef::MUSIC_GAME_BGM);
    }
    musicSwitch->Switch(closeMusic);
    GameData::GetInstance().SetBool(KeyDef::GD_MUSIC_CLOSE, closeMusic);
}

void SettingsMain::SwitchNews() {
    // Without the permission the tap only starts the check, and the switch stays as it was.
    // HandleMessage opens the news later if the permission is reported as granted.
    if (!AppUtils::hasFloatWindowPermission()) return AppUtils::checkFloatWindowPermission();
    SetNewsClosed(!closeNews);
}

// Shared by the player's tap and the permission's arrival, so both update the switch, the saved
// flag, the host and the statistics alike.
void SettingsMain::SetNewsClosed(bool closed) {
    closeNews = closed;
    newsSwitch->Switch(closed);
    GameData::GetInstance().SetBool(KeyDef::GD_GAME_NEWS_CLOSE, closed);
    // The host is told the opposite sense: closing sends 0 and opening sends 1. The statistic
    // below uses "2" for closed and "1" for open.
    AppUtils::SendHostMessage(MsgCode::MSG_CHANGE_GAME_NEWS_STATE, !closed);
    AppUtils::Upload103(StatCode::WORD_ADNEWS_SWITCH, "", closed ? "2" : "1");
}

bool SettingsMain::HandleMessage(const Message& msg) {
    // The message also has to carry the granted mark; other coin updates change nothing in this
    // dialog.
    if (msg.what == MsgCode::MSG_UPDATE_COIN && msg.arg2 == kPermissionGranted) {
        InfoFlowController::PayNewsReward(msg, nullptr);
        SetNewsClosed(false);
    }
    // Reports every message as handled, whether or not it was acted on.
    return true;
}

Dialog* SettingsMain::ShowAboutUsDialog(GameMain& gameMain) {
    const TemplatePtr about = LoadDialog("AboutUsDialog");
    // Written into the template before the layer is made from it, so a newly built dialog already
    // has the version.
    SceneUtil::SetText(about->Root().Descendant("version"),
                       fmt::format("V{} ({})", AppUtils::GetVersionName(), AppUtils::GetVersionCode()));
    auto* dialog = gameMain.AddOrRaiseLayer(about).GetObject().TryGet<Dialog>();
    // The listener is a free function, so the about dialog does not depend on a SettingsMain being
    // open.
    if (dialog) dialog->listener = {dialog, OnAboutUsClick};
    return dialog;
}

void SettingsMain::ShowSupportDialog(GameMain& gameMain) {
    gameMain.AddOrRaiseLayer(LoadDialog("SupportDialog"));
}

}  // namespace lexivo
