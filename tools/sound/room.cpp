#include "room.h"

#include <bit>
#include <complex>

#include <fftw3.h>

#include "engine/base/random.h"

namespace lexivo::sound {
namespace {

constexpr double kFirstEcho = 0.018;  // Seconds; the gap keeps attacks clear.
constexpr double kDecay = -60;        // dB over the room's seconds.
constexpr double kLowest = 220;       // Hz; bass in the room would only muddy it.

struct Band {
    double highest;  // Hz.
    double life;     // Share of the room's seconds.
};
constexpr Band kBands[] = {{1800, 1.0}, {6000, 0.45}};

using Spectrum = std::vector<std::complex<float>>;

Audio ImpulseResponse(double seconds) {
    engine::Random random;
    Audio response;
    for (const Band& band : kBands) {
        Audio noise(Frames(seconds), glm::vec2(0));
        for (size_t i = Frames(kFirstEcho); i < noise.size(); ++i) {
            noise[i] = glm::vec2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)} *
                       Gain(kDecay * i / (noise.size() * band.life));
        }
        LowPass(noise, band.highest);
        Add(response, noise, 1);
    }
    HighPass(response, kLowest);

    // Unit gain where the music is: the energy lies in the lowest band rather than all over the spectrum.
    glm::vec2 energy(0);
    for (glm::vec2 frame : response) energy += frame * frame;
    const float share = kBands[0].highest / (kSampleRate / 2);
    Scale(response, {std::sqrt(share / energy.x), std::sqrt(share / energy.y)});
    return response;
}

void Transform(Spectrum& values, int direction) {
    auto* data = reinterpret_cast<fftwf_complex*>(values.data());
    const fftwf_plan plan = fftwf_plan_dft_1d(static_cast<int>(values.size()), data, data, direction, FFTW_ESTIMATE);
    fftwf_execute(plan);
    fftwf_destroy_plan(plan);
}

Spectrum Analyse(const Audio& audio, int channel, size_t size) {
    Spectrum spectrum(size);
    for (size_t i = 0; i < audio.size(); ++i) spectrum[i] = audio[i][channel];
    Transform(spectrum, FFTW_FORWARD);
    return spectrum;
}

}  // namespace

Audio Reverberate(const Audio& source, double seconds) {
    const Audio response = ImpulseResponse(seconds);
    Audio result(source.size() + response.size());
    const size_t size = std::bit_ceil(result.size());
    for (int channel = 0; channel < kChannels; ++channel) {
        Spectrum product = Analyse(source, channel, size);
        const Spectrum room = Analyse(response, channel, size);
        for (size_t i = 0; i < size; ++i) product[i] *= room[i];
        Transform(product, FFTW_BACKWARD);
        for (size_t i = 0; i < result.size(); ++i) result[i][channel] = product[i].real() / size;
    }
    return result;
}

}  // namespace lexivo::sound
