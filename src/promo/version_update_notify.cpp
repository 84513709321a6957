/*
 * Asks the version service for the newest version and turns its answer into at most one dialog per
 * check. Until GetVersionInfo has stored a readable answer, Try2ShowVersionUpdate acts as though
 * nothing were new. The date behind the daily limit is read from the save at construction and
 * written back with each unasked invitation.
 */
#include "promo/version_update_notify.h"

#include "core/prelude.h"
#include "core/time_util.h"
#include "promo/add_dialog.h"
#include "promo/new_version_dialog.h"
#include "promo/update_reward_dialog.h"

namespace lexivo {
namespace {

// A moment is saved as the ticks of 100 nanoseconds since 0001-01-01 in UTC, with the top bit set for "local time".
constexpr int64_t kTicksPerMilli = 10'000;
constexpr int64_t kLocalMark = std::numeric_limits<int64_t>::min();
constexpr int64_t kFirstMillis = DateTime().EpochMillis();

// The product is formed before the bitwise or, so the mark goes onto the finished tick count: one
// second after the first moment is 1000 ms, or 10,000,000 ticks plus the mark.
int64_t ToSavedForm(DateTime local) {
    return (engine::FromLocal(local) - kFirstMillis) * kTicksPerMilli | kLocalMark;
}

// What is no date gives the earliest.
DateTime FromSavedForm(int64_t saved) {
    const int64_t millis = (saved & ~kLocalMark) / kTicksPerMilli + kFirstMillis;
    // A saved 0 becomes kFirstMillis, which is negative because it lies before 1970, and so yields
    // the earliest date.
    const bool plausible = millis >= 0 && millis < DateTime(9999, 1, 1).EpochMillis();
    return plausible ? engine::ToLocal(millis) : DateTime();
}

}  // namespace

VersionUpdateNotify::VersionUpdateNotify(GameMain& gameMain)
    : m_GameMain(gameMain), mCurVersion(AppUtils::GetVersionName()), mCurVersionCode(AppUtils::GetVersionCode()) {
    GameData& data = GameData::GetInstance();
    mLastShowTime = FromSavedForm(data.GetLong(KeyDef::GD_LAST_SHOW_VERSION_UPDATE_DATE));
    // A fresh install is not an update.
    if (!data.HasKey(KeyDef::GD_LAST_VERSION_UPDATE_REWARD))
        data.SetString(KeyDef::GD_LAST_VERSION_UPDATE_REWARD, mCurVersion);
    mLastVersionReward = data.GetString(KeyDef::GD_LAST_VERSION_UPDATE_REWARD);
}

void VersionUpdateNotify::GetVersionInfo(Callback<bool> action) {
    const auto onAnswer = [this, action](const std::optional<VersionInfo>& info) {
        // An empty description is an answer too. Otherwise both names must parse, so that the
        // later comparison has a number on each side.
        const bool readable =
            info && (info->IsEmpty() || (engine::ParseFloat(info->version_name) && engine::ParseFloat(mCurVersion)));
        if (readable) mVersionInfo = info;
        action(readable);
    };
    mService.Request({this, onAnswer});
}

bool VersionUpdateNotify::Try2ShowVersionUpdate(bool isManual, Callback<> endAction, bool showDialog) {
    if (mVersionInfo && !mVersionInfo->IsEmpty()) {
        const VersionInfo& info = *mVersionInfo;
        // A name is one decimal number, so 1.10 is older than 1.9.
        if (engine::ParseFloat(info.version_name) > engine::ParseFloat(mCurVersion)) {
            OfferNewerVersion(isManual, endAction, showDialog);
            return true;
        }
        const bool sameName = info.version_name == mCurVersion;
        if (sameName && info.version_number == mCurVersionCode && mLastVersionReward != mCurVersion) {
            // Marked before the dialog opens, so later calls on this object do not offer the same
            // reward again.
            mLastVersionReward = mCurVersion;
            if (showDialog) ShowUpdateReward(info, endAction);
            return false;
        }
        // The same name with a higher number, say 20 against 19, is offered only on request; an
        // automatic check falls through to false.
        if (sameName && info.version_number > mCurVersionCode && isManual) {
            if (showDialog) ShowNewVersion(info, endAction);
            return true;
        }
    }
    if (isManual && showDialog) ShowNoUpdate();
    // ShowNoUpdate takes no callback, so this runs without waiting for its notice to close.
    endAction();
    return false;
}

void VersionUpdateNotify::OfferNewerVersion(bool isManual, Callback<> endAction, bool showDialog) {
    // An offset of 0 means that today's invitation has been made. The caller still returns true,
    // since the newer version exists.
    if (!isManual && TimeUtil::GetCalendarDaysOffset(engine::Now(), mLastShowTime) <= 0) return endAction();
    if (showDialog) ShowNewVersion(*mVersionInfo, endAction);
    // An invitation that the player asked for does not use up the automatic one of that day.
    if (isManual) return;
    mLastShowTime = engine::Now();
    GameData::GetInstance().SetLong(KeyDef::GD_LAST_SHOW_VERSION_UPDATE_DATE, ToSavedForm(mLastShowTime));
}

void VersionUpdateNotify::ShowNewVersion(const VersionInfo& info, Callback<> endAction) {
    auto* dialog = AddDialog<NewVersionDialog>(*m_GameMain, ResourceDef::GENERAL_DIALOG, "UpdateDialog");
    dialog->UpdateTxt(info.detail);
    dialog->OnDialogClose = std::move(endAction);
    AppUtils::Upload103(StatCode::WORD_UPDATE_INFO_SHOW);
}

void VersionUpdateNotify::ShowUpdateReward(const VersionInfo& info, Callback<> endAction) {
    // Without a readable object in extra no dialog opens, so endAction has to run here.
    if (!ParseJsonObject(info.extra)) return endAction();
    auto* dialog = AddDialog<UpdateRewardDialog>(*m_GameMain, ResourceDef::GENERAL_DIALOG, "UpdateRewardDialog");
    dialog->SetItem(info);
    dialog->OnDialogClose = std::move(endAction);
    AppUtils::Upload103(StatCode::WORD_UPDATE_REWARD_SHOW);
}

void VersionUpdateNotify::ShowNoUpdate() {
    auto* dialog = AddDialog<Dialog>(*m_GameMain, ResourceDef::GENERAL_DIALOG, "NoNeedUpdateDialog");
    dialog->listener = {dialog, [](Dialog& notice, Object&) { notice.OnBackPressed(); }};
}

}  // namespace lexivo
