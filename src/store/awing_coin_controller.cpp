#include "store/awing_coin_controller.h"

namespace lexivo {
namespace {

constexpr int kHighestSamplingRate = 60;
constexpr int kExtraSamples = 10;
constexpr int kSamplesLeftOnArrival = 15;
constexpr double kRemovalDelay = 0.7;

}  // namespace

void AwingCoinController::Bind(Fields& fields) {
    fields("m_Animator", m_Animator);
}

void AwingCoinController::initBezier(int samplingRate) {
    const Vec2 start = mStartTransform->WorldPosition();
    const Vec2 end = mEndTransform->WorldPosition();
    gameOjbet_tran = {start, Vec2((start.x + end.x) / 2, end.y), end};
    Init(std::min(samplingRate, kHighestSamplingRate) + kExtraSamples);
}

void AwingCoinController::Init(int n) {
    using engine::Lerp;
    const auto& [origin, bend, terminus] = gameOjbet_tran;
    point.clear();
    for (int i = 0; i < n; ++i) {
        const float t = engine::Clamp01(static_cast<float>(i) / (static_cast<float>(n) * 0.5f));
        point.push_back(Lerp(Lerp(origin, bend, t), Lerp(bend, terminus, t), t));
    }
}

void AwingCoinController::OnUpdate() {
    const int samples = static_cast<int>(point.size());
    if (mCount >= samples) {
        SetEnabled(false);
        CallLater(kRemovalDelay, [this] { Remove(); });
        return;
    }
    // The count moves on first, so that a listener that throws is not told again. A flight too short to leave the
    // usual samples after the arrival arrives at its first step, since the count begins at 1 and a coin that never
    // arrived would keep its dialog open.
    const bool arrives = mCount == std::max(samples - kSamplesLeftOnArrival, 1);
    GetObject().SetLocalPosition(point[mCount++]);
    if (!arrives) return;
    m_Animator->SetTrigger("hide");
    // A coin that the cap has kept from the balance makes no sound.
    const bool paid = mValue <= 0 || CoinUtil::LandCoin(std::exchange(mValue, 0));
    mReachListener(isFirstAwingCoin && paid, mCurrentLayer, isLastAwingCoin);
}

void AwingCoinController::Remove() {
    mReachListener = nullptr;
    GetObject().Destroy();
}

}  // namespace lexivo
