// Stereo audio in memory, and the few things that the mixer does to it and measures on it.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

namespace lexivo::sound {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

// One element a frame, left then right, so that the data is also the interleaved form that libraries take.
using Audio = std::vector<glm::vec2>;

inline size_t Frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

inline float Gain(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

void Scale(Audio& audio, glm::vec2 gain);
// The mix grows to hold all of the source.
void Add(Audio& mix, const Audio& source, float gain);
void LowPass(Audio& audio, double hertz);
void HighPass(Audio& audio, double hertz);
// Adds this much again of the highs, in which soft playing and the synthetic voice are both poor.
void Brighten(Audio& audio, double amount);

// Cuts the silence before the first sound, so that an effect answers at once.
void TrimStart(Audio& audio);
void FadeOut(Audio& audio, size_t frames);
// Shortens the audio to a loop, adding whatever rings on past its end to its start.
void WrapAround(Audio& audio, size_t frames);

// In dB of full scale.
double Peak(const Audio& audio);
// In LUFS: over the whole length leaving out pauses, and over the loudest 400 ms.
double AverageLoudness(const Audio& audio);
double GreatestLoudness(const Audio& audio);

}  // namespace lexivo::sound
