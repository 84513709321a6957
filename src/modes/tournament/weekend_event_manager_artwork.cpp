// The tournament manager's downloaded artwork: the home screen's title, which is fetched silently, and the event's
// bundle, which is fetched behind a dialog. A stored file is trusted for ever, so only a whole bundle is ever stored.
#include "core/http/download.h"
#include "core/prelude.h"
#include "engine/assets/archive.h"
#include "engine/assets/resources.h"
#include "engine/storage/files.h"
#include "modes/tournament/event_replies.h"
#include "modes/tournament/event_res_download_dialog.h"
#include "modes/tournament/weekend_event_manager.h"

namespace lexivo {
namespace {

// A file system error reads as "not stored" instead of throwing, and so does a folder of that
// name.
bool IsStored(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

// Callers that have a path pass it as a std::string, not as a filesystem::path. std::any gives its
// content back only under the exact type, so a new caller must do the same.
void TellHome(int kind, std::any path = {}) {
    GameMain::Instance()->DispatchMessage(
        LayerDef::LAYER_HOME, Message::Obtain(MsgCode::MSG_RESULT_EVENT_RES_CONFIG, kind, 0, std::move(path)));
}

}  // namespace

// resName must be a plain file name, because joining an absolute path would replace the folder
// altogether. LoadLastBundle() tests this for the name it reads back.
std::filesystem::path WeekendEventManager::GetResFilePath(std::string_view resName) const {
    return engine::FilesDirectory() / DIR_NAME / resName;
}

TemplatePtr WeekendEventManager::PickTemplate(std::string_view name, const TemplatePtr& builtIn) const {
    // isResReady() also guarantees that bundle is not null. The fallback works per asset, so a
    // bundle may replace just a few of the built-in templates.
    const TemplatePtr own = isResReady() ? bundle->FindTemplate(name) : nullptr;
    return own ? own : builtIn;
}

SpritePtr WeekendEventManager::PickSprite(std::string_view name, const SpritePtr& builtIn) const {
    const SpritePtr own = isResReady() ? bundle->FindSprite(name) : nullptr;
    return own ? own : builtIn;
}

void WeekendEventManager::LoadLastBundle() {
    const std::string resName = GameData::GetInstance().GetString(KeyDef::GD_WEEKEND_EVENT_LAST_RES_NAME);
    if (!engine::IsPlainFileName(resName) || !IsStored(GetResFilePath(resName))) return;
    LoadBundle(resName);
    TellHome(kEventRes, GetResFilePath(resName).string());
}

void WeekendEventManager::LoadBundle(const std::string& resName) {
    // Remembered so that LoadLastBundle() finds the artwork at the next start.
    GameData::GetInstance().SetString(KeyDef::GD_WEEKEND_EVENT_LAST_RES_NAME, resName);
    try {
        bundle = engine::Resources::OpenBundle(GetResFilePath(resName));
    } catch (const engine::ArchiveError& error) {
        log::Warning("The tournament's artwork {} is damaged: {}", resName, error.what());
        // Without a bundle, isResReady() is false and the screens take their built-in artwork.
        bundle = nullptr;
    }
}

// Also withdraws a download still waiting for a tap, which would belong to the earlier
// announcement. The stored file stays on disk, so HandleResConfig() can open it again without a
// download.
void WeekendEventManager::UnloadBundle() {
    bundle = nullptr;
    shouldDownloadNewRes = false;
    GameData::GetInstance().SetString(KeyDef::GD_WEEKEND_EVENT_LAST_RES_NAME, "");
    TellHome(kEventRes);
}

void WeekendEventManager::HandleResConfig(const Message& msg) {
    const auto config = EventResConfig::Parse(msg.extra);
    if (!config) return;
    const std::filesystem::path path = GetResFilePath(config->resName);
    if (IsStored(path)) {
        // Only the event's artwork becomes the bundle; for the title, the home screen just gets
        // the path.
        if (msg.arg1 == kEventRes) LoadBundle(config->resName);
        TellHome(msg.arg1, path.string());
    } else if (msg.arg1 == kTitleRes) {
        StartRoutine(DownLoadTitleRes(config->url, config->resName));
    } else {
        m_Url = config->url;
        m_ResName = config->resName;
        // Nothing is fetched yet. OnEntranceClick() takes the flag and opens the download dialog
        // with the two values saved above.
        shouldDownloadNewRes = true;
    }
}

// A bundle is stored only when it opens and each of its templates builds.
bool WeekendEventManager::StoreBundle(const Download& www, std::string_view resName) const {
    if (!www.Succeeded()) return false;
    try {
        const engine::BundlePtr candidate = engine::Resources::BundleFromBytes(www.Bytes());
        for (const std::string& name : candidate->Files().Names()) {
            // FindTemplate() takes the name without its ending, so "row.xml" is looked up as
            // "row". Root() is called only so that a template that cannot be built throws here,
            // before anything is written.
            if (name.ends_with(".xml")) candidate->FindTemplate(name.substr(0, name.size() - 4))->Root();
        }
    } catch (const std::exception& error) {
        log::Warning("{} is not a bundle of ours: {}", www.Url(), error.what());
        return false;
    }
    // IsStored() accepts any regular file, so a half-written one would later be taken for the
    // whole bundle. The atomic write prevents that.
    return engine::WriteFileAtomically(GetResFilePath(resName), www.Bytes());
}

// The strings are taken by value because the routine outlives its caller: HandleResConfig()
// returns, and its config is gone, while the download is still awaited.
Routine WeekendEventManager::DownLoadTitleRes(std::string url, std::string resName) {
    AppUtils::Upload101WithTab(StatCode::WORD_WEEK_DOWNLOAD_START, kTitleRes);
    const Download www(url);
    co_await www.Finished();
    const bool stored = StoreBundle(www, resName);
    if (stored) TellHome(kTitleRes, GetResFilePath(resName).string());
    AppUtils::Upload101WithTab(stored ? StatCode::WORD_WEEK_DOWNLOAD_FINISH : StatCode::WORD_WEEK_DOWNLOAD_FAIL,
                               kTitleRes);
}

void WeekendEventManager::ShowDownloadResDialog(const std::string& url, const std::string& resName) {
    auto& dialog = dynamic_cast<EventResDownloadDialog&>(
        *GeneralDialog::ShowWeekendEventDialog("EventResDownloadDialog", *GameMain::Instance()));
    // Closing the dialog leads into the event as well, so a player who does not wait for the
    // artwork still gets there. Both handlers are set before the download starts, so that an early
    // finish is not missed.
    dialog.OnDialogClose = {this, &WeekendEventManager::OpenEvent};
    dialog.OnDownloadFinish = {this, &WeekendEventManager::OnDownloadFinish};
    dialog.StartDownloadRes(url, resName);
}

void WeekendEventManager::OnDownloadFinish(const std::string& resName) {
    AppUtils::Upload101WithTab(StatCode::WORD_WEEK_DOWNLOAD_FINISH, kEventRes);
    // The bundle must be in place before OpenEvent(), since the event's dialog builds its body
    // from it when shown.
    LoadBundle(resName);
    TellHome(kEventRes);
    OpenEvent();
}

}  // namespace lexivo
