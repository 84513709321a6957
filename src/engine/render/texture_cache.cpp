#include "engine/render/texture_cache.h"

#include <sys/resource.h>
#include <unistd.h>

#include "engine/assets/sprite.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

// Both budgets are in screens' worth of pixels. Once the atlas has outgrown its own, it sheds the pages that have gone
// longest undrawn, which hold what earlier screens and window sizes left in it. A page that the screen still draws is
// kept whatever the budget, so that nothing on screen is ever decoded and packed again.
constexpr float kAtlasBudget = 4;
constexpr float kLargePictureBudget = 7;
// In drawn frames: a page is out of use once it has not been drawn for this long, so that what blinks stays packed.
constexpr uint64_t kPageRest = 30;
constexpr Vec2i kLargestPackedSize{1024, 500};
constexpr int kLargestPackedArea = 400 * 400;
constexpr int kCoarsestLevel = 3;
// Textures of more pixels than this are slow to decode, and come with a ready-made copy at the stand-in level.
constexpr float kLargestQuickArea = 1024 * 1024;
constexpr int kStandInLevel = 2;
// Of the threads that decode such textures, as for `nice`.
constexpr int kBackgroundNiceness = 10;
// Of those that take what a frame has missed: the largest picture may keep one of them busy all along.
constexpr size_t kWaitingThreads = 2;

// Room for all that one screen shows, and not for much more: the device clears each page that it makes, which holds up
// the frame that needs it.
Vec2i PageSizeFor(Vec2 screenSize) {
    constexpr int kWidth = 2048;
    constexpr float kScreensPerPage = 2;
    int height = 512;
    while (height < kWidth && static_cast<float>(kWidth * height) < kScreensPerPage * screenSize.x * screenSize.y) {
        height *= 2;
    }
    return {kWidth, height};
}

// How often a texture is halved so that it is still a little finer than the screen, or very nearly as fine.
int LevelFor(float pixelsPerTexel) {
    int level = 0;
    while (level < kCoarsestLevel && pixelsPerTexel * static_cast<float>(2 << level) <= 1.1f) ++level;
    return level;
}

// Whether a picture shares the atlas, rather than having a texture of its own.
bool IsPacked(Vec2i size) {
    return size.x <= kLargestPackedSize.x && size.y <= kLargestPackedSize.y && size.x * size.y <= kLargestPackedArea;
}

uint64_t KeyOf(const Texture& texture, int level, bool gray) {
    return uint64_t{texture.Id()} << 8 | level << 1 | gray;
}

// These run on threads of their own. A picture that no frame waits for gives way to those that one does.
void DecodeStored(const Texture& texture, int stored, bool awaited, std::promise<Bitmap>& decoded) {
    if (!awaited) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNiceness);
    try {
        decoded.set_value(texture.Decode(stored));
    } catch (...) {
        decoded.set_exception(std::current_exception());
    }
}

// Takes its share of the file by value, so that the last picture made from it frees it here rather than on the main
// thread.
TextureCache::Decoded Derive(TextureCache::SharedSource source, int halvings, bool gray) {
    Bitmap bitmap = halvings > 0 ? source->get().Halved() : source->get();
    for (int i = 1; i < halvings; ++i) bitmap = bitmap.Halved();
    if (gray) bitmap.Desaturate();
    const bool opaque = !IsPacked(bitmap.size) && bitmap.IsOpaque();
    return {std::move(bitmap), opaque};
}

