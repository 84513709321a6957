// Loads the built-in resources by path, without extension. What is loaded with caching stays for the whole run.
// A missing template or text throws ResourceNotFound; a missing sprite or sound is reported, and the game goes on.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json.h"
#include "core/resource_def.h"
#include "engine/assets/asset_types.h"

namespace lexivo {

struct ResourceNotFound : std::runtime_error {
    explicit ResourceNotFound(std::string_view path) : runtime_error("Resource not found: " + std::string(path)) {}
};

namespace ResourceManager {

inline constexpr char DEFAULT_SPRITE[] = "UIRes/default";

enum ResourceType { TYPE_ANY, TYPE_SPRITE, TYPE_TEMPLATE, TYPE_TEXT, TYPE_AUDIOCLIP };
using Resource = std::variant<engine::SpritePtr, engine::TemplatePtr, engine::TextAssetPtr, engine::AudioClipPtr>;

// Sprites and sounds must be of their kind. For the other types, a resource of any kind will do.
Resource LoadResource(std::string_view path, bool caching, ResourceType resType = TYPE_ANY);

// Both give null when the resource is of another kind.
engine::TemplatePtr LoadUITemplate(std::string_view path, bool caching = false);
engine::TextAssetPtr LoadText(std::string_view path, bool caching = false);
// The default sprite stands in for a missing one.
engine::SpritePtr LoadSprite(std::string_view path, bool caching = true);
// From the folder of sounds; null for a missing one.
engine::AudioClipPtr LoadAudioClip(std::string_view name, bool caching = true);

// The list of a sheet's rows, parsed anew on every call.
Json LoadSheet(std::string_view name);
// A key-frame animation file.
Json LoadAnim(std::string_view name);

// By the name of its file, extension included.
bool IsResourceExist(std::string_view path);
// Removes ".png" or ".jpg", in either case.
std::string RemoveFileExtension(std::string_view name);
// The names in the sheet that lists a folder.
std::vector<std::string> GetFiles(std::string_view path);

}  // namespace ResourceManager
}  // namespace lexivo
