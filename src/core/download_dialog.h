// The base of the dialogs that poll a download and show how far it is, as a bar and in percent.
#pragma once

#include "core/general_dialog.h"
#include "core/ui/mask_progress_bar.h"

namespace lexivo {

class DownloadDialog : public GeneralDialog {
public:
    void Bind(Fields& fields) override;

protected:
    // Seconds.
    static constexpr double kPollInterval = 0.1;

    // Of MaskProgressBar::kFull.
    void ShowProgress(int percent);
    int ShownProgress() const;

private:
    Ref<MaskProgressBar> progressBar;
    Ref<Text> progressText;
};

}  // namespace lexivo
