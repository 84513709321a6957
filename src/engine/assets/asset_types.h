// The handles by which resources are passed around.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip;
class Resources;
class Template;
struct Sprite;

struct TextAsset {
    std::string name;
    std::string text;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;
// A loaded bundle. It is unloaded when the last handle to it and to its assets is dropped.
using BundlePtr = std::shared_ptr<Resources>;
using SpritePtr = std::shared_ptr<const Sprite>;
using TemplatePtr = std::shared_ptr<Template>;
using TextAssetPtr = std::shared_ptr<const TextAsset>;

}  // namespace engine
