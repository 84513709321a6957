// The base of the dialogs that poll a download and show how far it is, as a bar and in percent.
#pragma once

#include "core/general_dialog.h"

namespace lexivo {

class MaskProgressBar;

class DownloadDialog : public GeneralDialog {
public:
    void Bind(Fields& fields) override;

protected:
    // Seconds.
    static constexpr double kPollInterval = 0.1;

    void ShowProgress(int percent);
    int ShownProgress() const;

private:
    Ref<MaskProgressBar> progressBar;
    Ref<Text> progressText;
};

}  // namespace lexivo
