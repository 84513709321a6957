// Fetches level packs one after the other, under one progress bar in which each has an equal share. A failure or a
// cancel leads to a second dialog, from which the player can go on with the pack that failed.
#pragma once

#include <vector>

#include "core/download_dialog.h"
#include "levels/level_pack.h"

namespace lexivo {

class LevelDownloadDialog : public DownloadDialog {
public:
    // Gets every pack, each checked to be readable. It either closes this dialog or calls OnDownloadFail.
    Callback<const std::vector<LevelInfo>&> OnDownloadFinish;

    void SetDownloadList(std::vector<LevelInfo> packs);
    // Begins with the first pack that has not arrived.
    void StartDownloadRes();
    void OnDownloadFail();

    void OnClick(Object& button) override;
    void Bind(Fields& fields) override;

private:
    Routine DownloadRemaining();
    Routine DownloadLeveLRes(LevelInfo& info);
    void OnFailureDialogClick(Dialog& dialog, Object& button);

    Ref<Text> updateText;

    std::vector<LevelInfo> downloadList;
    // The packs before this one have arrived.
    int curPart = 0;
};

}  // namespace lexivo
