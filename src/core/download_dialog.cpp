/*
 * Drives both displays from one percentage and reads the shown value back from the bar, so no
 * second copy is kept.
 */
#include "core/download_dialog.h"

namespace lexivo {

void DownloadDialog::Bind(Fields& fields) {
    GeneralDialog::Bind(fields);
    fields("progressBar", progressBar);
    fields("progressText", progressText);
}

void DownloadDialog::ShowProgress(int percent) {
    progressBar->SetProgress(percent);
    progressText->SetText(fmt::format("{}%", percent));
}

int DownloadDialog::ShownProgress() const {
    return progressBar->m_Progress;
}

}  // namespace lexivo
