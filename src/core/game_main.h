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

    Ref<AdManager> m_AdManager;
    // A newer version of the game has been announced.
    bool needUpdate = false;

    // Null only until the scene's controller is created.
    static Ref<GameMain>& Instance() { return engine::Global<Ref<GameMain>>(); }
    static Device& GetDevice() { return engine::Global<Device>(); }
    static AudioSwitches& GetAudioSwitches() { return engine::Global<AudioSwitches>(); }

    // Keeps playing when this music is on already.
    static void PlayBgm(std::string_view name);
    static void StopBgm();
    // A new sound cuts off the previous one on its channel; there are two, so that two effects can overlap.
    static void PlaySound(std::string_view name);
    static void PlayOtherSound(std::string_view name);
    static void PlayOtherSound(engine::AudioClipPtr clip);

    // The host's entry points.
    void HandleAppMessage(const std::string& text);
    void HandleAppleMessage(const std::string& text);

    // The height is in screen pixels.
    void OnBannerShow(int heightInScreenPixel);

    void Bind(Fields& fields) override;
    void Expose(Methods& methods) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Preload();
    void SetUpAudio();
    void ReportGameBegin();
    void ScheduleSplashEnd();
    void HideSplashImage();
    void FitScreen();
    void MigrateSignIn();
    void TellOfDamagedSave();

    void OnHostResume(int64_t resumeTime);
    void HandleGoldenFinger(int arg1, const std::string& extra);

    Ref<engine::AudioSource> m_BgmAudioSource;
    Ref<engine::AudioSource> m_SoundAudioSource;
    Ref<engine::AudioSource> m_OtherAudioSource;
    // Lays the screens out as if there were a banner.
    bool m_TestBannerLayout = false;

    ServerTimeNotify m_ServerTime;
    // The host's clock, in milliseconds.
    int64_t mPauseTime = 0;
    Vec2 m_FittedScreenSize{0};
    int m_BannerPixels = 0;
};

}  // namespace lexivo
