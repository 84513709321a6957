// A Texture is a picture file whose pixels are read when they are needed; a Sprite is a rectangle of one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/asset_types.h"
#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"

namespace engine {

class FileSource;

class Texture {
public:
    Texture(std::shared_ptr<const FileSource> files, std::string path, Vec2i size);

    // Never used twice in a process, so caches may outlive the texture.
    uint32_t Id() const { return m_Id; }
    Vec2 Size() const { return m_Size; }
    // The picture, halved `level` times. Large pictures come with ready-made smaller copies ("name@2.png"), which
    // spare decoding the full one. Throws when the file is damaged.
    Bitmap Decode(int level) const;
    // The level of the file that Decode reads for `level`: Decode(level) is Decode(StoredLevel(level)) halved the
    // rest of the way.
    int StoredLevel(int level) const;

private:
    std::string FileName(int level) const;

    std::shared_ptr<const FileSource> m_Files;
    std::string m_Path;
    Vec2 m_Size;
    uint32_t m_Id;
};

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    // In the texture's pixels, from its bottom left.
    Rect rect;
    // The nine-slice edges that do not stretch.
    Insets border;

    // Null when the file is missing, is not a PNG or is too large.
    static SpritePtr Load(const std::shared_ptr<const FileSource>& files, const std::string& path);

    Vec2 Size() const { return rect.Size(); }
    Rect OuterUv() const { return {rect.min / texture->Size(), rect.max / texture->Size()}; }
};

}  // namespace engine
