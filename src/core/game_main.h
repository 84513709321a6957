// The scene's root controller and its layer stack. It starts the game, owns the sound channels, hands the back key to
// the current layer, starts levels, and receives the host's messages to the game as a whole.
#pragma once

#include "core/layer_manager.h"
#include "core/server_time.h"

namespace engine {
class AudioSource;
}

namespace lexivo {

class AdManager;
class VersionUpdateNotify;
struct MiddleLevelConfig;

class GameMain : public LayerManager {
public:
    // The device models that have layouts of their own.
    struct Device {
        bool isIpad = false;
        bool isIphone = false;
        bool isIphoneX = false;
    };
    // The settings' two switches; true is off.
    struct AudioSwitches {
        bool closeMusic = false;
        bool closeSound = false;
    };

    // Where a level was started from, for the statistics.
    static constexpr int kFromHome = 1;
    static constexpr int kFromChapter = 2;
    static constexpr int kFromNextLevel = 3;
    static constexpr int kFromDailyChallenge = 4;

    Ref<AdManager> m_AdManager;
    // A newer version of the game has been announced.
    bool needUpdate = false;
    // False when the announcement differs from the one that an earlier run saw.
    bool isNetNewest = true;

    // Whether a way into the settings deserves a red dot. Its key says that the player has taken it before.
    bool IsUpdateUnseen(std::string_view seenKey) const;

    // Null only until the scene's controller is created.
    static Ref<GameMain>& Instance() { return engine::Global<Ref<GameMain>>(); }
    static Device& GetDevice() { return engine::Global<Device>(); }
    static AudioSwitches& GetAudioSwitches() { return engine::Global<AudioSwitches>(); }

    // Keeps playing when this music is on already.
    static void PlayBgm(std::string_view name);
    static void StopBgm();
    // A new sound cuts off the previous one on its channel; there are two, so that two effects can overlap.
    static void PlaySound(std::string_view name);
    static void StopSound();
    static void PlayOtherSound(std::string_view name);
    static void PlayOtherSound(engine::AudioClipPtr clip);

    // False for an id beyond the catalogue, which shows that more levels are to come.
    bool PlayLevel(int levelId, bool animate, int entrance);
    void PlayLevel(int topLevelIndex, int middleLevelIndex, int levelIndex, bool animate, int entrance);
    // After a chapter's last level, the player goes on by way of the landmark list.
    void PlayNextLevel(bool isChapterLastLevel);
    // `level` is a position in the chapter. True for a first completion.
    bool OnCompleteLevel(const MiddleLevelConfig& middleLevelConfig, int level);

    // The host's entry points.
    void HandleAppMessage(const std::string& text);
    void HandleAppleMessage(const std::string& text);
    void OnGetPromotionalGiftConfig(const std::string& text);
    void ShowStartGameFullScreenAgain();

    // At once if the advert has loaded, and otherwise when it has.
    void ShowStartGameFullScreen();
    void OnAdUpdate(int videoState, int bannerState, int bannerSize);
    // The height is in screen pixels.
    void OnBannerShow(int heightInScreenPixel);

    void Bind(Fields& fields) override;
    void Expose(Methods& methods) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnServerTime(bool success);
    void Preload();
    void SetUpAudio();
    void ReportGameBegin();
    void CheckVersion();
    void OnVersionChecked(bool success);
    void ScheduleSplashEnd();
    void HideSplashImage();
    void ShowSubscriptionDialog();
    void FitScreen();
    void MigrateSignIn();
    void TellOfDamagedSave();
    void ShowUnopenedPage(const std::string& url);

    void OnHostResume(int64_t resumeTime);
    void OnOverlayPermission(int granted);
    void OnConsentChecked(int result);
    void HandleGoldenFinger(int arg1, const std::string& extra);

    Ref<engine::AudioSource> m_BgmAudioSource;
    Ref<engine::AudioSource> m_SoundAudioSource;
    Ref<engine::AudioSource> m_OtherAudioSource;
    // Lays the screens out as if there were a banner.
    bool m_TestBannerLayout = false;

    ServerTimeNotify m_ServerTime;
    std::shared_ptr<VersionUpdateNotify> m_VersionNotify;
    // The host's clock, in milliseconds.
    int64_t mPauseTime = 0;
    Vec2 m_FittedScreenSize{0};
    int m_BannerPixels = 0;
};

}  // namespace lexivo
