// Keeps on the graphics device what is being drawn, at the resolution it is drawn in. Glyphs and small sprites share
// atlas pages, so that a screen takes few draw calls; large pictures have textures of their own. Both pages and large
// pictures are dropped when they have gone out of use and memory is short.
#pragma once

#include <future>
#include <map>
#include <unordered_map>

#include "engine/render/font.h"
#include "engine/render/render_device.h"

namespace engine {

class Texture;

// What happens in the frame that first shows a picture which is slow to decode.
enum class PictureLoading {
    Blocking,    // the frame waits for it
    Background,  // a coarser copy stands in until it is ready
};

class TextureCache {
public:
    struct Placement {
        TextureId texture = 0;
        Rect uv;
        bool opaque = false;
    };
    // A picture as it leaves the thread that decodes it.
    struct Decoded {
        Bitmap bitmap;
        // Worked out only for a picture that has a texture of its own.
        bool opaque;
    };
    // A file being decoded for the pictures that one frame asks for.
    using SharedSource = std::shared_ptr<const std::shared_future<Bitmap>>;
    // By picture, level and colouring.
    using Decodings = std::map<uint64_t, std::future<Decoded>>;
    struct PlacedGlyph {
        Placement placement;
        // In pixels from the pen, y up. Empty for a blank.
        Rect bounds;
    };

    TextureCache(RenderDevice& device, PictureLoading loading) : m_Device(device), m_Loading(loading) {}
    TextureCache(const TextureCache&) = delete;
    ~TextureCache();

    // Placements are good until the next call of this.
    void BeginFrame(Vec2 screenSize);

    // For a cache on a device that keeps nothing, whose frames only find out what there is to decode: from now on each
    // picture is decoded by the thread that waits for it, and TakeMissed is that thread.
    void DecodeOnWaitingThread();
    Decodings TakeMissed();
    // What another cache took, which this one's first frame then uses instead of decoding it again.
    void Adopt(Decodings decoded);
    // A picture has been decoded in the background, and the next frame would show it.
    bool HasNewPicture() const;
    // Hands one such picture to the device, which takes time too; says whether there was one. Placements made since
    // BeginFrame are still good.
    bool StoreDecoded();

    const Placement& White();
    // Null while the picture is being decoded. All that a frame misses are decoded side by side; AwaitMissed waits for
    // them and says whether there were any, in which case the frame has to be built again.
    const Placement* Get(const Texture& texture, float pixelsPerTexel, bool gray);
    bool AwaitMissed();
    const PlacedGlyph& Get(Font& font, const GlyphImageKey& key);

private:
    struct Page {
        TextureId texture;
        int usedHeight;
        uint64_t lastFrame;
    };
    struct Shelf {
        TextureId page;
        Vec2i next;
        int height;
    };
    struct LargePicture {
        Placement placement;
        size_t pixels;
        uint64_t lastFrame;
    };

    const Placement* FindLoaded(const Texture& texture, int level, bool gray);
    std::future<Decoded> Decode(const Texture& texture, int level, bool gray, bool awaited);
    void Store(uint64_t key, std::future<Decoded>& decoding);
    Placement Pack(const Bitmap& bitmap);
    Shelf& ShelfFor(Vec2i size);
    // Marks the page that holds a placement as drawn in this frame.
    void Use(const Placement& placement);
    void DropUnusedPages(size_t budget);
    void DropPage(TextureId page);
    void DropUnusedLargePictures(size_t budget);

    RenderDevice& m_Device;
    PictureLoading m_Loading;
    uint64_t m_Frame = 0;

    Vec2i m_PageSize{1};
    std::vector<Page> m_Pages;
    std::vector<Shelf> m_Shelves;
    std::optional<Placement> m_White;
    std::unordered_map<uint64_t, Placement> m_Sprites;
    std::unordered_map<uint64_t, PlacedGlyph> m_Glyphs;

    std::unordered_map<uint64_t, LargePicture> m_Large;
    // Those that the frame waits for, and those that it does without.
    Decodings m_Missed;
    Decodings m_Decoding;
    Decodings m_Adopted;
    // Deferred while the missed pictures are decoded on the thread that waits for them.
    std::launch m_Launch = std::launch::async;
    // The files being decoded for this frame's pictures, by texture and stored level.
    std::unordered_map<uint64_t, std::weak_ptr<const std::shared_future<Bitmap>>> m_Sources;
};

}  // namespace engine
