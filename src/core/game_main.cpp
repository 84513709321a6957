// The main controller's start-up and its work in every frame.
#include "core/game_main.h"

#include "core/app_utils.h"
#include "core/coin_util.h"
#include "core/game_data.h"
#include "core/general_dialog.h"
#include "core/key_def.h"
#include "core/stat_code.h"
#include "core/time_util.h"
#include "engine/platform/system.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/input.h"
#include "levels/game_data_updater.h"
#include "levels/home_main.h"
#include "levels/level_manager.h"
#include "levels/player_guide.h"
#include "promo/gdpr_controller.h"
#include "promo/promotional_gift.h"
#include "promo/version_update_notify.h"
#include "store/ad_manager.h"
#include "store/piggy_bank.h"

namespace lexivo {
namespace {

constexpr int kTestBannerPixels = 156;
// Narrower screens than this fit the canvas by its width.
constexpr float kReferenceAspect = 0.5625f;
constexpr int kSignInCycleDays = 28;

Object& RootCanvas() {
    return engine::GetScene().Root().Find("Canvas");
}

}  // namespace

void GameMain::Bind(Fields& fields) {
    LayerManager::Bind(fields);
    fields("m_AdManager", m_AdManager);
    fields("m_TestBannerLayout", m_TestBannerLayout);
}

void GameMain::OnCreate() {
    // Set before the base class runs, so that anything reached from its OnCreate can already use
    // Instance().
    Instance() = this;
    LayerManager::OnCreate();
    m_ServerTime.GetServerInfo({this, &GameMain::OnServerTime});
    AdManager::AddADUpdateListener({this, &GameMain::OnAdUpdate});
    GetDevice().isIpad = AppUtils::GetDeviceType() == AppUtils::DeviceType::IPAD;
    GetDevice().isIphoneX = AppUtils::GetDeviceType() == AppUtils::DeviceType::IPHONEX;
}

void GameMain::OnServerTime(bool success) {
    if (success) TimeUtil::SetServiceTimestamp(m_ServerTime.GetServerTime());
}

void GameMain::OnStart() {
    // Has to come before PushLayer: it loads the levels and runs InitLayers before the home layer
    // is asked for.
    Preload();
    ReportGameBegin();
    CheckVersion();
    ScheduleSplashEnd();
    PushLayer(LayerDef::LAYER_HOME);
    HomeMain::Shared().mHasShowLoginRewardDialog = false;
    PromotionalGift::CheckGiftConfig();
    GdprController::Instance().Check();
    if (m_TestBannerLayout) {
        OnBannerShow(kTestBannerPixels);
        RootCanvas().Find("banner_ad_for_test").SetActive(true);
    }
    FitScreen();
    MigrateSignIn();
    TellOfDamagedSave();
}

void GameMain::Preload() {
    LevelManager::Instance()->InitLevels();
    // Settled before the home layer is pushed, so the game opens with the coins still owed from
    // the last run already credited.
    CoinUtil::PayCoinsInFlight();
    PiggyBank::BankAwaitedPoints();
    if (PlayerGuide::HasNewPlayerGuideShown())
        AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_LEVEL_RES_CONFIG, 0, 0, "");
    GameDataUpdater::CheckGameDataVersionUpdate();
    InitLayers();
    SetUpAudio();
}

bool GameMain::IsUpdateUnseen(std::string_view seenKey) const {
    // Having taken the way in before hides the dot only while the announcement stays the same; a
    // new one brings it back for this run.
    return needUpdate && (!GameData::GetInstance().GetBool(seenKey) || !isNetNewest);
}

void GameMain::ReportGameBegin() {
    const int lastLevel = GameData::GetInstance().GetInt(KeyDef::GD_LAST_LEVEL_ID);
    AppUtils::Upload101WithTab(StatCode::WORD_GAME_BEGIN, "", lastLevel);
    AppUtils::Upload103(StatCode::WORD_GAME_BEGIN, "", "", lastLevel);
}

void GameMain::CheckVersion() {
    // Held in a member because OnVersionChecked reads the result from it when the answer arrives.
    m_VersionNotify = std::make_shared<VersionUpdateNotify>(*this);
    m_VersionNotify->GetVersionInfo({this, &GameMain::OnVersionChecked});
}

