// Keeps the version service's last answer and decides what follows from it: an invitation to update, the reward for
// having updated, or nothing. Whoever checks has one of their own; the save ties them together.
#pragma once

#include "core/common.h"
#include "promo/version_api_service.h"

namespace lexivo {

class GameMain;

class VersionUpdateNotify : public engine::Referable {
public:
    explicit VersionUpdateNotify(GameMain& gameMain);

    // The action learns whether a readable answer came. A failure leaves the previous one.
    void GetVersionInfo(Callback<bool> action = {});
    const std::optional<VersionInfo>& GetInfo() const { return mVersionInfo; }

    // Says whether a newer version exists. `endAction` runs when the dialog has closed, or at once when none is due.
    // Unless `isManual`, the player is invited only once a day.
    bool Try2ShowVersionUpdate(bool isManual, Callback<> endAction, bool showDialog);

    void ShowNewVersion(const VersionInfo& info, Callback<> endAction);
    void ShowUpdateReward(const VersionInfo& info, Callback<> endAction);
    void ShowNoUpdate();

private:
    void OfferNewerVersion(bool isManual, Callback<> endAction, bool showDialog);

    Ref<GameMain> m_GameMain;
    VersionApiService mService;
    std::optional<VersionInfo> mVersionInfo;
    std::string mCurVersion;
    int mCurVersionCode;
    // Of the last invitation that the player had not asked for.
    DateTime mLastShowTime;
    // The version whose update reward was settled last.
    std::string mLastVersionReward;
};

}  // namespace lexivo
