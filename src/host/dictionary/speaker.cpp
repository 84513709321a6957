/*
 * Turns one word into MP3 bytes. SayAsMp3 makes the voice on the first request, has it render the
 * word to 16-bit samples, and passes them to EncodeMp3, which evens out the loudness and
 * compresses them. Flite's functions are looked up by name in a library opened at run time. A
 * missing library, a word that gives no wave and a LAME error all end in the same empty result.
 */
#include "host/dictionary/speaker.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <flite/flite.h>
#include <lame/lame.h>

#include "engine/base/log.h"
#include "engine/platform/shared_library.h"

namespace host {
namespace {

constexpr char kVoiceLibrary[] = "libflite_cmu_us_slt.so.1";
// A word on its own is clearer when it is slower than running speech.
constexpr float kSlowness = 1.2f;
constexpr float kPeak = 0.7f * 32767;
constexpr int kKilobitsPerSecond = 64;

struct Sound {
    std::vector<short> samples;
    int rate = 0;
};

std::optional<std::string> EncodeMp3(const Sound& sound) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    if (!encoder || sound.samples.empty()) return std::nullopt;
    const auto [lowest, highest] = std::ranges::minmax(sound.samples);
    // The loudest sample is brought to kPeak: with samples from -8000 to 5000 the scale is 22936.9
    // / 8000, about 2.87. Negation and unary plus widen to int, so -32768 becomes 32768 without
    // overflow, and the 1 keeps silence from dividing by zero.
    lame_set_scale(encoder.get(), kPeak / static_cast<float>(std::max({-lowest, +highest, 1})));
    lame_set_num_channels(encoder.get(), 1);
    lame_set_in_samplerate(encoder.get(), sound.rate);
    lame_set_brate(encoder.get(), kKilobitsPerSecond);
    lame_set_bWriteVbrTag(encoder.get(), 0);
    if (lame_init_params(encoder.get()) < 0) return std::nullopt;

    // LAME's own bound for the worst case, with as much again for the flush.
    constexpr int kSpareBytes = 2 * 7200;
    const int count = static_cast<int>(sound.samples.size());
    // For 16000 samples this is 16000 + 4000 + 14400 = 34400 bytes.
    const int capacity = count + count / 4 + kSpareBytes;
    std::vector<unsigned char> mp3(capacity);
    const int body = lame_encode_buffer(encoder.get(), sound.samples.data(), nullptr, count, mp3.data(), capacity);
    // A negative body is an error code, not a length, so the flush is skipped rather than given a
    // pointer before the buffer.
    const int tail = body < 0 ? -1 : lame_encode_flush(encoder.get(), mp3.data() + body, capacity - body);
    if (tail < 0) return std::nullopt;
    return std::string(mp3.begin(), mp3.begin() + body + tail);
}

}  // namespace

class Speaker::Voice {
public:
    // When the library cannot be opened, m_Voice stays null and Say returns an empty Sound. The
    // Voice object itself is kept, so opening is tried, and the warning logged, once for each
    // Speaker.
    Voice() {
        try {
            m_Library.emplace(kVoiceLibrary, "libflite1");
        } catch (const std::runtime_error& error) {
            engine::log::Warning("The dictionary cannot pronounce words: {}", error.what());
            return;
        }
        m_Library->Find<decltype(flite_init)>("flite_init")();
        m_Voice = m_Library->Find<cst_voice*(const char*)>("register_cmu_us_slt")(nullptr);
        m_Library->Find<decltype(flite_feat_set_float)>("flite_feat_set_float")(m_Voice->features, "duration_stretch",
                                                                                kSlowness);
    }

    Sound Say(const std::string& word) const {
        if (!m_Voice) return {};
        // The wave is Flite's own and must go back through its delete_wave. The samples are copied
        // into the Sound before that happens.
        const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(
            m_Library->Find<decltype(flite_text_to_wave)>("flite_text_to_wave")(word.c_str(), m_Voice),
            m_Library->Find<decltype(delete_wave)>("delete_wave"));
        if (!wave) return {};
        return {{wave->samples, wave->samples + wave->num_samples}, wave->sample_rate};
    }

private:
    // It keeps its one voice for the rest of the process.
    std::optional<engine::SharedLibrary> m_Library;
    cst_voice* m_Voice = nullptr;
};

// Defined here because destroying the unique_ptr needs the complete Voice, which the header only
// declares.
Speaker::Speaker() = default;
Speaker::~Speaker() = default;

std::optional<std::string> Speaker::SayAsMp3(const std::string& word) {
    // The lock is held through loading, speaking and encoding, so two threads cannot both create
    // the voice.
    const std::unique_lock lock(m_Mutex, std::try_to_lock);
    if (!lock.owns_lock()) return std::nullopt;
    if (!m_Voice) m_Voice = std::make_unique<Voice>();
    return EncodeMp3(m_Voice->Say(word));
}

}  // namespace host
