// Asks the host for the banner, the full-screen adverts and the rewarded videos, and passes what the host reports of
// them on to the screens. A video's reward is for the screen that asked to grant:
//
//     AdManager::AddADUpdateListener({this, &Screen::OnADUpdate});
//     AdManager::Instance()->WatchVideo(AdManager::VIDEO_ENTRANCE_EXTRAWORD, levelId);
//     if (AdManager::IsVideoFinished(rewardVideoState, AdManager::VIDEO_ENTRANCE_EXTRAWORD)) ...  // in OnADUpdate
#pragma once

#include "core/common.h"

namespace lexivo {

class AwingChestController;
class GameMain;
class GeneralDialog;

class AdManager : public Component {
public:
    // The host's advert modules.
    static constexpr int AD_GAME_BOTTOM_BANNER = 7562;
    static constexpr int AD_LEVEL_OVER_FULLSCREEN = 7563;
    static constexpr int AD_QUIT_GAME_FULL_SCREEN = 7788;
    static constexpr int AD_BACK_GAME_FULL_SCREEN = 7789;
    static constexpr int AD_LEVEL_START_FULL_SCREEN = 7790;
    static constexpr int AD_START_GAME_FULL_SCREEN = 7849;

    // Until this level is unlocked, only the start-game advert and videos are shown.
    static constexpr int SHOW_FULLSCREEN_SINCE_LEVEL_INDEX = 4;

    // Who has asked for a video.
    static constexpr int VIDEO_ENTRANCE_SHOP = 1;
    static constexpr int VIDEO_ENTRANCE_CROSSWORD_AWING_CHEST = 2;
    static constexpr int VIDEO_ENTRANCE_CROSSWARD_COMPLETE_BONUS = 3;
    static constexpr int VIDEO_ENTRANCE_MATRIXMODE_AWING_CHEST = 4;
    static constexpr int VIDEO_ENTRANCE_MINIWIDOW_REWARD = 5;
    static constexpr int VIDEO_ENTRANCE_LOGIN_REWARD = 6;
    static constexpr int VIDEO_ENTRANCE_EXTRAWORD = 7;
    static constexpr int VIDEO_ENTRANCE_UPDATE_REWARD = 8;
    static constexpr int VIDEO_ENTRANCE_FORTELLO = 9;

    static constexpr int REWARD_VIDEO_STATE_READY = 0;
    static constexpr int REWARD_VIDEO_STATE_FINISH = 1;
    static constexpr int BANNER_STATE_SHOW = 0;
    static constexpr int BANNER_STATE_CLOSE = 1;

    // The video's state, the banner's state and its height in screen pixels; each is -1 when the event is not about it.
    using OnADUpdateMethod = Callback<int, int, int>;

    struct State {
        Listeners<int, int, int> mADUpdateListeners;
        bool RewardVedioReady = false;
        bool bannerClose = false;
        // Loaded, and not yet shown.
        bool bannerReady = false;
        // The subscription offer clears this for as long as it is shown.
        bool canShowBanner = true;
        // The shop makes no room for the banner, so none shows while it is open, not even one that loads meanwhile.
        bool shopIsOpen = false;
        bool isQuitGameFullScreenReady = false;
        bool isStartGameFullScreenReady = false;
        // The start-game advert was wanted before it had loaded.
        bool shouldShowFullScreen = false;
        // The player has pressed something on the home screen.
        bool isEnterGame = false;
        // Those of the last WatchVideo.
        int videoEntrance = 0;
        int videoLevelId = 0;
    };

    static Ref<AdManager>& Instance() { return engine::Global<Ref<AdManager>>(); }
    static State& Shared() { return engine::Global<State>(); }

    // A listener also leaves when its owner is destroyed.
    static void AddADUpdateListener(OnADUpdateMethod deleg) { Shared().mADUpdateListeners.Add(std::move(deleg)); }
    static void RemoveADUpdateListener(const engine::Referable* owner) { Shared().mADUpdateListeners.Remove(owner); }
    // Whether a listener's event is the end of a video that this entrance asked for.
    static bool IsVideoFinished(int rewardVideoState, int entrance) {
        return rewardVideoState == REWARD_VIDEO_STATE_FINISH && Shared().videoEntrance == entrance;
    }

    static void LoadBanner();
    static void ShowBanner();
    static void hideBanner();
    static int getBannerState() { return Shared().bannerClose ? BANNER_STATE_CLOSE : BANNER_STATE_SHOW; }

    static void ShowFullScreenAd(int moduleId);
    static bool canShowQuitGameFullScreen();

    static bool isRewardVedioReady() { return Shared().RewardVedioReady; }
    // Has the host report anew whether it has a video.
    static void CheckVideo();
    static void ShowRewardVedio(int entrance, int levelId);
    // True when the video starts at once. Otherwise a dialog waits for one, and the chest, if there is one, is removed
    // when the video starts or resumed when the player gives up.
    bool WatchVideo(int entrance, int currentLevelId, AwingChestController* controler = nullptr);
    // Offers a video for coins.
    void showWatchVideoDialog(int entrance, int currentLevelId);

    // The host's entry point.
    void HandleMessage(const std::string& msgString);

    void Bind(Fields& fields) override;
    void Expose(Methods& methods) override;

protected:
    void OnCreate() override;

private:
    void StartLoadAd();
    // The adverts that are not needed at once.
    void LoadFullScreenAdDelay();
    void showWatchVideoLoadingDialog(AwingChestController* controler);
    // Gives back the chest that was waiting, if any.
    Ref<AwingChestController> StopWaitingForVideo();
    void OnVideoReady();

    Ref<GameMain> m_GameMain;
    Ref<GeneralDialog> rewardVideoLoadingialog;
    Ref<AwingChestController> awingChestControler;
};

}  // namespace lexivo
