// The catalogue: how it is built from the sheet and the packs.
#include "levels/level_manager.h"

#include "core/outside_counts.h"
#include "core/prelude.h"
#include "engine/storage/files.h"

namespace lexivo {
namespace {

constexpr char kLevelDialogFolder[] = "Dialogs/Level/";

// Comparing with zero also works where char is signed and a negative letter leaves a remainder of
// -1.
bool IsOdd(char letter) {
    return letter % 2 != 0;
}

void OnComingSoonClick(Dialog& dialog, Object& button) {
    if (button.Name() == GeneralDialog::BUTTON_NEGATIVE) dialog.Dissmiss();
}

}  // namespace

void LevelManager::OnCreate() {
    // A second instance removes itself before it touches anything, so the first one keeps the
    // catalogue.
    if (Instance()) return GetObject().Destroy();
    Instance() = this;
    persistentDataPath = engine::FilesDirectory();
    std::error_code ignored;  // Storing a pack tries again, and reports its failure.
    std::filesystem::create_directories(persistentDataPath / DIR_NAME, ignored);
}

// The order matters. The pointers in mAllLevelConfigs go before the records they point to, packs
// are checked against the sheet's last landmark, and progress is laid out over the finished
// catalogue. LoadPacks adds the landmarks of the packs each time, so a caller that rebuilds must
// first call ClearNewLandmarks.
void LevelManager::InitLevels() {
    mAllLevelConfigs.clear();
    mTopLevelConfigs.clear();
    LoadLevels(ResourceManager::LoadSheet(ResourceDef::LEVEL_CONFIG_SHEET));
    LoadPacks();
    RebuildProgressOncePerVersion();
}

// Rows must come grouped by landmark and chapter, since a row is compared only with the one before
// it. The first row may carry on the last landmark already loaded, which is how a later part of a
// pack joins it, but each call starts a new chapter. The records sit in deques because appending
// to a deque leaves references to its elements valid, and the parent pointers and mAllLevelConfigs
// rely on that.
void LevelManager::LoadLevels(const Json& rows) {
    TopLevelConfig* topLevel = mTopLevelConfigs.empty() ? nullptr : &mTopLevelConfigs.back();
    MiddleLevelConfig* chapter = nullptr;
    for (const Json& row : rows) {
        if (std::string name = JsonText(row, KeyDef::CFG_TOP_LEVEL_NAME); !topLevel || topLevel->name != name) {
            topLevel = &mTopLevelConfigs.emplace_back();
            topLevel->index = static_cast<int>(mTopLevelConfigs.size()) - 1;
            topLevel->name = std::move(name);
            topLevel->landmark = JsonText(row, KeyDef::CFG_TOP_LEVEL_LANDMARK);
            chapter = nullptr;
        }
        if (const int index = JsonInt(row, KeyDef::CFG_MIDDLE_LEVEL) - 1; !chapter || chapter->index != index) {
            chapter = &topLevel->middleLevels.emplace_back();
            chapter->index = index;
            chapter->parentIndex = topLevel->index;
            chapter->parent = topLevel;
        }
        chapter->levels.push_back({.index = JsonInt(row, KeyDef::CFG_LEVEL) - 1,
                                   .parentIndex = chapter->index,
                                   .parent = chapter,
                                   .id = LevelCount(),
                                   .coin = OutsideCounts::Coins(JsonInt(row, KeyDef::CFG_LEVEL_COIN)),
                                   .json = JsonText(row, KeyDef::CFG_LEVEL_JSON),
                                   .versionCode = JsonInt(row, KeyDef::CFG_LEVEL_VERSION_CODE),
                                   .fortello = JsonInt(row, KeyDef::CFG_LEVEL_FORTELLO) == 1,
                                   .cashId = JsonInt(row, KeyDef::CFG_LEVEL_CASH)});
        // Appended after the record took LevelCount() as its id, so a level's id equals its place
        // in this list.
        mAllLevelConfigs.push_back(&chapter->levels.back());
    }
}

void LevelManager::LoadWeekendEventLevels(const Json& rows) {
    mWeekendLevels.clear();
    for (const Json& row : rows) mWeekendLevels.push_back(JsonText(row, KeyDef::CFG_LEVEL_JSON));
}

// A missing part ends its landmark, and a landmark without a first part ends the chain. So does a damaged pack, since
// the levels behind it would take its ids.
void LevelManager::LoadPacks() {
    // The chain starts at the first pack ever stored. From 1200 it tries 1201, 1202 and so on; if
    // 1202 is missing it goes to 1300, and if that is missing too it stops.
    auto next = LevelPack::ParseName(GameData::GetInstance().GetString(KeyDef::GD_LEVEL_RES_FIRST_CONFIG_NAME));
    while (next) {
        const std::filesystem::path file = GetResFilePath(GetLevelPartName(next->landmark, next->part));
        if (std::error_code ignored; std::filesystem::exists(file, ignored)) {
            if (!LoadPack(file, next->part == 0)) return log::Warning("The level pack {} is damaged", file.string());
            ++next->part;
        } else {
            log::Info("There is no level pack {}", file.string());
            if (next->part == 0) return;
            next = {next->landmark + 1, 0};
        }
    }
}

bool LevelManager::LoadPack(const std::filesystem::path& file, bool hasLandmark) {
    std::optional<LevelPack> pack = LevelPack::FromBytes(engine::ReadFile(file).value_or(""));
    // Checked before anything is added, so a refused pack leaves the catalogue as it was.
    if (!pack || !ContinuesCatalogue(*pack)) return false;
    LoadLevels(pack->rows);
    if (hasLandmark) LandmarkData::Instance()->AddNewLandmark(std::move(pack->landmark));
    return true;
}

// The chapter count is also the number of the last chapter, as chapters are numbered from 1.
// Behind a landmark with 4 chapters, a pack may begin with chapter 5 of that landmark or with
// chapter 1 of another.
bool LevelManager::ContinuesCatalogue(const LevelPack& pack) const {
    if (mTopLevelConfigs.empty()) return pack.Follows("", 0);
    const TopLevelConfig& last = mTopLevelConfigs.back();
    return pack.Follows(last.name, static_cast<int>(last.middleLevels.size()));
}

// The order depends on the letters alone, so a level looks the same each time. For "ABCD" the last
// letter, 68, is even, so A and C go first; B is even, so they are put in front and give "CA". A
// is odd, so B and D are appended: "CABD".
std::string LevelManager::RearrangeLetters(std::string_view letters) {
    if (letters.size() < 2) return std::string(letters);
    std::string result;
    const auto takeEveryOther = [&](size_t first) {
        const bool append = IsOdd(letters[1 - first]);
        for (size_t i = first; i < letters.size(); i += 2) result.insert(append ? result.size() : 0, 1, letters[i]);
    };
    const size_t first = IsOdd(letters.back());
    takeEveryOther(first);
    takeEveryOther(1 - first);
    return result;
}

void LevelManager::ShowComingSoonDialog() {
    GeneralDialog::ShowGeneralDialog("ComingSoonDialog", *GameMain::Instance(), {this, OnComingSoonClick});
}

Dialog& LevelManager::ShowLevelDialog(std::string_view name) {
    const TemplatePtr dialog = ResourceManager::LoadUITemplate(kLevelDialogFolder + std::string(name));
    return GameMain::Instance()->AddOrRaiseLayer(dialog).GetObject().Get<Dialog>();
}

// The inverse of LevelPack::ParseName: landmark 3 and part 1 give "0301".
std::string LevelManager::GetLevelPartName(int landmarkIndex, int partInex) {
    return fmt::format("{:02}{:02}", landmarkIndex, partInex);
}

std::filesystem::path LevelManager::GetResFilePath(std::string_view fileName) const {
    return persistentDataPath / DIR_NAME / fileName;
}

}  // namespace lexivo
