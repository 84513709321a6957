/*
 * Filters, mixes, trims and measures stereo audio in memory. The shaping functions change the
 * audio in place and keep nothing between calls, so a filter starts from silence each time. Peak
 * scans the frames itself, while the two loudness functions feed a fresh libebur128 meter. Lengths
 * are counted in frames of two samples, and levels in decibels become factors through Gain.
 */
#include "audio.h"

#include <algorithm>
#include <memory>
#include <numbers>

#include <ebur128.h>

namespace lexivo::sound {
namespace {

// About 1.6 percent of the peak.
constexpr double kOnsetBelowPeak = -36;  // dB.
constexpr double kLeadIn = 0.001;        // Seconds kept before the onset, and faded in.
constexpr double kPresence = 2500;       // Hz.
constexpr double kMeterStep = 0.01;      // Seconds.

// The louder channel counts, so a sound on one side is not taken for half as loud.
float Magnitude(glm::vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

enum class Pass { Low, High };

// A second-order Butterworth filter in state-variable form.
void Filter(Audio& audio, double hertz, Pass pass) {
    // The tangent makes up for the way the digital form bends frequencies, so the cutoff falls
    // where asked. It must lie below half the sample rate, 22050 Hz.
    const double g = std::tan(std::numbers::pi * hertz / kSampleRate);
    const double feedback = std::numbers::sqrt2 + g;
    // Doubles matter at low cutoffs: at 45 Hz g is about 0.003, and such small steps would suffer
    // from float rounding.
    glm::dvec2 bandState(0), lowState(0);
    for (glm::vec2& frame : audio) {
        const glm::dvec2 high = (glm::dvec2(frame) - feedback * bandState - lowState) / (1 + g * feedback);
        const glm::dvec2 band = g * high + bandState;
        const glm::dvec2 low = g * band + lowState;
        // The states change last because the three outputs above need their old values.
        bandState = g * high + band;
        lowState = g * band + low;
        frame = pass == Pass::Low ? low : high;
    }
}

auto MakeMeter(int mode) {
    // The library wants the address of the pointer, and the parameter gives it one.
    const auto destroy = [](ebur128_state* meter) { ebur128_destroy(&meter); };
    return std::unique_ptr<ebur128_state, decltype(destroy)>(ebur128_init(kChannels, kSampleRate, mode));
}

}  // namespace

void Scale(Audio& audio, glm::vec2 gain) {
    for (glm::vec2& frame : audio) frame *= gain;
}

void Add(Audio& mix, const Audio& source, float gain) {
    // The mix never shrinks, and the frames it gains start silent.
    mix.resize(std::max(mix.size(), source.size()), glm::vec2(0));
    for (size_t i = 0; i < source.size(); ++i) mix[i] += source[i] * gain;
}

void LowPass(Audio& audio, double hertz) {
    Filter(audio, hertz, Pass::Low);
}

void HighPass(Audio& audio, double hertz) {
    Filter(audio, hertz, Pass::High);
}

void Brighten(Audio& audio, double amount) {
    // A first-order filter, because the phase of a steeper one would carve a dip just below the lift.
    const auto follow = static_cast<float>(1 - std::exp(-2 * std::numbers::pi * kPresence / kSampleRate));
    glm::vec2 lows(0);
    for (glm::vec2& frame : audio) {
        // The lows must follow the untouched frame, before the next line lifts it. With an amount
        // of 1.2 the highs end up 2.2 times as strong.
        lows += (frame - lows) * follow;
        frame += (frame - lows) * static_cast<float>(amount);
    }
}

void TrimStart(Audio& audio) {
    // Measuring from the peak makes the cut the same for a quiet and a loud recording.
    const float threshold = Gain(Peak(audio) + kOnsetBelowPeak);
    const auto onset = std::ranges::find_if(audio, [&](glm::vec2 frame) { return Magnitude(frame) > threshold; });
    // An onset at frame 1000 keeps 44 frames and cuts 956; one at frame 10 keeps just the 10 there
    // are.
    const auto leadIn = std::min<ptrdiff_t>(Frames(kLeadIn), onset - audio.begin());
    audio.erase(audio.begin(), onset - leadIn);
    for (ptrdiff_t i = 0; i < leadIn; ++i) audio[i] *= static_cast<float>(i) / leadIn;
}

void FadeOut(Audio& audio, size_t frames) {
    for (size_t i = 0; i < frames; ++i) {
        // Counted from the end: the last frame becomes 0 and the factor rises smoothly to nearly
        // 1. The audio must hold at least this many frames.
        audio[audio.size() - 1 - i] *= (1 - std::cos(std::numbers::pi_v<float> * i / frames)) / 2;
    }
}

void WrapAround(Audio& audio, size_t frames) {
    // In a loop of 100 frames, frame 230 is added to frame 30, so a long tail may go round more
    // than once.
    for (size_t i = frames; i < audio.size(); ++i) audio[i % frames] += audio[i];
    audio.resize(frames, glm::vec2(0));
}

double Peak(const Audio& audio) {
    // Pure silence gives minus infinity.
    return 20 * std::log10(Magnitude(std::ranges::max(audio, {}, Magnitude)));
}

double AverageLoudness(const Audio& audio) {
    const auto meter = MakeMeter(EBUR128_MODE_I);
    // The meter counts frames, not samples, so the size goes in as it is.
    ebur128_add_frames_float(meter.get(), &audio[0].x, audio.size());
    double loudness = 0;
    ebur128_loudness_global(meter.get(), &loudness);
    return loudness;
}

double GreatestLoudness(const Audio& audio) {
    const auto meter = MakeMeter(EBUR128_MODE_M);
    const size_t step = Frames(kMeterStep);
    double greatest = -HUGE_VAL;
    // The meter tells the loudness of the latest 400 ms, so it is asked after every 441 frames to
    // catch the loudest stretch. The last step may be shorter.
    for (size_t i = 0; i < audio.size(); i += step) {
        ebur128_add_frames_float(meter.get(), &audio[i].x, std::min(step, audio.size() - i));
        double loudness = 0;
        ebur128_loudness_momentary(meter.get(), &loudness);
        greatest = std::max(greatest, loudness);
    }
    return greatest;
}

}  // namespace lexivo::sound
