/*
 * Sends pictures through SavePng and FromPng, and checks that reading premultiplies colour by
 * alpha, narrows 16-bit channels to 8 bits, and yields nothing for incomplete input.
 */
#include "engine/render/bitmap.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Two opaque pixels of 16 bits a channel: 0x8080 red with 0x4040 green, then white.
const std::string kSixteenBitPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x10\x06\x00\x00"
    "\x00\xa4\xb2\xa3\xc9\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\x68\x68\x70\x70\x60\x60\xf8\x0f\x07\x00\x4d\x1a"
    "\x0b\x77\x93\xaa\x6a\x45\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;

TEST(Bitmap, ReadsWhatItWroteWithItsAlphaPremultiplied) {
    Bitmap picture({3, 2}, {200, 100, 50, 255});
    picture.At(1, 0) = {200, 100, 50, 128};
    picture.At(2, 1) = {10, 20, 30, 0};
    const support::TempFolder folder;
    ASSERT_TRUE(picture.SavePng(folder / "picture.png"));

    const std::optional<Bitmap> read = Bitmap::FromPng(ReadFile(folder / "picture.png").value());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size, Vec2i(3, 2));
    EXPECT_EQ(read->At(0, 0), (Color32{200, 100, 50, 255}));
    // Scaled by 128/255, 200 becomes 100.4, 100 becomes 50.2 and 50 becomes 25.1, which are stored
    // as 100, 50 and 25.
    EXPECT_EQ(read->At(1, 0), (Color32{100, 50, 25, 128}));
    // Zero alpha wipes out the colour, so 10, 20, 30 does not come back.
    EXPECT_EQ(read->At(2, 1), (Color32{0, 0, 0, 0}));
}

TEST(Bitmap, ReadsSixteenBitsAChannelAsTheyStand) {
    const std::optional<Bitmap> read = Bitmap::FromPng(kSixteenBitPng);
    ASSERT_TRUE(read);
    // 0x8080 of 0xFFFF is 128 of 255, and 0x4040 is 64, since 65535 is 257 times 255.
    EXPECT_EQ(read->At(0, 0), (Color32{128, 64, 0, 255}));
    EXPECT_EQ(read->At(1, 0), (Color32{255, 255, 255, 255}));
}

TEST(Bitmap, RefusesWhatIsNotAWholePng) {
    // The last two begin as a valid picture does but break off early.
    for (const std::string& bytes : {""s, "GIF89a"s, kSixteenBitPng.substr(0, 40), kSixteenBitPng.substr(0, 24)}) {
        EXPECT_FALSE(Bitmap::FromPng(bytes)) << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace engine
