/*
 * Finds built-in resources by path and kind, and keeps those that callers want cached. The typed
 * loaders go through LoadResource, which looks in the cache, then in the engine, and throws
 * ResourceNotFound when neither has the path. For templates and text that exception reaches the
 * caller; for sprites and sounds it is reported instead, and a sprite falls back to the default
 * one. Sheets and animations are JSON parsed from text assets.
 */
#include "core/resource_manager.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/services.h"

namespace lexivo::ResourceManager {
namespace {

constexpr std::string_view FILE_EXT[] = {".png", ".jpg"};
constexpr std::string_view kSoundFolder = "Music/";

// The kind is part of the key, since a template may bear the name of its sprite.
struct Cache {
    std::map<std::pair<std::string, ResourceType>, Resource> loaded;
};

Resource Read(std::string_view path, ResourceType kind) {
    engine::Resources& resources = engine::GetResources();
    if (kind == TYPE_SPRITE) return resources.FindSprite(path);
    if (kind == TYPE_TEMPLATE) return resources.FindTemplate(path);
    if (kind == TYPE_TEXT) return resources.FindText(path);
    return resources.FindAudio(path);
}

// A cached resource is returned even when `caching` is false, which only keeps a new one from
// being stored. Failures are not remembered, so a missing path is looked up afresh each time.
std::optional<Resource> FindOfKind(std::string_view path, bool caching, ResourceType kind) {
    auto& loaded = engine::Global<Cache>().loaded;
    const std::pair key(std::string(path), kind);
    if (const auto cached = loaded.find(key); cached != loaded.end()) return cached->second;

    Resource resource = Read(path, kind);
    if (std::visit([](const auto& handle) { return !handle; }, resource)) return std::nullopt;
    if (caching) loaded.emplace(key, resource);
    return resource;
}

// Null when the path exists only as another kind, as when a template is asked for and LoadResource
// comes back with a sprite.
template <class Handle>
Handle LoadAs(std::string_view path, bool caching, ResourceType kind) {
    const Resource resource = LoadResource(path, caching, kind);
    return std::holds_alternative<Handle>(resource) ? std::get<Handle>(resource) : nullptr;
}

template <class Handle>
Handle LoadOrReport(std::string_view path, bool caching, ResourceType kind, std::string_view kindName) {
    try {
        return LoadAs<Handle>(path, caching, kind);
    } catch (const ResourceNotFound& error) {
        engine::ReportError(error.what());
        if (engine::GetResources().Has(path)) engine::log::Warning("Not a {}: {}", kindName, path);
        return nullptr;
    }
}

Json LoadJson(std::string_view folder, std::string_view name, bool caching) {
    const std::string path = std::string(folder).append(name);
    const engine::TextAssetPtr asset = LoadText(path, caching);
    auto json = ParseJson(asset ? std::string_view(asset->text) : "");
    if (!json) throw std::runtime_error("Not valid JSON: " + path);
    return std::move(*json);
}

}  // namespace

// Sprites and sounds must be of the kind asked for. Other requests fall back to every kind in the
// order below, so with TYPE_ANY a template wins over a sprite of the same name.
Resource LoadResource(std::string_view path, bool caching, ResourceType resType) {
    if (resType != TYPE_ANY) {
        if (auto resource = FindOfKind(path, caching, resType)) return *resource;
    }
    if (resType != TYPE_SPRITE && resType != TYPE_AUDIOCLIP) {
        for (const ResourceType kind : {TYPE_TEMPLATE, TYPE_TEXT, TYPE_SPRITE, TYPE_AUDIOCLIP}) {
            if (auto resource = FindOfKind(path, caching, kind)) return *resource;
        }
    }
    throw ResourceNotFound(path);
}

engine::TemplatePtr LoadUITemplate(std::string_view path, bool caching) {
    return LoadAs<engine::TemplatePtr>(path, caching, TYPE_TEMPLATE);
}

engine::TextAssetPtr LoadText(std::string_view path, bool caching) {
    return LoadAs<engine::TextAssetPtr>(path, caching, TYPE_TEXT);
}

engine::SpritePtr LoadSprite(std::string_view path, bool caching) {
    const auto sprite = LoadOrReport<engine::SpritePtr>(path, caching, TYPE_SPRITE, "sprite");
    // The comparison ends the recursion when the default sprite itself is missing; the result is
    // null then.
    return sprite || path == DEFAULT_SPRITE ? sprite : LoadSprite(DEFAULT_SPRITE);
}

engine::AudioClipPtr LoadAudioClip(std::string_view name, bool caching) {
    const std::string path = std::string(kSoundFolder).append(name);
    return LoadOrReport<engine::AudioClipPtr>(path, caching, TYPE_AUDIOCLIP, "AudioClip");
}

Json LoadSheet(std::string_view name) {
    Json sheet = LoadJson(ResourceDef::SHEET_DIR, name, /*caching=*/false);
    // A sheet without rows gives an empty array, so callers can loop over the result unchecked.
    if (JsonArray(sheet, ResourceDef::EXCEL_KEY).empty()) return Json::array();
    return std::move(sheet[ResourceDef::EXCEL_KEY]);
}

Json LoadAnim(std::string_view name) {
    // Only the text is cached; the JSON is parsed anew on each call, so the caller owns its copy.
    return LoadJson(ResourceDef::ANIM_DIR, name, /*caching=*/true);
}

bool IsResourceExist(std::string_view path) {
    return engine::GetResources().Files().Has(std::string(path));
}

std::string RemoveFileExtension(std::string_view name) {
    for (const std::string_view extension : FILE_EXT) {
        // Only the comparison is in lower case: "Icon.PNG" becomes "Icon", while "notes.txt" comes
        // back whole.
        if (engine::ToLower(name).ends_with(extension)) return std::string(name.substr(0, name.rfind('.')));
    }
    return std::string(name);
}

std::vector<std::string> GetFiles(std::string_view path) {
    std::vector<std::string> names;
    // The list of a folder is itself a sheet, named after the path: "UI/Icons" is read from
    // "Excel2Json/UI_Icons", one name per row.
    for (const Json& row : LoadSheet(engine::ReplaceAll(path, "/", "_"))) names.push_back(AsText(row));
    return names;
}

}  // namespace lexivo::ResourceManager
