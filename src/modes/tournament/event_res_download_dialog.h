// Fetches the event's artwork behind a progress bar. The player may cancel, which asks first, and retry after a
// failure.
#pragma once

#include <optional>

#include "core/download_dialog.h"
#include "core/http/download.h"

namespace lexivo {

class EventResDownloadDialog : public DownloadDialog {
public:
    // The player has given up.
    Callback<> OnDialogClose;
    // The bundle has been stored under this name.
    Callback<const std::string&> OnDownloadFinish;

    void StartDownloadRes(const std::string& url, const std::string& resName);

    void OnShow() override;
    void OnTranslucentHide() override;
    void OnClick(Object& button) override;
    void OnBackPressed() override;
    void Bind(Fields& fields) override;

private:
    Routine DownLoadRes();
    Routine ContinueDownload();
    int RealProgress() const;
    void OnDownRequestComplete();
    void OnDownloadFail();
    void AskAboutCancelling(int type);
    void OnCancelAnswer(Dialog& question, const Object& button, int type);

    // The two panels.
    Ref<Object> downloading;
    Ref<Object> fail;

    std::string m_Url;
    std::string m_ResName;
    std::optional<Download> m_Www;
    // The bar and the completion wait while the player decides about cancelling; the transfer goes on.
    bool isDownloadPause = false;
    Job m_CatchingUp;
    bool m_Finished = false;
};

}  // namespace lexivo
