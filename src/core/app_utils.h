// The game's only way of calling its host application. A question is answered at once, with its type's default when
// there is no host. Whatever has no answer reaches the host after this frame's changes have been saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/msg_code.h"
#include "core/stat_code.h"

namespace lexivo::AppUtils {

enum class DeviceType { ANDROID, IPHONE, IPAD, IPHONEX, EDITOR, IOS };

inline DeviceType GetDeviceType() {
    return DeviceType::ANDROID;
}

// Decided once per run.
bool HasAndroidHost();

// Messages, by MsgCode. Each says whether there was a host to take it.
bool SendHostMessage(int what, int arg1 = 0, int arg2 = 0);
bool SendHostMessage(int what, int arg1, int arg2, const std::string& extra);
bool PostHostMessage(int what, int arg1, int arg2, int64_t delay);
bool PostHostMessage(int what, int arg1, int arg2, const std::string& extra, int64_t delay);
void PlayVideo(const std::string& fileName);

// Statistics, by StatCode.
void Upload101(const std::string& code, const std::string& object, const std::string& entrance,
               const std::string& tabId, bool success = true);
void Upload101(const std::string& code, const std::string& object = "", const std::string& entrance = "", int tabId = 0,
               bool success = true);
void Upload101WithEntrance(const std::string& code, const std::string& object = "", const std::string& entrance = "");
void Upload101WithTab(const std::string& code, const std::string& object = "", int tabId = 0);
void Upload101WithTab(const std::string& code, int tabId);
void Upload103(const std::string& code, const std::string& object = "", const std::string& entrance = "",
               int tabId = 0);

// Start-up.
void ReadyToHideSplashScreen(float restSeconds);
void HideSplashScreen();
bool IsCheckTos();  // true without a host
std::string GetInternalStorage();

// The application and the device.
bool IsGoldernFingerEnabled();  // whether developer commands are allowed
void SetSharedPreferencesLong(const std::string& key, int64_t value);
int64_t CurrentTimeMillis();
std::string GetIntentEnterSceneName();
bool HasMarket();
bool HasNetwork();
std::string GetVersionName();
int GetVersionCode();
std::string GetLang();
std::string GetCountry();
std::string GetAndroidID();
std::string GetTimeZone();
bool isAfterVersionM();                       // Android 6 or later
std::string Decrypt(const std::string& str);  // deciphers the time server's reply

// Promotions.
void GetPromotionalGiftConfig(const std::string& configName);  // answered later, to the main controller
void UACTrackEvent(const std::string& eventName);
bool hasFloatWindowPermission();
void checkFloatWindowPermission();  // answered by MSG_GOT_ALERT_WINDOW_PERMISSION
void openFacebookHomePage();
bool canShowInfoFlowEntrance();
bool isFromBuyChannel();  // whether the install came through a paid channel

// The prize slot.
bool IsFortelloOpen();
bool IsFortelloReady();
bool IsFortelloSlotReady();
bool ShowFortelloSlot();  // whether it was shown
void ShowFortelloDetail();
float GetFortelloCash();
int GetFortelloPoint();

// A/B flags.
bool isShowInfoFlowDialog();
bool isShowFortello();
bool showSubscriptionEveryTime();
bool ShowLevelChapterOnFirst();
bool ShowNewSubscriptionStyle();
std::vector<int64_t> GetSubscriptionFakeCountAbtest();

// The host keeps no log of the game's.
inline void ShowLog(const std::string& /*log*/) {}

}  // namespace lexivo::AppUtils
