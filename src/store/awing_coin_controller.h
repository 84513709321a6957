// A coin that flies along a curve from a reward to the coin counter, one sample of the curve a frame. It tells its
// listener when it has arrived, fades, and removes itself. What it carries is credited as it arrives, whoever listens.
// It is a top-level object, so it moves in world units.
#pragma once

#include "core/coin_util.h"

namespace lexivo {

class AwingCoinController : public Component {
public:
    // The screens that receive coins. Each acts only on its own number.
    static constexpr int AWING_COIN_LAYER_CROSSWORDMAIN = 0;
    static constexpr int AWING_COIN_LAYER_COMPLETEMAIN = 1;
    static constexpr int AWING_COIN_LAYER_HOME = 2;
    static constexpr int AWING_COIN_LAYER_DAILY_CHALLENGE = 3;
    static constexpr int AWING_COIN_LAYER_TOPLEVELSMAIN = 4;
    static constexpr int AWING_COIN_LAYER_MIDLEVELSMAIN = 5;
    static constexpr int AWING_COIN_LAYER_MATRIXMODEMAIN = 6;
    static constexpr int AWING_COIN_LAYER_SIGN_IN_DIALOG = 7;
    static constexpr int AWING_COIN_LAYER_REWARD_COINS_DIALOG = 8;
    static constexpr int AWING_COIN_LAYER_SHOP = 9;
    static constexpr int AWING_COIN_LAYER_PIGGY_BANK_COMPLETE_DIALOG = 10;
    static constexpr int AWING_COIN_LAYER_EXTRAWORD_DIALOG = 11;
    static constexpr int AWING_COIN_LAYER_UPDATE_REWARD_DIALOG = 12;

    using OnAwingCoinReach = lexivo::OnAwingCoinReach;

    void setoOrigin(const Object& origin) { mStartTransform = origin; }
    void setTerminus(const Object& terminus) { mEndTransform = terminus; }
    void setCurrentLayer(int currentLayer) { mCurrentLayer = currentLayer; }
    void setFirstAwingCoin(bool first) { isFirstAwingCoin = first; }
    void setLastAwingCoin(bool last) { isLastAwingCoin = last; }
    void setAwingCoinReachListener(OnAwingCoinReach listener) { mReachListener = std::move(listener); }
    // The coins that it carries, owed to the player until it lands.
    void setValue(int value) { mValue = value; }

    // Builds the path, once origin and terminus are set. A higher rate is a slower flight.
    void initBezier(int samplingRate);
    // Samples the curve into n points, of which the second half rest on the terminus.
    void Init(int n);

    void Bind(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    void Remove();

    Ref<Animator> m_Animator;
    // Origin, bend and terminus.
    std::array<Vec2, 3> gameOjbet_tran{};
    std::vector<Vec2> point;
    OnAwingCoinReach mReachListener;
    Ref<const Object> mStartTransform;
    Ref<const Object> mEndTransform;
    int mCount = 1;
    int mCurrentLayer = 0;
    int mValue = 0;
    bool isFirstAwingCoin = false;
    bool isLastAwingCoin = false;
};

}  // namespace lexivo
