/*
 * Puts the game's calls to its host into the form that the bridge takes: a class name, a method
 * name and a list of arguments. Ask returns an answer of the type its caller names, while Tell
 * sends a call that has none. TellIfPresent first consults the probe of the host, whose result
 * HostPresence keeps, and reports whether there was a host. Method names are plain strings that
 * the compiler cannot check, so a change to one has to be matched by the host.
 */
#include "core/app_utils.h"

#include "engine/platform/bridge.h"
#include "engine/services.h"

namespace lexivo::AppUtils {
namespace {

using Arguments = std::vector<engine::HostValue>;

// Carries no data and only fills the first place among the arguments. Leaving it out would shift
// those behind it, as in Decrypt, where the text comes second.
constexpr std::monostate kActivity;
constexpr char kUploader[] = "com.marlix.statistics.StatisticsUploader";
constexpr char kGiftConfig[] = "com.marlix.promotional.PromotionalGiftConfig";
constexpr char kTracker[] = "com.marlix.uac.UACTracker";
constexpr char kAbTest[] = "com.marlix.outside.AbtestSdk";

// Goes to the host itself, not through the bridge's Ask. The answer's value does not matter: a
// host that throws at the question counts as absent.
bool ProbeHost() {
    engine::Host* host = engine::GetBridge().GetHost();
    if (!host) return false;
    try {
        host->OnCall({.method = "isHost"});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Building the object runs the probe, and engine::Global keeps the one object. A host that is set
// after the first use is therefore not noticed.
struct HostPresence {
    bool present = ProbeHost();
};

// Without a class, the method is one of the host's activity.
template <class T>
T Ask(const char* method, Arguments args = {}, const char* hostClass = "") {
    // T appears in no parameter, so each caller has to name it.
    return engine::GetBridge().Ask<T>({hostClass, method, std::move(args)});
}

void Tell(const char* method, Arguments args = {}, const char* hostClass = "") {
    engine::GetBridge().Tell({hostClass, method, std::move(args)});
}

// True means that the call was handed to the bridge, not that the host has dealt with it.
bool TellIfPresent(const char* method, Arguments args = {}, const char* hostClass = "") {
    if (!HasAndroidHost()) return false;
    Tell(method, std::move(args), hostClass);
    return true;
}

}  // namespace

bool HasAndroidHost() {
    return engine::Global<HostPresence>().present;
}

bool SendHostMessage(int what, int arg1, int arg2) {
    return TellIfPresent("sendMessage", {what, arg1, arg2});
}

bool SendHostMessage(int what, int arg1, int arg2, const std::string& extra) {
    return TellIfPresent("sendMessage", {what, arg1, arg2, extra});
}

// The delay goes last in both forms, so the extra text, when there is one, comes before it.
bool PostHostMessage(int what, int arg1, int arg2, int64_t delay) {
    return TellIfPresent("postMessage", {what, arg1, arg2, delay});
}

bool PostHostMessage(int what, int arg1, int arg2, const std::string& extra, int64_t delay) {
    return TellIfPresent("postMessage", {what, arg1, arg2, extra, delay});
}

// The result is dropped: without a host nothing plays, and the caller is not told.
void PlayVideo(const std::string& fileName) {
    SendHostMessage(MsgCode::MSG_PLAY_VIDEO, 0, 0, fileName);
}

void Upload101(const std::string& code, const std::string& object, const std::string& entrance,
               const std::string& tabId, bool success) {
    TellIfPresent("upload101Statistics", {code, object, entrance, tabId, success}, kUploader);
}

// Sends the tab as text, 3 as "3", so that the host's method gets the same types from both
// overloads.
void Upload101(const std::string& code, const std::string& object, const std::string& entrance, int tabId,
               bool success) {
    Upload101(code, object, entrance, std::to_string(tabId), success);
}

void Upload101WithEntrance(const std::string& code, const std::string& object, const std::string& entrance) {
    // With three arguments only the overload with a number for the tab fits, so the tab goes out
    // as "0".
    Upload101(code, object, entrance);
}

void Upload101WithTab(const std::string& code, const std::string& object, int tabId) {
    Upload101(code, object, "", tabId);
}

// Lets a caller give the tab without an object, which is then sent empty.
void Upload101WithTab(const std::string& code, int tabId) {
    Upload101WithTab(code, "", tabId);
}

void Upload103(const std::string& code, const std::string& object, const std::string& entrance, int tabId) {
    // Here the tab stays a number, unlike in Upload101.
    TellIfPresent("upload103Statistics", {code, object, entrance, tabId}, kUploader);
}

void ReadyToHideSplashScreen(float restSeconds) {
    TellIfPresent("readyToHideSplashScreen", {restSeconds});
}

void HideSplashScreen() {
    TellIfPresent("hideSplashScreen");
}

bool IsCheckTos() {
    // Ask alone would give false without a host, so that case is settled first.
    return !HasAndroidHost() || Ask<bool>("IsCheckTos");
}

std::string GetInternalStorage() {
    // An empty result means that there is no folder to use, so test for it before building a path.
    return HasAndroidHost() ? Ask<std::string>("getInternalStorage") : "";
}

// From here on the calls go to the bridge without consulting the probe. A false, 0 or empty text
// may thus be the host's answer or mean that there is no host.
bool IsGoldernFingerEnabled() {
    return Ask<bool>("isGoldenFingerEnabled");
}

void SetSharedPreferencesLong(const std::string& key, int64_t value) {
    Tell("setSharedPreferencesLong", {key, value});
}

int64_t CurrentTimeMillis() {
    // Without a host this is 0, not the device's clock.
    return Ask<int64_t>("currentTimeMillis");
}

std::string GetIntentEnterSceneName() {
    return Ask<std::string>("getIntentEnterSceneName");
}

bool HasMarket() {
    return Ask<bool>("hasMarket");
}

bool HasNetwork() {
    return Ask<bool>("hasNetwork");
}

std::string GetVersionName() {
    return Ask<std::string>("getVersionName");
}

int GetVersionCode() {
    return Ask<int>("getVersionCode");
}

std::string GetLang() {
    return Ask<std::string>("getLang", {kActivity});
}

std::string GetCountry() {
    return Ask<std::string>("getCountry", {kActivity});
}

std::string GetAndroidID() {
    return Ask<std::string>("getAndroidID", {kActivity});
}

std::string GetTimeZone() {
    return Ask<std::string>("getTimeZone", {kActivity});
}

bool isAfterVersionM() {
    return Ask<bool>("isAfterVersionM");
}

std::string Decrypt(const std::string& str) {
    // Without a host the result is empty text, not the text that was passed in.
    return Ask<std::string>("getDecrypt", {kActivity, str});
}

void GetPromotionalGiftConfig(const std::string& configName) {
    Tell("getPromotionalGiftConfig", {kActivity, configName}, kGiftConfig);
}

void UACTrackEvent(const std::string& eventName) {
    Tell("trackEvent", {kActivity, eventName}, kTracker);
}

bool hasFloatWindowPermission() {
    return Ask<bool>("hasFloatWindowPermission");
}

void checkFloatWindowPermission() {
    Tell("checkFloatWindowPermission");
}

void openFacebookHomePage() {
    Tell("openFacebookHomePage");
}

bool canShowInfoFlowEntrance() {
    return Ask<bool>("canShowInfoFlowEntrance");
}

bool isFromBuyChannel() {
    return Ask<bool>("isFromBuyChannel");
}

bool IsFortelloOpen() {
    return Ask<bool>("isFortelloOpen");
}

bool IsFortelloReady() {
    return Ask<bool>("isFortelloReady");
}

bool IsFortelloSlotReady() {
    return Ask<bool>("isFortelloSlotReady");
}

bool ShowFortelloSlot() {
    // Asked rather than told, because the caller needs the result. It therefore reaches the host
    // at once, ahead of calls that Tell has sent in the same frame.
    return Ask<bool>("showFortelloSlot");
}

void ShowFortelloDetail() {
    Tell("showFortelloDetail");
}

float GetFortelloCash() {
    // The host's method has another name than this function, as it has in GetFortelloPoint.
    return Ask<float>("getCreditsCash");
}

int GetFortelloPoint() {
    return Ask<int>("getCreditsPoint");
}

bool isShowInfoFlowDialog() {
    return Ask<bool>("isShowInfoFlow", {kActivity}, kAbTest);
}

bool isShowFortello() {
    return Ask<bool>("isShowFortello", {kActivity}, kAbTest);
}

bool showSubscriptionEveryTime() {
    return Ask<bool>("showSubscriptionEveryTime", {kActivity}, kAbTest);
}

bool ShowLevelChapterOnFirst() {
    return Ask<bool>("showLevelChapterOnFirst", {kActivity}, kAbTest);
}

bool ShowNewSubscriptionStyle() {
    return Ask<bool>("showNewSubscriptionStyle", {kActivity}, kAbTest);
}

std::vector<int64_t> GetSubscriptionFakeCountAbtest() {
    // The list is empty without a host, so check its size before reading from it.
    return Ask<std::vector<int64_t>>("GetSubscriptionFakeCountAbtest", {kActivity}, kAbTest);
}

}  // namespace lexivo::AppUtils
