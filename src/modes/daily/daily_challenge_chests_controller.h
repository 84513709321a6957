// The star bar of the daily challenge. Each day won is a star; three chests of coins open along a cycle of nine.
#pragma once

#include <array>

#include "core/common.h"

namespace lexivo {

class MaskProgressBar;

class DailyChallengeChestsController : public Component {
public:
    static int StarsNumToProgress(int stars);

    void OnShow(int starsNum);
    void AddStars(int starsAdd);
    // In percent; the bar climbs there and opens the chests on its way.
    void SetProgress(int toProgress);
    bool IsCoinAnimPlaying() const { return mCoinAnimPlaying; }

    void Bind(Fields& fields) override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    struct Chest {
        Ref<Object> object;
        SpritePtr open;
        SpritePtr close;
    };

    Routine SetProgressWithAnim();
    void RewindBar();
    bool StepBar();
    void ChechChests(int progress);
    void PayOwed(int coins);
    Routine PlayOpenChestAnim(Ref<Object> chest);
    Routine PlayCoinAnim(Ref<Object> chest);

    Ref<MaskProgressBar> m_MaskProgressBar;
    std::array<Chest, 3> m_Chests;
    TemplatePtr m_AwingCoin;
    Ref<Text> m_CoinText;
    Ref<Object> m_CoinIcon;

    // Where the bar is on its way to.
    std::optional<int> m_ToProgress;
    // Those of an opened chest that have not yet set out.
    int m_WaitingCoins = 0;
    bool mCoinAnimPlaying = false;
};

}  // namespace lexivo
