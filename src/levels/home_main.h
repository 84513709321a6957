// The home screen: the first layer of the game and the way to all the others. When it starts it leads through the
// start-up dialogs, each of which hands on to the next when it closes or has nothing to show.
#pragma once

#include <optional>

#include "core/dialog.h"
#include "promo/version_update_notify.h"

namespace lexivo {

class FortelloEntrance;
class GiftEntranceController;

class HomeMain : public LayerMain {
public:
    struct Statics {
        // The start-up chain has opened the sign-in dialog in this run.
        bool mHasShowLoginRewardDialog = false;
    };

    static Statics& Shared() { return engine::Global<Statics>(); }
    // Whether today's sign-in reward has been taken.
    static bool CheckGetLoginReward();

    void OnShow() override;
    void OnTranslucentShow() override { UpdateCoins(); }
    void OnAppResume(float pauseDuration) override;
    void OnClick(Object& button) override;
    bool HandleMessage(const Message& msg) override;
    void OnBackPressed() override;
    bool OnBannerChange(int bannerHeight) override;

    void Bind(Fields& fields) override;
    void Expose(Methods& methods) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // The screen and its buttons.
    void HandleHostMessage(const std::string& msgString);
    void UpdateCoins();
    void UpdateRedDot();
    void UpdateDailyChallenge();
    void ShowToday();
    void Play();
    void OpenDailyChallenge();
    void OpenGameNews();
    void OpenSettings();
    void OpenFortello();
    void CountDeveloperTap(Dialog& quitDialog);
    void OnADUpdate(int rewardVideoState, int bannerState, int bannerSize);
    void OnPurchaseUpdate(bool removeAd, int addCoin, int skuIndex, bool userBuy);

    // The start-up chain, in its order.
    void ExecuteStartAction();
    void ShowPromotion();
    void OnPromotionalGiftDialogClose();
    void OnPromotionalGiftDialogNotShow();
    void ShowInfoDialog();
    void OnInfoClose();
    void ShowSuperGuide();

    // The tournament's entrance and title.
    void RebuildEventEntrance();
    void ShowEventTitle(const std::string& bundleFile);
    void UpdateEventText();
    void UpdateEntranceTimer();
    void SetEventDot(bool visible);
    void SettleEndedEvent();
    void OpenEvent();

    Ref<GiftEntranceController> m_GiftEntrance;
    Ref<FortelloEntrance> m_FortelloEntrance;
    Ref<Text> m_CoinText;
    Ref<Object> m_EventButton;
    TemplatePtr eventDefaultEntrance;
    Ref<Object> newLevelMark;

    std::optional<VersionUpdateNotify> versionUpdateNotify;
    Ref<Dialog> m_GuideEventUnlockDialog;
    int mExitDialogContentClickCount = 0;
    // The settings' red dot was cleared in this run.
    bool dot = false;
    bool isBackFromInfoFlow = false;
    bool isFirstShow = true;
    bool isShowEventReddot = true;
    bool mHasShowGuideDailyChallenge = false;
    bool m_ListensToGifts = false;
};

}  // namespace lexivo
