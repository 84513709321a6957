/*
 * Downloads a bundle and hands it to the event manager for storing, with one panel for progress
 * and one for failure. DownLoadRes polls the transfer and moves the bar. While the player is asked
 * about cancelling, isDownloadPause holds back the bar and the completion, and ContinueDownload
 * takes both up again afterwards. StartDownloadRes must have set the address and name before a
 * retry or a late OnShow can start the transfer from them.
 */
#include "modes/tournament/event_res_download_dialog.h"

#include "core/prelude.h"
#include "modes/tournament/weekend_event_manager.h"

namespace lexivo {
namespace {

constexpr int kCatchUpSteps = 4;
constexpr double kCatchUpInterval = 0.25;

// The tag number of the cancel button on the downloading panel; the statistics take it as their tab.
constexpr int kCancelWhileDownloading = 1;
constexpr int kTabCancelConfirmed = 3;
constexpr int kTabRetried = 1;
constexpr int kTabContinued = 2;

}  // namespace

void EventResDownloadDialog::Bind(Fields& fields) {
    DownloadDialog::Bind(fields);
    fields("downloading", downloading);
    fields("fail", fail);
}

void EventResDownloadDialog::StartDownloadRes(const std::string& url, const std::string& resName) {
    m_Url = url;
    m_ResName = resName;
    downloading->SetActive(true);
    fail->SetActive(false);
    ShowProgress(0);
    // Ends the polling and catching up of an earlier attempt, so that two loops do not work on the
    // same m_Www.
    StopAllRoutines();
    StartRoutine(DownLoadRes());
}

// No routine runs on a hidden dialog, so one whose push had to wait begins only now.
void EventResDownloadDialog::OnShow() {
    if (!m_ResName.empty() && !m_Finished) StartDownloadRes(m_Url, m_ResName);
}

// It stays on the stack below the tournament, and must not show again when that leaves for a level.
void EventResDownloadDialog::OnTranslucentHide() {
    if (m_Finished) Child("panel").SetActive(false);
}

Routine EventResDownloadDialog::DownLoadRes() {
    isDownloadPause = false;
    AppUtils::Upload101WithTab(StatCode::WORD_WEEK_DOWNLOAD_START, WeekendEventManager::kEventRes);
    m_Www.emplace(m_Url);
    while (!m_Www->IsDone()) {
        if (!isDownloadPause) ShowProgress(RealProgress());
        co_await Seconds(kPollInterval);
    }
    co_await NextFrame();
    // If the transfer ends while the question is open, completion is left to ContinueDownload.
    if (!isDownloadPause) OnDownRequestComplete();
}

Routine EventResDownloadDialog::ContinueDownload() {
    if (!m_Www) co_return;
    // Spreads the lag over four steps: with 20 shown and 60 reached, the bar moves by 10 every
    // quarter of a second. The lower bound of 0 keeps it from running backwards.
    const int step = std::max((RealProgress() - ShownProgress()) / kCatchUpSteps, 0);
    for (int i = 0; i < kCatchUpSteps; ++i) {
        ShowProgress(ShownProgress() + step);
        co_await Seconds(kCatchUpInterval);
    }
    // When the transfer is done, isDownloadPause stays true, so that DownLoadRes, which may still
    // be waiting for its next poll, does not complete it a second time. Otherwise clearing the
    // flag gives the bar back to that loop.
    if (m_Www->IsDone()) {
        OnDownRequestComplete();
    } else {
        isDownloadPause = false;
    }
}

int EventResDownloadDialog::RealProgress() const {
    return static_cast<int>(m_Www->Progress() * MaskProgressBar::kFull);
}

void EventResDownloadDialog::OnDownRequestComplete() {
    // Storing decides the outcome: if it does not succeed, the failure panel appears and the
    // finish callback is not called. Once m_Finished is set, button clicks are ignored.
    m_Finished = WeekendEventManager::Instance()->StoreBundle(*m_Www, m_ResName);
    if (!m_Finished) return OnDownloadFail();
    ShowProgress(MaskProgressBar::kFull);
    OnDownloadFinish(m_ResName);
}

void EventResDownloadDialog::OnDownloadFail() {
    downloading->SetActive(false);
    fail->SetActive(true);
    AppUtils::Upload101WithTab(StatCode::WORD_WEEK_DOWNLOAD_FAIL, WeekendEventManager::kEventRes);
}

void EventResDownloadDialog::OnClick(Object& button) {
    if (!CanClick() || m_Finished) return;
    if (button.Name() == "btn_cancel") {
        AskAboutCancelling(SceneUtil::GetTagData(button));
    } else if (button.Name() == "btn_retry") {
        StartDownloadRes(m_Url, m_ResName);
        AppUtils::Upload101WithTab(StatCode::WORD_WEEK_DOWNLOAD_RETRY, kTabRetried);
    }
}

void EventResDownloadDialog::OnBackPressed() {
    if (m_Finished) return Dissmiss();
    // Until the bundle is stored, the back key acts as the cancel button of the panel now showing,
    // so it asks the same question.
    OnClick((fail->IsActiveSelf() ? fail : downloading)->Descendant("btn_cancel"));
}

void EventResDownloadDialog::AskAboutCancelling(int type) {
    AppUtils::Upload101WithTab(StatCode::WORD_WEEK_DOWNLOAD_CANCEL, type);
    if (type == kCancelWhileDownloading) {
        isDownloadPause = true;
        // A catch-up still under way would clear the pause, or complete the download, while the
        // question is open.
        m_CatchingUp.Cancel();
    }
    const auto onAnswer = [this, type](Dialog& question, Object& button) { OnCancelAnswer(question, button, type); };
    ShowWeekendEventDialog("EventResDownloadDialog2", *m_GameMain)->listener = {this, onAnswer};
}

void EventResDownloadDialog::OnCancelAnswer(Dialog& question, const Object& button, int type) {
    if (button.Name() == "btn_cancel") {
        m_Www->Abort();
        PopToLayer(LayerDef::LAYER_HOME);
        OnDialogClose();
        AppUtils::Upload101WithTab(StatCode::WORD_WEEK_DOWNLOAD_CANCEL, kTabCancelConfirmed);
    } else if (button.Name() == "btn_continue") {
        question.Dissmiss();
        // A transfer that was merely paused is caught up with. After a failure there is nothing to
        // go on with, so the download starts again from 0.
        if (type == kCancelWhileDownloading) {
            m_CatchingUp = StartRoutine(ContinueDownload());
        } else {
            StartDownloadRes(m_Url, m_ResName);
        }
        AppUtils::Upload101WithTab(StatCode::WORD_WEEK_DOWNLOAD_RETRY, kTabContinued);
    }
}

}  // namespace lexivo
