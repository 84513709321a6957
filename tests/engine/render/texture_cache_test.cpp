/*
 * Has one texture cache ask for the same picture at two scales and colourings, and checks that the
 * file is read whole only once. Get returns nothing for a texture that is not ready and counts it
 * as missed, AwaitMissed waits for the missed ones, and a second Get finds them. An in-memory file
 * source counts the readings, and a recording device keeps the uploads.
 */
#include "engine/render/texture_cache.h"

#include <future>
#include <map>
#include <mutex>

#include <gtest/gtest.h>

#include "engine/assets/file_source.h"
#include "engine/assets/sprite.h"
#include "engine/storage/files.h"
#include "support/recording_device.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// Files in memory, which count how often each is read whole. A whole reading waits for the gate, if there is one.
class CountedFiles final : public FileSource {
public:
    std::optional<std::string> Read(const std::string& name, size_t count) const override {
        const auto file = m_Files.find(name);
        if (file == m_Files.end()) return std::nullopt;
        if (count == kWholeFile) {
            // Waited for before the lock is taken, so a held-up reading does not block others at
            // the mutex.
            if (gate.valid()) gate.wait();
            const std::lock_guard lock(m_Mutex);
            ++wholeReads[name];
        }
        return file->second.substr(0, count);
    }
    std::vector<std::string> Names() const override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : m_Files) names.push_back(name);
        return names;
    }
    void Add(const std::string& name, const Bitmap& bitmap) {
        const support::TempFolder folder;
        const std::string file = (folder.Path() / "picture.png").string();
        ASSERT_TRUE(bitmap.SavePng(file));
        m_Files[name] = ReadFile(file).value();
    }

    std::shared_future<void> gate;
    mutable std::map<std::string, int> wholeReads;

private:
    mutable std::mutex m_Mutex;
    std::map<std::string, std::string> m_Files;
};

TEST(TextureCache, EveryLevelAndColouringThatAFrameWantsComesFromOneReadingOfTheFile) {
    const auto files = std::make_shared<CountedFiles>();
    files->Add("Red.png", Bitmap({256, 256}, {255, 0, 0, 255}));
    const SpritePtr sprite = Sprite::Load(files, "Red");
    std::promise<void> opening;
    // Holds the file shut until both textures have been asked for, so neither can be ready early.
    files->gate = opening.get_future().share();
    support::RecordingDevice device;
    TextureCache cache(device, PictureLoading::Blocking);

    // Half size in colour, an eighth in gray.
    const auto getBoth = [&] {
        return std::pair{cache.Get(*sprite->texture, 0.5f, false), cache.Get(*sprite->texture, 0.125f, true)};
    };
    cache.BeginFrame({540, 960});
    const auto [colourMissing, grayMissing] = getBoth();
    EXPECT_FALSE(colourMissing || grayMissing);
    opening.set_value();
    EXPECT_TRUE(cache.AwaitMissed());
    const auto [colour, gray] = getBoth();
    ASSERT_TRUE(colour && gray);
    EXPECT_FALSE(cache.AwaitMissed());
    EXPECT_EQ(files->wholeReads["Red.png"], 1);

    // Each is uploaded with a border of one pixel.
    ASSERT_EQ(device.uploads.size(), 2u);
    std::map<int, Color32> centres;
    // Keyed by width without the border: 256 times 0.5 gives 128, and 256 times 0.125 gives 32.
    // Row 1 is the first inside the border.
    for (const Bitmap& upload : device.uploads) centres[upload.size.x - 2] = upload.At(upload.size.x / 2, 1);
    EXPECT_EQ(centres[128], (Color32{255, 0, 0, 255}));
    // Red weighs 0.299 in the usual gray formula, and 255 times 0.299 is about 76.
    EXPECT_EQ(centres[32], (Color32{76, 76, 76, 255}));
}

}  // namespace
}  // namespace engine
