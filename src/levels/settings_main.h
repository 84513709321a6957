// The settings dialog: the switches for sound, music and the news feed, and the ways to the store's page, the version
// check, the player's data and the about dialog.
#pragma once

#include <optional>

#include "core/dialog.h"
#include "promo/version_update_notify.h"

namespace lexivo {

class SimpleSwitch;

class SettingsMain : public Dialog {
public:
    // Null when the template's layer is not a dialog.
    static Dialog* ShowAboutUsDialog(GameMain& gameMain);
    // The dialog for redeem codes.
    static void ShowSupportDialog(GameMain& gameMain);

    void OnShow() override;
    void OnClick(Object& button) override;
    bool HandleMessage(const Message& msg) override;
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void FitPanelToRows();
    void SwitchSound();
    void SwitchMusic();
    void SwitchNews();
    void SetNewsClosed(bool closed);

    Ref<Object> m_GdprItem;
    Ref<SimpleSwitch> soundSwitch;
    Ref<SimpleSwitch> musicSwitch;
    Ref<SimpleSwitch> newsSwitch;
    // On the version check.
    Ref<Object> m_Dot;

    bool closeNews = true;
    std::optional<VersionUpdateNotify> versionUpdateNotify;
};

}  // namespace lexivo
