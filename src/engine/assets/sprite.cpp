/*
 * Loads a sprite by reading just the picture's size and border, and leaves the pixels to
 * Texture::Decode. Level n is the picture halved n times, taken from the nearest ready-made copy
 * that is no smaller than needed.
 */
#include "engine/assets/sprite.h"

#include <atomic>

#include "engine/assets/file_source.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

Insets ReadBorder(const FileSource& files, const std::string& path) {
    // A missing file reads as empty text and so gives no border, as does any count of words but
    // four. A negative number counts as 0: "12 -3 0 4" gives 12, 0, 0 and 4.
    const std::string text = files.Read(path + ".border").value_or("");
    const auto words = SplitWords(text);
    if (words.size() != 4) return {};
    const auto edge = [&](int i) { return static_cast<float>(std::max(ParseInt(words[i]).value_or(0), 0)); };
    return {edge(0), edge(1), edge(2), edge(3)};
}

}  // namespace

Texture::Texture(std::shared_ptr<const FileSource> files, std::string path, Vec2i size)
    : m_Files(std::move(files)), m_Path(std::move(path)), m_Size(size) {
    // Atomic, so that textures made on different threads still get different ids. The first id is
    // 1.
    static std::atomic<uint32_t> lastId = 0;
    m_Id = ++lastId;
}

std::string Texture::FileName(int level) const {
    return level ? fmt::format("{}@{}.png", m_Path, 1 << level) : m_Path + ".png";
}

int Texture::StoredLevel(int level) const {
    while (level > 0 && !m_Files->Has(FileName(level))) --level;
    return level;
}

Bitmap Texture::Decode(int level) const {
    // A copy that is missing or cannot be decoded gives way to the next larger one. If level 3 is
    // wanted and only level 1 is readable, that one is halved twice.
    for (int stored = level; stored >= 0; --stored) {
        const auto bytes = m_Files->Read(FileName(stored));
        auto bitmap = bytes ? Bitmap::FromPng(*bytes) : std::nullopt;
        if (!bitmap) continue;
        for (int i = stored; i < level; ++i) bitmap = bitmap->Halved();
        return std::move(*bitmap);
    }
    throw std::runtime_error("The picture " + m_Path + " cannot be read");
}

SpritePtr Sprite::Load(const std::shared_ptr<const FileSource>& files, const std::string& path) {
    const auto size = Bitmap::SizeOfPng(files->Read(path + ".png", Bitmap::kPngHeaderSize).value_or(""));
    if (!size) return nullptr;
    return std::make_shared<Sprite>(Sprite{.name = path.substr(path.rfind('/') + 1),
                                           .texture = std::make_shared<Texture>(files, path, *size),
                                           .rect = {Vec2(0), Vec2(*size)},
                                           .border = ReadBorder(*files, path)});
}

}  // namespace engine
