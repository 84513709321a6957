// Owns the level catalogue, which is the built-in sheet followed by the downloaded packs, and moves the player's
// progress through it. It also fetches new packs and keeps the tournament's levels.
#pragma once

#include <deque>
#include <filesystem>
#include <vector>

#include "core/common.h"
#include "core/json.h"
#include "levels/level_config.h"
#include "levels/level_pack.h"

namespace lexivo {

class Dialog;
class LevelDownloadDialog;

class LevelManager : public Component {
public:
    static constexpr char DIR_NAME[] = "levelRes";
    // Chapter cash rewards a day.
    static constexpr int LEVEL_REWARD_LIMIT_DAY = 5;

    std::deque<TopLevelConfig> mTopLevelConfigs;
    // By level id.
    std::vector<const LevelConfig*> mAllLevelConfigs;
    // The tournament's puzzles, as text.
    std::vector<std::string> mWeekendLevels;
    // The top level that a download has just brought, or -1.
    int targetTopLevel = -1;

    static Ref<LevelManager>& Instance() { return engine::Global<Ref<LevelManager>>(); }

    // The catalogue.

    void InitLevels();
    void LoadLevels(const Json& rows);
    void LoadWeekendEventLevels(const Json& rows);
    int LevelCount() const { return static_cast<int>(mAllLevelConfigs.size()); }
    // Null for an id outside the catalogue.
    const LevelConfig* FindLevel(int id) const { return id >= 0 && id < LevelCount() ? mAllLevelConfigs[id] : nullptr; }
    // The order of a level's letters on the wheel.
    static std::string RearrangeLetters(std::string_view letters);

    // Progress.

    // Where play goes on: the first level not completed, or the last of the catalogue.
    int LevelToPlay() const;
    // `level` is a position in the chapter. True when that level was not completed before.
    bool OnCompleteLevel(const MiddleLevelConfig& middleLevelConfig, int level);
    // Completes every level before the one with this id, and opens that one.
    void GoldenFingerUnlockLevels(int levels, bool clearHistory);
    static bool IsMiddleLevelCompleted(const Json& topLevelJson, const TopLevelConfig& topLevelConfig, int middleLevel);

    // Dialogs.

    void ShowComingSoonDialog();
    // From the folder "Dialogs/Level/".
    Dialog& ShowLevelDialog(std::string_view name);

    // Level packs.

    static std::string GetLevelPartName(int landmarkIndex, int partInex);
    std::filesystem::path GetResFilePath(std::string_view fileName) const;
    // The host's entry point, which brings its list of packs.
    void HandleMessage(const std::string& msgString);
    void StartDownloadNewRes();
    void FinishDownload(const std::vector<LevelInfo>& infos);

    void Expose(Methods& methods) override;

protected:
    void OnCreate() override;

private:
    void LoadPacks();
    bool LoadPack(const std::filesystem::path& file, bool hasLandmark);
    bool ContinuesCatalogue(const LevelPack& pack) const;
    void RebuildProgressOncePerVersion();
    void OpenWhatFollows(const LevelConfig& level);
    bool StorePacks(const std::vector<LevelInfo>& infos);

    std::filesystem::path persistentDataPath;
    std::vector<LevelInfo> downloadList;
    // The version of the list that is being downloaded, or -1.
    int newVersion = -1;
    Ref<LevelDownloadDialog> m_DownloadDialog;
};

}  // namespace lexivo
