// Decodes the shipped sounds with the game's own decoder and measures them.

#include <algorithm>
#include <cmath>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

// Interleaved, from -1 to 1.
using Samples = std::span<const float>;

size_t SampleCount(double seconds) {
    // Cuts to whole frames before it multiplies by the channels, so that a span never splits a
    // frame: 0.005 s is 220.5 frames, cut to 220, which makes 440 samples.
    return static_cast<size_t>(seconds * kSampleRate) * kChannels;
}

// In dB below full scale: a peak of 1 gives 0, and one of 0.5 about -6. Pure silence gives minus
// infinity. The samples must not be empty.
double Peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return 20 * std::log10(std::max(-lowest, highest));
}

// The mean power in dB, over both channels. A steady 0.1 has a mean square of 0.01, which gives
// -20.
double Level(Samples samples) {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / samples.size());
}

// The level of the loudest 50 ms. The windows overlap by half, so a short burst on the border of
// one lies well inside the next. Samples shorter than one window give minus infinity.
double LoudestMoment(Samples samples) {
    const size_t window = SampleCount(0.05);
    double loudest = -HUGE_VAL;
    for (size_t i = 0; i + window <= samples.size(); i += window / 2) {
        loudest = std::max(loudest, Level(samples.subspan(i, window)));
    }
    return loudest;
}

// Paths below the music folder, without their ending. They must match the files letter for letter,
// "unbelivable" included.
std::vector<std::string> EffectNames() {
    std::vector<std::string> names = {"button_click",
                                      "button_error",
                                      "game_settlement",
                                      "get_coin",
                                      "hint_success",
                                      "line_by_letter",
                                      "reward_word",
                                      "spell_correct",
                                      "spell_error",
                                      "spell_word_exist",
                                      "dictionary_show",
                                      "dictionary_choose",
                                      "daily_challenge_error",
                                      "daily_challenge_success",
                                      "daily_challenge_last_5seconds",
                                      "daily_challenge_target",
                                      "daily_challenge_time_out",
                                      "Piggy/dialog_show",
                                      "Piggy/star_move",
                                      "Piggy/piggy_coin"};
    for (int step = 1; step <= 7; ++step) names.push_back(fmt::format("Piggy/click_letter_{}", step));
    for (const char* grade : {"good", "great", "excellent", "amazing", "outstanding", "unbelivable"}) {
        names.push_back(fmt::format("RewardSound/combo_{}", grade));
        names.push_back(fmt::format("RewardSound/sfx_combo_{}", grade));
    }
    return names;
}

class ShippedSounds : public testing::Test {
protected:
    // In dB. The music stays well under the quietest effect.
    static constexpr double kHighestPeak = -4;
    // The bounds for effects apply to their loudest moment, as silence around a short sound would
    // pull its average down. Those for music apply to the whole piece.
    static constexpr double kQuietestEffect = -23;
    static constexpr double kLoudestEffect = -13;
    static constexpr double kQuietestMusic = -32;
    static constexpr double kLoudestMusic = -26;

    void SetUp() override {
        // Lets the mixer open on a machine without a sound card. It must be set before the device
        // is opened.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The last 0 forbids the mixer to settle for another format. Decode relies on that when it
        // reads the chunks as floats, and SampleCount when it turns seconds into samples.
        ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kChannels, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Empty when the file is missing or damaged.
    static std::vector<float> Decode(const std::string& name) {
        Mix_Chunk* chunk = Mix_LoadWAV(fmt::format("{}/assets/Music/{}.ogg", LEXIVO_SOURCE_DIR, name).c_str());
        if (!chunk) return {};
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        // alen counts bytes, hence the division. The samples are copied, because the chunk is
        // freed next.
        std::vector<float> samples(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return samples;
    }
};

TEST_F(ShippedSounds, EffectsAreShortPromptAndLevelWithEachOther) {
    for (const std::string& name : EffectNames()) {
        SCOPED_TRACE(name);
        const std::vector<float> decoded = Decode(name);
        const Samples effect = decoded;
        // Stops here for a missing file too, since the spans taken below must lie within the
        // sound.
        ASSERT_GT(effect.size(), SampleCount(0.05));
        EXPECT_LT(effect.size(), SampleCount(name == "line_by_letter" ? 0.12 : 3));
        EXPECT_LT(Peak(effect), kHighestPeak);
        EXPECT_GT(LoudestMoment(effect), kQuietestEffect);
        EXPECT_LT(LoudestMoment(effect), kLoudestEffect);
        // Some sample in the first 5 ms must pass about 0.005 of full scale.
        EXPECT_GT(Peak(effect.first(SampleCount(0.005))), -46) << "begins late";
        // The last millisecond must have faded to about 0.003 of full scale, or the cut would be
        // heard.
        EXPECT_LT(Peak(effect.last(SampleCount(0.001))), -50) << "ends with a click";
    }
}

TEST_F(ShippedSounds, MusicIsLongStaysUnderTheEffectsAndJoins) {
    for (const char* name : {"home_bgm", "game_bgm", "daily_challenge_bgm"}) {
        SCOPED_TRACE(name);
        const std::vector<float> decoded = Decode(name);
        const Samples loop = decoded;
        ASSERT_GT(loop.size(), SampleCount(60));
        EXPECT_LT(Peak(loop), kHighestPeak);
        EXPECT_GT(Level(loop), kQuietestMusic);
        EXPECT_LT(Level(loop), kLoudestMusic);

        // Each edge is compared with the piece's own level, so a quiet piece is not failed for
        // being quiet.
        for (Samples edge : {loop.first(SampleCount(0.005)), loop.last(SampleCount(0.005))}) {
            EXPECT_GT(Level(edge), Level(loop) - 20) << "a gap at the seam";
        }
        for (int channel = 0; channel < kChannels; ++channel) {
            // When the music loops, the first frame follows the last, so each channel must go on
            // from nearly the same value.
            EXPECT_NEAR(loop[channel], loop.last(kChannels)[channel], 0.004) << "a step at the seam";
        }
    }
}

}  // namespace
