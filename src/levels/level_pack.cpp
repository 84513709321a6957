/*
 * Turns downloaded bytes into a LevelPack, or into nothing. FromBytes opens the bundle, reads its
 * rows, and accepts them only if each is filled in and Follows finds their numbering unbroken. The
 * catalogue later calls Follows again, to see whether the pack fits behind what is loaded.
 */
#include "levels/level_pack.h"

#include <algorithm>

#include "core/key_def.h"
#include "core/resource_def.h"
#include "engine/assets/archive.h"
#include "engine/assets/resources.h"

namespace lexivo {
namespace {

bool IsLevelRow(const Json& row) {
    return !JsonText(row, KeyDef::CFG_TOP_LEVEL_NAME).empty() && !JsonText(row, KeyDef::CFG_LEVEL_JSON).empty();
}

// A missing or unparsable sheet ends up as an empty array, which FromBytes refuses.
Json ReadRows(const engine::Resources& bundle) {
    const TextAssetPtr text = bundle.FindText("Levels_Sheet");
    const std::optional<Json> sheet = text ? ParseJsonObject(text->text) : std::nullopt;
    return sheet ? JsonArray(*sheet, ResourceDef::EXCEL_KEY) : Json::array();
}

}  // namespace

std::optional<LevelPack::Id> LevelPack::ParseName(std::string_view name) {
    if (name.size() != 4 || name.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // Both halves are known to be digits here, so the results can be dereferenced: "1203" gives
    // landmark 12, part 3.
    return Id{*engine::ParseInt(name.substr(0, 2)), *engine::ParseInt(name.substr(2))};
}

std::optional<LevelPack> LevelPack::FromBytes(std::string_view bytes) {
    try {
        const engine::BundlePtr bundle = engine::Resources::BundleFromBytes(bytes);
        Json rows = ReadRows(*bundle);
        if (!rows.empty() && std::all_of(rows.begin(), rows.end(), IsLevelRow)) {
            Landmark landmark{JsonText(rows.front(), KeyDef::CFG_TOP_LEVEL_NAME), bundle->FindSprite("Landmark"),
                              bundle->FindSprite("Seal")};
            LevelPack pack{std::move(rows), std::move(landmark)};
            // The pack is measured against its own start: if it begins with chapter 5, it must
            // follow chapter 4.
            const int firstChapter = std::max(1, JsonInt(pack.rows.front(), KeyDef::CFG_MIDDLE_LEVEL));
            if (pack.Follows(pack.landmark.name, firstChapter - 1)) return pack;
        }
        log::Warning("A level pack holds no valid sheet");
    } catch (const engine::ArchiveError& error) {
        log::Warning("A level pack cannot be read: {}", error.what());
    }
    return std::nullopt;
}

bool LevelPack::Follows(std::string name, int chapter) const {
    int level = 0;
    for (const Json& row : rows) {
        if (const std::string rowName = JsonText(row, KeyDef::CFG_TOP_LEVEL_NAME); rowName != name) {
            name = rowName;
            chapter = level = 0;
        }
        const int rowChapter = JsonInt(row, KeyDef::CFG_MIDDLE_LEVEL);
        // The first row must open a new chapter, so a pack cannot go on inside one. After chapter
        // 4, the rows 5/1, 5/2, 6/1 pass, while 5/1, 5/3 fail because level 2 is missing.
        if (level == 0 || rowChapter != chapter) {
            ++chapter;
            level = 0;
        }
        if (rowChapter != chapter || JsonInt(row, KeyDef::CFG_LEVEL) != ++level) return false;
    }
    return true;
}

}  // namespace lexivo
