// The splash screen, the advert that follows it, and room for the banner.
#include "core/prelude.h"
#include "store/ad_manager.h"
#include "store/billing_manager.h"

namespace lexivo {
namespace {

constexpr float kSplashSeconds = 4.25f;
// Gives the start-game advert time to load.
constexpr float kLongSplashSeconds = 7.25f;
constexpr int kLeastBannerPixels = 100;
constexpr char kStartUpEntrance[] = "1";

}  // namespace

void GameMain::ScheduleSplashEnd() {
    const float restSeconds = AdManager::Shared().isStartGameFullScreenReady ? kSplashSeconds : kLongSplashSeconds;
    AppUtils::ReadyToHideSplashScreen(restSeconds);
    CallLater(restSeconds, [this] { HideSplashImage(); });
}

void GameMain::HideSplashImage() {
    AppUtils::HideSplashScreen();
    if (AppUtils::IsCheckTos()) ShowSubscriptionDialog();
}

void GameMain::ShowSubscriptionDialog() {
    if (BillingManager::IsInSubsciption()) return BillingManager::CheckSubsReward(*this);
    ShowStartGameFullScreen();
}

void GameMain::ShowStartGameFullScreen() {
    if (!BillingManager::isRemovedAd()) AppUtils::Upload103(StatCode::TRIGGER_FUL_SHOW, "", kStartUpEntrance);
    AdManager::State& adverts = AdManager::Shared();
    if (std::exchange(adverts.isStartGameFullScreenReady, false)) {
        AdManager::ShowFullScreenAd(AdManager::AD_START_GAME_FULL_SCREEN);
    } else {
        adverts.shouldShowFullScreen = true;
    }
}

void GameMain::ShowStartGameFullScreenAgain() {
    if (!AdManager::Shared().isEnterGame) AdManager::ShowFullScreenAd(AdManager::AD_START_GAME_FULL_SCREEN);
}

void GameMain::OnAdUpdate(int /*videoState*/, int bannerState, int bannerSize) {
    if (bannerState == AdManager::BANNER_STATE_SHOW) OnBannerShow(std::max(bannerSize, kLeastBannerPixels));
    if (bannerState == AdManager::BANNER_STATE_CLOSE) OnBannerShow(0);
}

void GameMain::OnBannerShow(int heightInScreenPixel) {
    // Keeps a height that comes out a rounding error below a whole number from losing a unit.
    constexpr float kTolerance = 0.01f;
    m_BannerPixels = heightInScreenPixel;
    const auto localY = [this](int pixels) { return engine::GetScreen().ToLocal(*m_Container, {0, pixels}).y; };
    SetBannerHeightInLocal(static_cast<int>(std::abs(localY(heightInScreenPixel) - localY(0)) + kTolerance));
}

}  // namespace lexivo