bool IsReady(const std::future<TextureCache::Decoded>& decoding) {
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

TextureCache::~TextureCache() {
    for (const Page& page : m_Pages) m_Device.DestroyTexture(page.texture);
    for (const auto& [key, picture] : m_Large) m_Device.DestroyTexture(picture.placement.texture);
}

void TextureCache::BeginFrame(Vec2 screenSize) {
    const auto pixelsOf = [screenSize](float screens) {
        return static_cast<size_t>(screens * screenSize.x * screenSize.y);
    };
    DropUnusedPages(1 + pixelsOf(kAtlasBudget) / (m_PageSize.x * m_PageSize.y));
    if (m_Pages.empty()) m_PageSize = PageSizeFor(screenSize);
    DropUnusedLargePictures(pixelsOf(kLargePictureBudget));
    // What the first frame did not ask for after all.
    if (m_Frame > 0) m_Adopted.clear();
    ++m_Frame;
    m_Sources.clear();
}

const TextureCache::Placement& TextureCache::White() {
    if (!m_White) m_White = Pack(Bitmap({2, 2}, Color32{}));
    Use(*m_White);
    return *m_White;
}

const TextureCache::Placement* TextureCache::Get(const Texture& texture, float pixelsPerTexel, bool gray) {
    const int level = LevelFor(pixelsPerTexel);
    if (const Placement* loaded = FindLoaded(texture, level, gray)) return loaded;

    const bool slow = level < kStandInLevel && texture.Size().x * texture.Size().y > kLargestQuickArea;
    const bool awaited = !slow || m_Loading == PictureLoading::Blocking;
    const uint64_t key = KeyOf(texture, level, gray);
    std::future<Decoded>& decoding = (awaited ? m_Missed : m_Decoding)[key];
    if (const auto adopted = m_Adopted.find(key); !decoding.valid() && adopted != m_Adopted.end()) {
        decoding = std::move(adopted->second);
        m_Adopted.erase(adopted);
    }
    if (!decoding.valid()) decoding = Decode(texture, level, gray, awaited);
    if (awaited) return nullptr;
    const Placement* coarser = FindLoaded(texture, level + 1, gray);
    return coarser ? coarser : Get(texture, 1.0f / (1 << kStandInLevel), gray);
}

// The levels and colourings of one picture that a frame asks for are all made from a single decoding of its file,
// by the thread of the first of them.
std::future<TextureCache::Decoded> TextureCache::Decode(const Texture& texture, int level, bool gray, bool awaited) {
    const int stored = texture.StoredLevel(level);
    // One decoding can serve several pictures only when each has a thread of its own to wait on it.
    if (m_Launch == std::launch::deferred) {
        return std::async(std::launch::deferred, [=] {
            std::promise<Bitmap> decoded;
            DecodeStored(texture, stored, awaited, decoded);
            return Derive(std::make_shared<const std::shared_future<Bitmap>>(decoded.get_future().share()),
                          level - stored, gray);
        });
    }
    std::weak_ptr<const std::shared_future<Bitmap>>& known = m_Sources[KeyOf(texture, stored, false)];
    if (SharedSource source = known.lock()) {
        return std::async(std::launch::async, Derive, std::move(source), level - stored, gray);
    }
    std::promise<Bitmap> promise;
    auto source = std::make_shared<const std::shared_future<Bitmap>>(promise.get_future().share());
    known = source;
    return std::async(std::launch::async,
                      [=, promised = std::move(promise), shared = std::move(source)]() mutable -> Decoded {
                          std::promise<Bitmap> decoded = std::move(promised);
                          DecodeStored(texture, stored, awaited, decoded);
                          return Derive(std::move(shared), level - stored, gray);
                      });
}

void TextureCache::DecodeOnWaitingThread() {
    m_Launch = std::launch::deferred;
}

TextureCache::Decodings TextureCache::TakeMissed() {
    // A deferred decoding runs on whichever thread waits for it first, so one more thread takes every other one.
    std::vector<std::future<Decoded>*> decodings;
    for (auto& [key, decoding] : m_Missed) decodings.push_back(&decoding);
    const auto waitForEvery = [&decodings](size_t first) {
        for (size_t index = first; index < decodings.size(); index += kWaitingThreads) decodings[index]->wait();
    };
    std::vector<std::future<void>> helpers;
    for (size_t first = 1; first < kWaitingThreads; ++first)
        helpers.push_back(std::async(std::launch::async, waitForEvery, first));
    waitForEvery(0);
    for (std::future<void>& helper : helpers) helper.get();
    return std::exchange(m_Missed, {});
}

void TextureCache::Adopt(Decodings decoded) {
    m_Adopted.merge(decoded);
}

bool TextureCache::AwaitMissed() {
    for (auto& [key, decoding] : m_Missed) Store(key, decoding);
    return !std::exchange(m_Missed, {}).empty();
}

const TextureCache::Placement* TextureCache::FindLoaded(const Texture& texture, int level, bool gray) {
    if (const auto packed = m_Sprites.find(KeyOf(texture, level, gray)); packed != m_Sprites.end()) {
        Use(packed->second);
        return &packed->second;
    }
    // A large picture that is zooming makes do with the next finer level, rather than being decoded again.
    for (const int usable : {level, std::max(level - 1, 0)}) {
        if (const auto large = m_Large.find(KeyOf(texture, usable, gray)); large != m_Large.end()) {
            large->second.lastFrame = m_Frame;
            return &large->second.placement;
        }
    }
    return nullptr;
}

void TextureCache::Store(uint64_t key, std::future<Decoded>& decoding) {
    // A damaged picture is reported once, and then drawn as nothing.
    Decoded decoded{Bitmap({1, 1}), false};
    Guard(nullptr, [&] { decoded = decoding.get(); });

    const Bitmap& bitmap = decoded.bitmap;
    if (IsPacked(bitmap.size)) {
        m_Sprites[key] = Pack(bitmap);
        return;
    }
    const Placement placement{m_Device.CreateTexture(bitmap.size), {Vec2(0), Vec2(1)}, decoded.opaque};
    m_Device.UpdateTexture(placement.texture, {0, 0}, bitmap);
    m_Large[key] = {placement, bitmap.pixels.size(), m_Frame};
}

bool TextureCache::HasNewPicture() const {
    return std::ranges::any_of(m_Decoding, [](const auto& entry) { return IsReady(entry.second); });
}

bool TextureCache::StoreDecoded() {
    const auto ready = std::ranges::find_if(m_Decoding, [](const auto& entry) { return IsReady(entry.second); });
    if (ready == m_Decoding.end()) return false;
    Store(ready->first, ready->second);
    m_Decoding.erase(ready);
    return true;
}

const TextureCache::PlacedGlyph& TextureCache::Get(Font& font, const GlyphImageKey& key) {
    const auto [entry, isNew] = m_Glyphs.try_emplace(key.Packed());
    if (isNew) {
        const GlyphImage image = font.Rasterize(key);
        if (!image.bitmap.pixels.empty()) {
            entry->second = {Pack(image.bitmap), Rect::FromSize(image.corner, image.bitmap.size)};
        }
    }
    Use(entry->second.placement);
    return entry->second;
}

TextureCache::Placement TextureCache::Pack(const Bitmap& bitmap) {
    const Bitmap padded = bitmap.Extruded();
    Shelf& shelf = ShelfFor(padded.size);
    m_Device.UpdateTexture(shelf.page, shelf.next, padded);
    const Rect uv = Rect::FromSize(Vec2(shelf.next + 1) / Vec2(m_PageSize), Vec2(bitmap.size) / Vec2(m_PageSize));
    shelf.next.x += padded.size.x;
    return {shelf.page, uv};
}

TextureCache::Shelf& TextureCache::ShelfFor(Vec2i size) {
    for (Shelf& shelf : m_Shelves) {
        const bool snug = shelf.height >= size.y && shelf.height <= size.y * 3 / 2 + 8;
        if (snug && shelf.next.x + size.x <= m_PageSize.x) return shelf;
    }
    const int height = (size.y + 7) / 8 * 8;
    auto page = std::ranges::find_if(m_Pages, [&](const Page& p) { return p.usedHeight + height <= m_PageSize.y; });
    if (page == m_Pages.end()) page = m_Pages.insert(page, {m_Device.CreateTexture(m_PageSize), 0, m_Frame});
    m_Shelves.push_back({page->texture, {0, page->usedHeight}, height});
    page->usedHeight += height;
    return m_Shelves.back();
}

void TextureCache::Use(const Placement& placement) {
    for (Page& page : m_Pages) {
        if (page.texture == placement.texture) page.lastFrame = m_Frame;
    }
}

void TextureCache::DropUnusedPages(size_t budget) {
    while (m_Pages.size() > budget) {
        const auto oldest = std::ranges::min_element(m_Pages, {}, &Page::lastFrame);
        if (oldest->lastFrame + kPageRest > m_Frame) return;
        DropPage(oldest->texture);
    }
}

void TextureCache::DropPage(TextureId page) {
    std::erase_if(m_Sprites, [page](const auto& entry) { return entry.second.texture == page; });
    std::erase_if(m_Glyphs, [page](const auto& entry) { return entry.second.placement.texture == page; });
    std::erase_if(m_Shelves, [page](const Shelf& shelf) { return shelf.page == page; });
    if (m_White && m_White->texture == page) m_White.reset();
    std::erase_if(m_Pages, [page](const Page& p) { return p.texture == page; });
    m_Device.DestroyTexture(page);
}

void TextureCache::DropUnusedLargePictures(size_t budget) {
    size_t pixels = 0;
    for (const auto& [key, picture] : m_Large) pixels += picture.pixels;
    while (pixels > budget) {
        const auto oldest =
            std::ranges::min_element(m_Large, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == m_Frame) return;
        pixels -= oldest->second.pixels;
        m_Device.DestroyTexture(oldest->second.placement.texture);
        m_Large.erase(oldest);
    }
}

}  // namespace engine
