/*
 * Looks resources up by path, first in the set's own files and then in its fallback, which a
 * bundle has in the built-in set. Sprites and parsed markup are kept by the set whose files hold
 * them, so bundles share the built-in ones. Templates, texts and sounds are made anew by each
 * call.
 */
#include "engine/assets/resources.h"

#include "engine/assets/archive.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/assets/theme.h"
#include "engine/audio/audio_clip.h"
#include "engine/services.h"

namespace engine {
namespace {

std::string FileName(std::string_view path, std::string_view extension) {
    return std::string(path).append(extension);
}

// "ui/icons/star" gives "star". Without a slash, rfind returns npos, which wraps to 0 when 1 is
// added, and the whole path is kept.
std::string LastStep(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

// The bundle shares ownership of the built-in resources, so they live at least as long as it does.
BundlePtr MakeBundle(Archive archive) {
    return std::make_shared<Resources>(FileSource::FromArchive(std::move(archive)), GetResources().shared_from_this());
}

}  // namespace

Resources::Resources(std::shared_ptr<const FileSource> files, std::shared_ptr<Resources> fallback)
    : m_Files(std::move(files)), m_Fallback(std::move(fallback)) {}

Resources::~Resources() = default;

BundlePtr Resources::OpenBundle(const std::filesystem::path& file) {
    return MakeBundle(Archive::Open(file));
}

BundlePtr Resources::BundleFromBytes(std::string_view bytes) {
    return MakeBundle(Archive::FromBytes(bytes));
}

SpritePtr Resources::FindSprite(std::string_view path) {
    if (const auto known = m_Sprites.find(path); known != m_Sprites.end()) return known->second;
    SpritePtr sprite = Sprite::Load(m_Files, std::string(path));
    // The result is not stored here, as the fallback keeps its own. A path found nowhere is not
    // remembered either, and is looked up again next time.
    if (!sprite && m_Fallback) return m_Fallback->FindSprite(path);
    if (sprite) m_Sprites.emplace(path, sprite);
    return sprite;
}

TemplatePtr Resources::FindTemplate(std::string_view path) {
    // Only the file's presence is checked; parsing waits for Template::Root. A template from the
    // fallback is tied to the fallback, so its own lookups do not see this bundle's files.
    // shared_from_this needs this object to be held by a shared_ptr.
    if (m_Files->Has(FileName(path, ".xml"))) return std::make_shared<Template>(shared_from_this(), std::string(path));
    return m_Fallback ? m_Fallback->FindTemplate(path) : nullptr;
}

TextAssetPtr Resources::FindText(std::string_view path) const {
    // Where both files exist, ".json" wins.
    for (const char* extension : {".json", ".txt"}) {
        if (auto text = m_Files->Read(FileName(path, extension))) {
            return std::make_shared<TextAsset>(TextAsset{LastStep(path), std::move(*text)});
        }
    }
    return m_Fallback ? m_Fallback->FindText(path) : nullptr;
}

AudioClipPtr Resources::FindAudio(std::string_view path) const {
    if (auto bytes = m_Files->Read(FileName(path, ".ogg"))) {
        return std::make_shared<AudioClip>(LastStep(path), std::move(*bytes));
    }
    return m_Fallback ? m_Fallback->FindAudio(path) : nullptr;
}

bool Resources::Has(std::string_view path) const {
    return std::ranges::any_of(std::array{".png", ".xml", ".json", ".txt", ".ogg"},
                               [&](const char* extension) { return m_Files->Has(FileName(path, extension)); });
}

const Markup* Resources::FindMarkup(std::string_view path) {
    if (const auto known = m_Markup.find(path); known != m_Markup.end()) return known->second.get();
    const std::string file = FileName(path, ".xml");
    const auto xml = m_Files->Read(file);
    if (!xml) return m_Fallback ? m_Fallback->FindMarkup(path) : nullptr;
    // The map holds pointers, so the returned address stays valid for the life of this set. When
    // Parse throws, nothing is stored.
    return m_Markup.emplace(path, std::make_unique<Markup>(Markup::Parse(*xml, file))).first->second.get();
}

const Theme& Resources::GetTheme() {
    // The last set in the chain decides, so a "theme.xml" inside a bundle is not used as the
    // theme.
    if (m_Fallback) return m_Fallback->GetTheme();
    if (!m_Theme) {
        const Markup* markup = FindMarkup("theme");
        m_Theme = markup ? std::make_unique<Theme>(*markup) : std::make_unique<Theme>();
    }
    return *m_Theme;
}

}  // namespace engine
