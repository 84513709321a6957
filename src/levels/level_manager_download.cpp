// New level packs: from the host's list to the rebuilt catalogue.
#include "core/prelude.h"
#include "core/timer.h"
#include "engine/storage/files.h"
#include "levels/level_download_dialog.h"
#include "levels/level_manager.h"
#include "levels/level_progress.h"

namespace lexivo {
namespace {

constexpr float kDownloadDelay = 0.5f;

std::string VersionKey(const LevelInfo& pack) {
    return KeyDef::GD_LEVEL_RES_VERSION_ + pack.name;
}

}  // namespace

void LevelManager::Expose(Methods& methods) {
    methods.Add("HandleMessage", this, &LevelManager::HandleMessage);
}

// Versions are compared twice: the list's as a whole, then each pack's own. With pack 1201 saved
// at version 2, a newer list that still has it at 2 skips it, and one that has it at 3 queues it.
void LevelManager::HandleMessage(const std::string& msgString) {
    const std::optional<Message> msg = Message::Obtain(msgString);
    if (!msg || msg->what != MsgCode::MSG_RESULT_LEVEL_RES_CONFIG) return;
    log::Info("Level packs: {}", msg->extra);

    const GameData& data = GameData::GetInstance();
    const Json list = ParseJsonObject(msg->extra).value_or(Json::object());
    const int version = JsonInt(list, "version");
    // Cleared before the version check, so a list that is not newer also drops what an earlier
    // message had queued.
    downloadList.clear();
    if (data.GetInt(KeyDef::GD_LEVEL_RES_CONFIG_VERSION) >= version) return;

    // Saved only by StorePacks. A newer list with nothing to fetch is therefore gone through again
    // when it next arrives.
    newVersion = version;
    for (const Json& entry : JsonArray(list, "content")) {
        LevelInfo pack{JsonText(entry, "name"), JsonText(entry, "url"), JsonText(entry, "description"),
                       JsonInt(entry, "version")};
        if (!LevelPack::ParseName(pack.name)) {
            log::Warning("The level pack \"{}\" is refused: its name is not four digits", pack.name);
        } else if (data.GetInt(VersionKey(pack)) < pack.version) {
            downloadList.push_back(std::move(pack));
        }
    }
    if (!downloadList.empty()) GameMain::Instance()->DispatchMessage(LayerDef::LAYER_HOME, Message::Obtain(msg->what));
}

void LevelManager::StartDownloadNewRes() {
    if (downloadList.empty()) return;
    auto& dialog = ShowLevelDialog("LevelDownloadDialog").GetObject().Get<LevelDownloadDialog>();
    m_DownloadDialog = dialog;
    dialog.SetDownloadList(downloadList);
    dialog.OnDownloadFinish = {this, &LevelManager::FinishDownload};
    Timer::Schedule(dialog, kDownloadDelay, [&dialog] { dialog.StartDownloadRes(); });
}

void LevelManager::FinishDownload(const std::vector<LevelInfo>& infos) {
    // Nothing has been rebuilt at this point, so the player can retry from the failure dialog with
    // the old catalogue intact.
    if (!StorePacks(infos)) return m_DownloadDialog->OnDownloadFail();
    log::Info("{} level packs have been stored", infos.size());

    const int oldLevelCount = LevelCount();
    // InitLevels adds the landmark of every stored pack again. Without this they would be listed
    // twice, and later indexes would no longer match their top levels.
    LandmarkData::Instance()->ClearNewLandmarks();
    InitLevels();
    // Completing what was then the last level could not open the chapter after it.
    const LevelConfig* unlocked = FindLevel(GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID));
    // With 100 levels all completed, the saved id is 100, which had no level until now. If the new
    // catalogue has a level 100, its chapter is unlocked; a player at level 60 needs nothing.
    if (unlocked && unlocked->id >= oldLevelCount) {
        LevelProgress::Unlock(*unlocked->parent);
        LevelProgress::Save();
    }

    // The name's first two digits serve directly as the top level's index, so 1201 gives 12. The
    // name parses because HandleMessage refused the others.
    targetTopLevel = LevelPack::ParseName(infos.front().name)->landmark;
    downloadList.clear();
    m_DownloadDialog->Dissmiss();
    GameMain::Instance()->PushLayer(LayerDef::LAYER_TOP_LEVELS);
}

// A saved version says that a pack need never be fetched again, so none is raised before every file is whole.
bool LevelManager::StorePacks(const std::vector<LevelInfo>& infos) {
    for (const LevelInfo& pack : infos) {
        // A failure can leave earlier files of the list replaced, but no version is saved, so a
        // retry writes them all again.
        if (!engine::WriteFileAtomically(GetResFilePath(pack.name), pack.data)) return false;
    }
    GameData& data = GameData::GetInstance();
    data.SetInt(KeyDef::GD_LEVEL_RES_CONFIG_VERSION, std::exchange(newVersion, -1));
    for (const LevelInfo& pack : infos) data.SetInt(VersionKey(pack), pack.version);
    // Set once and then kept, because LoadPacks starts its chain here. A later name would cut the
    // earlier packs out of the catalogue.
    if (data.GetString(KeyDef::GD_LEVEL_RES_FIRST_CONFIG_NAME).empty())
        data.SetString(KeyDef::GD_LEVEL_RES_FIRST_CONFIG_NAME, infos.front().name);
    return true;
}

}  // namespace lexivo
