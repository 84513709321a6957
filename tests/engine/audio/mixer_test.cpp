/*
 * Plays clips through the mixer on a driver that writes to a file, then reads the file back to
 * find out what was mixed. Clips have one steady level, so the sum of level times volume tells
 * which channels sound: 8000 at half volume and 1000 at full give 5000. The driver's variables
 * must be set before a Mixer exists, which the fixture's members see to. The output is polled,
 * since it grows while the test waits.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace engine {
namespace {

using namespace std::string_literals;
using support::ScopedVariable;
using support::WaitUntil;

// A WAV file in which every sample has one level, so that the level of the output tells what is playing.
AudioClipPtr Steady(int16_t level) {
    constexpr uint32_t kFrames = 3000;
    std::string wave;
    // Appends the bytes of each field as they lie in memory, so the type of an argument sets its
    // width: a bare 16 takes four bytes, int16_t{1} two. The byte order is right for WAV on a
    // little-endian machine.
    const auto put = [&](auto... fields) { (wave.append(reinterpret_cast<const char*>(&fields), sizeof fields), ...); };
    wave += "RIFF";
    // The RIFF size leaves out the first eight bytes: 36 more of headers and 6000 of samples make
    // 6036.
    put(36 + kFrames * 2);
    wave += "WAVEfmt ";
    put(16, int16_t{1}, int16_t{1}, 44'100, 88'200, int16_t{2}, int16_t{16});  // PCM, mono, 16 bits
    wave += "data";
    put(kFrames * 2);
    for (uint32_t frame = 0; frame < kFrames; ++frame) put(level);
    return std::make_shared<AudioClip>("steady", wave);
}

// Runs the real mixer on SDL's driver that writes its output to a file.
class MixerTest : public testing::Test {
protected:
    std::vector<int16_t> Output() const {
        // A file that is not there yet reads as empty, and the division below drops an odd last
        // byte.
        const std::string bytes = ReadFile(folder / "output.raw").value_or("");
        std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
        std::copy_n(bytes.data(), samples.size() * sizeof(int16_t), reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    // Whether the output comes to hold this level without a gap for several lengths of a clip.
    bool SettlesAt(int level) const {
        constexpr size_t kSamples = 15'000;
        return WaitUntil([&] {
            const std::vector<int16_t> output = Output();
            // The size is tested first, as the iterator would otherwise point before the
            // beginning. Older output is ignored, and a sample may be off by 2.
            return output.size() >= kSamples && std::all_of(output.end() - kSamples, output.end(),
                                                            [&](int sample) { return std::abs(sample - level) <= 2; });
        });
    }

    // The folder comes first because the path in the last member is built from it, and so it also
    // goes last.
    const support::TempFolder folder;
    const ScopedVariable driver{"SDL_AUDIODRIVER", "disk"};
    const ScopedVariable file{"SDL_DISKAUDIOFILE", folder / "output.raw"};
};

TEST_F(MixerTest, MixesGaplessLoopsAtTheVolumesOfTheirChannels) {
    Mixer mixer(true);
    mixer.SetVolume(0, 0.5f);
    mixer.Play(0, Steady(8000), true);  // before the device is open
    ASSERT_TRUE(SettlesAt(4000));
    mixer.Play(1, Steady(1000), true);
    ASSERT_TRUE(SettlesAt(5000));
    // A new clip replaces the one on its channel but keeps the channel's volume: 4000 at half plus
    // 1000 gives 3000.
    mixer.Play(0, Steady(4000), true);
    ASSERT_TRUE(SettlesAt(3000));
    mixer.SetVolume(0, 1);
    mixer.Stop(1);
    ASSERT_TRUE(SettlesAt(4000));
}

TEST_F(MixerTest, HoldsEverythingWhilePausedAlsoWhatStartsMeanwhile) {
    Mixer mixer(true);
    mixer.Play(0, Steady(1000), true);
    ASSERT_TRUE(SettlesAt(1000));
    mixer.SetPaused(true);
    mixer.Play(1, Steady(2000), false);
    ASSERT_TRUE(SettlesAt(0));
    // The clip lasts 3000 frames, about 68 milliseconds, and still counts as playing because its
    // time stands still during the pause.
    EXPECT_TRUE(mixer.IsPlaying(1));

    mixer.SetPaused(false);
    ASSERT_TRUE(SettlesAt(1000));
    EXPECT_FALSE(mixer.IsPlaying(1));
}

TEST_F(MixerTest, PlaysOneClipOnOneMixerAfterAnother) {
    const AudioClipPtr clip = Steady(7000);
    // The mixers share one clip object, so what one of them does with it must not hinder the next.
    for (int round = 0; round < 3; ++round) {
        Mixer mixer(true);
        ASSERT_TRUE(mixer.WaitForDevice());
        mixer.Play(2, clip, false);
        EXPECT_TRUE(WaitUntil([&] { return std::ranges::count_if(Output(), [](int s) { return s > 6900; }) > 5000; }));
        EXPECT_TRUE(WaitUntil([&] { return !mixer.IsPlaying(2); }));
    }
}

TEST_F(MixerTest, ABrokenClipOnlySilencesItsChannel) {
    Mixer mixer(true);
    ASSERT_TRUE(mixer.WaitForDevice());
    for (const std::string& bytes : {""s, "<html>Not found</html>"s, "OggS and then nonsense"s}) {
        const auto broken = std::make_shared<AudioClip>("broken", bytes);
        mixer.Play(0, broken, true);
        mixer.Play(1, Steady(1000), true);
        // The broken clip takes the channel from a sounding loop, which must not play on beneath
        // it.
        mixer.Play(1, broken, false);
        EXPECT_FALSE(mixer.IsPlaying(1));
    }
    EXPECT_TRUE(SettlesAt(0));
}

TEST(Mixer, WithoutADeviceOnlyALoopReadsAsPlaying) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "none of them");
    // Not asking for a device and failing to open one must look the same to the caller.
    for (const bool useDevice : {false, true}) {
        Mixer mixer(useDevice);
        mixer.Play(0, Steady(1), true);
        // With nothing to play it out, a clip that does not loop reads as finished at once;
        // otherwise a caller waiting for its end would wait forever.
        mixer.Play(1, Steady(1), false);
        EXPECT_FALSE(mixer.WaitForDevice());
        EXPECT_TRUE(mixer.IsPlaying(0));
        EXPECT_FALSE(mixer.IsPlaying(1));
        mixer.Stop(0);
        EXPECT_FALSE(mixer.IsPlaying(0));
    }
}

TEST(AudioClip, KnowsAnMp3FrameFromAJpeg) {
    const std::string rest(20, '\0');
    // An MP3 frame starts with eleven set bits. The second byte of a JPEG, D8, begins with the
    // bits 110 and so falls one short.
    for (const char* start : {"\xFF\xFB", "\xFF\xF3", "ID3"}) EXPECT_TRUE(AudioClip::IsPlayable(start + rest));
    for (const char* start : {"\xFF\xD8", "RIFF1234WEBP", "{}"}) EXPECT_FALSE(AudioClip::IsPlayable(start + rest));
}

}  // namespace
}  // namespace engine
