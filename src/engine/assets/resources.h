// Resources by path, without extension: the built-in ones, or those of one bundle. Every Find gives null for what
// is not there. A bundle's templates may use the built-in theme, templates and sprites beside their own.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_types.h"
#include "engine/assets/file_source.h"

namespace engine {

class Theme;
struct Markup;

class Resources : public std::enable_shared_from_this<Resources> {
public:
    // What `files` lacks is looked for in `fallback`.
    explicit Resources(std::shared_ptr<const FileSource> files, std::shared_ptr<Resources> fallback = nullptr);
    ~Resources();

    // Both throw ArchiveError for anything but a whole, readable bundle.
    static BundlePtr OpenBundle(const std::filesystem::path& file);
    static BundlePtr BundleFromBytes(std::string_view bytes);

    // ".png". The same path gives the same sprite; its pixels are read when it is first drawn.
    SpritePtr FindSprite(std::string_view path);
    // ".xml". Each call gives a tree of its own.
    TemplatePtr FindTemplate(std::string_view path);
    // ".json" or ".txt".
    TextAssetPtr FindText(std::string_view path) const;
    // ".ogg".
    AudioClipPtr FindAudio(std::string_view path) const;
    // Whether this set itself holds a resource of any kind at the path.
    bool Has(std::string_view path) const;

    const FileSource& Files() const { return *m_Files; }
    const Markup* FindMarkup(std::string_view path);
    const Theme& GetTheme();

private:
    std::shared_ptr<const FileSource> m_Files;
    std::shared_ptr<Resources> m_Fallback;
    std::map<std::string, SpritePtr, std::less<>> m_Sprites;
    std::map<std::string, std::unique_ptr<Markup>, std::less<>> m_Markup;
    std::unique_ptr<Theme> m_Theme;
};

}  // namespace engine
