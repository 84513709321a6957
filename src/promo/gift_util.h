// The clock and the bookkeeper of the gift entrances: it starts the growth gifts' two days, tells the entrances when to
// show their next badge, and passes requests for the gift dialogs on to the first entrance.
#pragma once

#include <array>

#include "core/common.h"
#include "core/scene_singleton.h"

namespace lexivo {

class GiftEntranceController;

class OnGiftEntranceUpdateListener : public Component {
public:
    // Whether the badge has been up for long enough.
    virtual bool CheckUpdateGiftEntranceInterval(DateTime time) const = 0;
    // Without `next`, the present place in the order is tried first.
    virtual void OnUpdateGiftEntrance(bool next) = 0;
    virtual void OnUpdateTimeText() = 0;
};

class GiftUtil : public SceneSingleton<GiftUtil> {
public:
    static constexpr char NAME_OBJ[] = "GiftUtil";

    // The kinds of badge. That of a growth gift is its level.
    static constexpr int ENTRANCE_INDEX_NONE = -1;
    static constexpr int ENTRANCE_INDEX_PROMOTIONAL = 0;
    static constexpr int ENTRANCE_INDEX_GROWTH_1 = 1;
    static constexpr int ENTRANCE_INDEX_GROWTH_2 = 2;
    static constexpr int ENTRANCE_INDEX_GROWTH_3 = 3;
    static constexpr int ENTRANCE_INDEX_SUBS = 4;
    // The growth gift's place in the order.
    static constexpr int kGrowthSlot = 1;

    static constexpr int GROWTH_GIFT_LV1_START_LEVEL_ID = 14;
    static constexpr int GROWTH_GIFT_LV2_START_LEVEL_ID = 23;
    static constexpr int GROWTH_GIFT_LV3_START_LEVEL_ID = 36;
    static constexpr int SUBSCRIPTION_MIN_LEVEL_ID = 3;
    // In seconds.
    static constexpr int CHANGE_ENTRANCE_INTERVAL_TIME = 15;
    static constexpr int CHANGE_TIME_TEXT_INTERVAL_TIME = 60;

    std::array<int, 3> GIFT_ENTRANCE_ORDER_LIST{ENTRANCE_INDEX_PROMOTIONAL, ENTRANCE_INDEX_NONE, ENTRANCE_INDEX_SUBS};
    // The place in that order of the badge that was shown last, on whichever screen.
    int mNowEntranceIndex = 0;

    // A controller given here takes the requests for dialogs, unless one does already.
    static GiftUtil& getInstance(GiftEntranceController* controller = nullptr);

    // A listener also leaves when it is destroyed.
    void AddGiftListener(OnGiftEntranceUpdateListener& listener);
    void RemoveGiftListener(const OnGiftEntranceUpdateListener& listener);

    // A level has been started.
    void CheckGrowthGift(int levelId);
    void SetGrowthGiftId(int level) { GIFT_ENTRANCE_ORDER_LIST[kGrowthSlot] = level; }
    void OnDialogClose();

    // Without a controller these do nothing.
    void ShowPromotionalGiftDialog();
    void HidePromotionalGiftDialog();
    void ShowGrowthGiftDialog();
    void HideGrowthGiftDialog();
    // Empty when the growth gift of that level, 1 to 3, is not on offer.
    std::string GetGrowthGiftTimeText(bool isdialog, int index) const;

private:
    void OnStart() override;
    Routine Rotate();
    template <class Tell>
    void TellListeners(Tell tell) const;

    std::vector<Ref<OnGiftEntranceUpdateListener>> mGiftEntranceChangeListeners;
    Ref<GiftEntranceController> mGiftEntranceController;
};

}  // namespace lexivo
