/*
 * Runs the download as a routine that walks the list from curPart, polls each transfer and parses
 * the bytes before moving on. An empty data field after an attempt is the sign of failure and ends
 * the walk. Failure and cancel both go through OnDownloadFail, whose second dialog can call
 * StartDownloadRes again. Since curPart is a member and not reset, that call resumes where the
 * last one stopped.
 */
#include "levels/level_download_dialog.h"

#include "core/http/download.h"
#include "core/prelude.h"
#include "levels/level_manager.h"

namespace lexivo {
namespace {

constexpr int kCancelledWhileRunning = 1;
constexpr int kCancelledAfterFailure = 2;

}  // namespace

void LevelDownloadDialog::Bind(Fields& fields) {
    DownloadDialog::Bind(fields);
    fields("updateText", updateText);
}

void LevelDownloadDialog::SetDownloadList(std::vector<LevelInfo> packs) {
    downloadList = std::move(packs);
    if (!downloadList.empty()) updateText->SetText(downloadList.back().description);
}

void LevelDownloadDialog::StartDownloadRes() {
    if (downloadList.empty()) return;
    ShowProgress(0);
    StartRoutine(DownloadRemaining());
}

Routine LevelDownloadDialog::DownloadRemaining() {
    for (; curPart < std::ssize(downloadList); ++curPart) {
        LevelInfo& pack = downloadList[curPart];
        co_await DownloadLeveLRes(pack);
        if (pack.data.empty()) break;
    }
    const bool complete = curPart == std::ssize(downloadList);
    if (complete) ShowProgress(MaskProgressBar::kFull);
    // The failure dialog of the last attempt may still be closing, or a start-up dialog may have opened meanwhile.
    while (Stack().GetCurrentLayer() != this || Stack().IsLayerAnimating()) co_await NextFrame();
    if (!complete) co_return OnDownloadFail();
    // When the receiver calls OnDownloadFail instead of closing the dialog, curPart is already at
    // the end. A retry then skips the loop and hands over the same data again, with no new
    // transfer.
    OnDownloadFinish(downloadList);
}

// Leaves the pack's data empty when it fails.
Routine LevelDownloadDialog::DownloadLeveLRes(LevelInfo& info) {
    AppUtils::Upload101WithTab(StatCode::WORD_LEVEL_DOWNLOAD_START, 0);
    const Download download(info.url);
    // The list is not empty here, since StartDownloadRes turns an empty one away. The division
    // rounds down, so the shares of, say, three packs can add up to less than kFull, and
    // DownloadRemaining shows kFull itself at the end.
    const int share = MaskProgressBar::kFull / static_cast<int>(downloadList.size());
    do {
        ShowProgress(share * curPart + static_cast<int>(download.Progress() * static_cast<float>(share)));
        co_await Seconds(kPollInterval);
    } while (!download.IsDone());

    // The parsed pack is thrown away: parsing only proves that the bytes are readable, and the raw
    // bytes are what gets stored.
    if (download.Succeeded() && LevelPack::FromBytes(download.Bytes())) {
        AppUtils::Upload101WithTab(StatCode::WORD_LEVEL_DOWNLOAD_FINISH, 0);
        info.data = download.Bytes();
    } else {
        AppUtils::Upload101WithTab(StatCode::WORD_LEVEL_DOWNLOAD_FAIL, info.name);
    }
}

void LevelDownloadDialog::OnClick(Object& button) {
    if (!CanClick() || button.Name() != "btn_cancel") return;
    // This ends the transfer, or the timer that was about to start it.
    StopAllRoutines();
    AppUtils::Upload101WithTab(StatCode::WORD_LEVEL_DOWNLOAD_CANCEL, kCancelledWhileRunning);
    OnDownloadFail();
}

void LevelDownloadDialog::OnDownloadFail() {
    AppUtils::Upload101WithTab(StatCode::WORD_LEVEL_DOWNLOAD_REMIND, 0);
    LevelManager::Instance()->ShowLevelDialog("LevelDownloadDialog2").listener = {
        this, &LevelDownloadDialog::OnFailureDialogClick};
}

void LevelDownloadDialog::OnFailureDialogClick(Dialog& dialog, Object& button) {
    if (button.Name() == "btn_cancel") {
        AppUtils::Upload101WithTab(StatCode::WORD_LEVEL_DOWNLOAD_CANCEL, kCancelledAfterFailure);
        PopToLayer(LayerDef::LAYER_HOME);
    } else if (button.Name() == "btn_retry") {
        AppUtils::Upload101WithTab(StatCode::WORD_LEVEL_DOWNLOAD_RETRY, 0);
        dialog.Dissmiss();
        StartDownloadRes();
    }
}

}  // namespace lexivo
