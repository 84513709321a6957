// The badge on the home and play screens that takes turns among the gift pack, the growth gift and the subscription,
// and the dialogs that it opens. A screen includes the template UIRes/Gift/GiftEntrance.
#pragma once

#include "core/dialog.h"
#include "promo/gift_util.h"

namespace lexivo {

class GiftEntranceController : public OnGiftEntranceUpdateListener {
public:
    using OnPromotionalGiftDialogClose = Callback<>;
    using OnPromotionalGiftDialogNotShow = Callback<>;

    // Both lists are shared by all entrances.
    static void AddPromotionalDialogCloseListener(OnPromotionalGiftDialogClose callback);
    static void RemovePromotionalDialogCloseListener(const engine::Referable* owner);
    static void AddOnNotNeedShowPromotionalGiftDialogListener(OnPromotionalGiftDialogNotShow callback);

    // Shows the badge. A second later the gift pack's dialog opens, or the listeners hear that it does not.
    void OnShow();
    void OnClick(Object& button);

    void ShowPromotionalGiftDialog();
    void HidePromotionalGiftDialog();
    void ShowGrowthGiftDialog();
    void HideGroewthGiftDialog();

    // 1 to 3, or -1 when no growth gift is on offer.
    static int GetCurrentShowGrowthLv();
    static std::string GetGrowthGiftTimeText(bool isdialog, int index = GetCurrentShowGrowthLv());

    bool CheckUpdateGiftEntranceInterval(DateTime time) const override;
    void OnUpdateGiftEntrance(bool next) override { UpdateEntrance(kSameIndex, next); }
    void OnUpdateTimeText() override;
    void OnPromotionalGiftUpdate(int timeState);
    void OnPurchaseUpdate(bool removeAd, int addCoin, int skuIndex, bool userBuy);

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { WatchBackKey(); }
    void OnDisable() override { AbandonChange(); }

private:
    static constexpr int kSameIndex = -1;

    TemplatePtr GetEntranceTemplate(int kind);
    void UpdateEntranceImmediately(int index);
    void UpdateEntrance(int startIndex, bool next);
    bool UpdateEntranceTemplate();
    Routine ChangeEntranceRoutine();
    void AbandonChange();
    void NoteChange();
    void PlaceBadge();
    void RemoveBadge();
    bool WithdrawStaleBadge();
    void UpdateEntranceTimeText();

    static void ActiveShowPromotionalDialog();
    static void WatchBackKey();

    Ref<Object> m_Entrance;
    Ref<Animator> m_EntranceAnimator;
    float m_EntranceChangeInterval = GiftUtil::CHANGE_ENTRANCE_INTERVAL_TIME;
    TemplatePtr m_GrowthDialogTemplate;
    std::vector<TemplatePtr> m_GrowthEntranceTemplates;
    TemplatePtr m_SubsEntranceTemplate;

    TemplatePtr m_PromotionalGiftEntranceTemplate;
    // The kind of badge that is shown or on its way in, and the kind of mLastEntranceObject.
    int mCurGiftId = GiftUtil::ENTRANCE_INDEX_NONE;
    int m_PlacedKind = GiftUtil::ENTRANCE_INDEX_NONE;
    int mEntranceIndexToChange = 0;
    Ref<Object> mLastEntranceObject;
    // Pending while one badge gives way to the next.
    Job m_Change;
    DateTime mLastUpdateEntranceTime;
};

}  // namespace lexivo