void GameMain::OnVersionChecked(bool success) {
    if (!success) return;
    // Set before the check for an empty name, so needUpdate is current even when there is no
    // version to compare.
    needUpdate = m_VersionNotify->Try2ShowVersionUpdate(true, nullptr, false);
    const VersionInfo& info = *m_VersionNotify->GetInfo();
    if (info.version_name.empty()) return;
    GameData& data = GameData::GetInstance();
    // Must run before the values below are stored, or the comparison would always hold. With "1.2"
    // and 12 stored, an announcement of "1.3" and 13 gives false in this run and, if repeated,
    // true in the next. On the first announcement ever, the defaults equal the new values, so it
    // counts as known.
    isNetNewest = data.GetString(KeyDef::GD_NET_VERSION_NAME, info.version_name) == info.version_name &&
                  data.GetInt(KeyDef::GD_NET_VERSION_CODE, info.version_number) == info.version_number;
    data.SetString(KeyDef::GD_NET_VERSION_NAME, info.version_name);
    data.SetInt(KeyDef::GD_NET_VERSION_CODE, info.version_number);
    data.SetInt(KeyDef::GD_REDDOT_FIRST, 1);
}

// The sign-in counter used to mean something else; an old save starts a new cycle.
void GameMain::MigrateSignIn() {
    GameData& data = GameData::GetInstance();
    // The key makes this run once per save. A fresh save passes through as well and keeps its
    // count of 0.
    if (data.GetInt(KeyDef::GD_UPDATE_SIGN_IN) != 0) return;
    data.SetInt(KeyDef::GD_UPDATE_SIGN_IN, 1);
    // An old count of 5 becomes 28, a full cycle, while 0 and 1 become 0.
    data.SetInt(KeyDef::GD_TOTAL_SIGN_IN, data.GetInt(KeyDef::GD_TOTAL_SIGN_IN) > 1 ? kSignInCycleDays : 0);
    data.SetString(KeyDef::GD_LAST_SIGN_IN_REWARD_TIME, "");
}

void GameMain::TellOfDamagedSave() {
    const auto& keptAs = engine::GetPreferences().MovedAside();
    // Holds a path only when the store has put an unreadable file aside; otherwise there is
    // nothing to tell.
    if (!keptAs) return;
    GeneralDialog::ShowNotice("A NEW START",
                              fmt::format("Your saved game could not be read, so a new one has begun. The old file is "
                                          "kept in the game's data folder as {}.",
                                          keptAs->filename().string()),
                              *this);
}

// Where no browser could be started, the player can still type the address into one.
void GameMain::ShowUnopenedPage(const std::string& url) {
    GeneralDialog* dialog = GeneralDialog::ShowGeneralDialog("AddressDialog", *this,
                                                             {this, [](Dialog& shown, Object&) { shown.Dissmiss(); }});
    // Without a dialog there are no children to fill in, and the address is not copied either.
    if (!dialog) return;
    dialog->Child<Text>("address").SetText(url);
    // The note that the address was copied appears only if the copy succeeded.
    dialog->Child("copied").SetActive(engine::CopyToClipboard(url));
}

void GameMain::OnUpdate() {
    // The size is compared in every frame, so a rotated or resized screen is fitted again without
    // any event.
    if (m_FittedScreenSize != engine::GetScreen().Size()) FitScreen();
    for (const std::string& url : engine::TakeUnopenedUrls()) ShowUnopenedPage(url);

    // Looked up after the loop, since an address dialog shown there may have become the current
    // layer.
    LayerMain* layer = GetCurrentLayer();
    // The key is dropped, not kept for later, when there is no layer, the layer bans escape or it
    // takes no clicks at the moment. A Dialog answers it by clicking its back button or closing.
    if (engine::GetInput().BackReleased() && layer && layer->canEscape && layer->CanClick()) layer->OnBackPressed();
}

void GameMain::FitScreen() {
    // Remembered here so that OnUpdate calls again only when the size differs from this one.
    m_FittedScreenSize = engine::GetScreen().Size();
    // A screen of 1080 by 2340 has 0.46 and is matched by width (0); one of 1536 by 2048 has 0.75
    // and gets 1.
    const bool narrow = m_FittedScreenSize.x / m_FittedScreenSize.y < kReferenceAspect;
    RootCanvas().Get<engine::CanvasScaler>().SetMatch(narrow ? 0 : 1);
    // The banner's height is in screen pixels, so it has to be laid out again once the canvas
    // scale has changed.
    if (m_BannerPixels > 0) OnBannerShow(m_BannerPixels);
}

}  // namespace lexivo
