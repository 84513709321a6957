/*
 * Has Flite read the word, then rebuilds the reading frame by frame with the score's timing, pitch
 * and stress. PlanDelivery matches the phones of both and lists, for each new frame, the old frame
 * to copy. Retime applies this one list to the shapes and to the voicing, which keeps them in
 * step. Speak puts in the pitch before smoothing and the stress after it, and the vocoder's wave
 * is finally resampled to the rate of the other audio.
 */
#include "speaker.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <stdexcept>

#include <flite/flite.h>
#include <fmt/ranges.h>
#include <samplerate.h>

extern "C" {
#include <flite/cst_cg.h>
cst_voice* register_cmu_us_slt(const char* folder);
}

namespace lexivo::sound {
namespace {

constexpr int kPitchChannel = 0;
constexpr int kLogGainChannel = 1;
constexpr float kHeadroom = -12;  // dB; the vocoder writes 16-bit samples and does not clip them.
constexpr int kPauseFrames = 6;   // Of the vocoder, around the word, in which its filter settles.

using Track = std::unique_ptr<cst_track, decltype(&delete_track)>;

// A frame of the new delivery: the frame of the flat reading that it copies, its pitch and its stress.
struct Frame {
    // May lie outside the reading in the pauses; Retime clamps it.
    int source;
    double pitch;
    double stress = 0;
};

// Glides from the middle of one phone to the middle of the next.
double Glide(const std::vector<Phone>& phones, double Phone::*value, size_t index, double progress) {
    // The first half of a phone leans on the one before, the second half on the one after. At
    // either end of the word the phone is its own neighbour, so its value stays level. Taking the
    // maximum before subtracting keeps index 0 from wrapping round.
    const size_t neighbour = progress < 0.5 ? std::max<size_t>(index, 1) - 1 : std::min(index + 1, phones.size() - 1);
    const double distance = std::abs(progress - 0.5) * phones[index].seconds;
    const double span = (phones[index].seconds + phones[neighbour].seconds) / 2;
    // The blend is 0 in the middle of the phone and would reach 1 in the middle of its neighbour.
    // Both sides meet at the boundary: for phones of 0.1 and 0.3 seconds the blend there is 0.146
    // from the first and 0.854 from the second, which is the same mixture.
    const double blend = (1 - std::cos(std::numbers::pi * distance / span)) / 2;
    return std::lerp(phones[index].*value, phones[neighbour].*value, blend);
}

// The frames at which the phones of the flat reading begin, and the one at which the last of them ends.
std::vector<int> PhoneBounds(const Speech& speech, const cst_utterance& reading, double frameSeconds) {
    std::vector<std::string> names;
    std::vector<int> bounds;
    // The first segment is the opening pause and gives only a bound; the loop stops before the
    // last, the closing pause. A reading of "pau h ay pau" thus gives two names and three bounds,
    // one more than there are phones.
    for (cst_item* item = relation_head(utt_relation(&reading, "Segment")); item_next(item); item = item_next(item)) {
        if (!bounds.empty()) names.emplace_back(item_name(item));
        bounds.push_back(static_cast<int>(std::lround(item_feat_float(item, "end") / frameSeconds)));
    }
    // PlanDelivery indexes the bounds by the phones of the score, so both must agree. The message
    // lists the phones that the score has to use.
    if (!std::ranges::equal(names, speech.phones, {}, {}, &Phone::name)) {
        throw std::runtime_error(fmt::format("the phones of '{}' are: {}", speech.word, fmt::join(names, " ")));
    }
    return bounds;
}

std::vector<Frame> PlanDelivery(const Speech& speech, const cst_utterance& reading, double frameSeconds) {
    const std::vector<int> bounds = PhoneBounds(speech, reading, frameSeconds);
    std::vector<Frame> frames;
    for (int i = kPauseFrames; i > 0; --i) frames.push_back({bounds.front() - i, speech.phones.front().pitch});
    for (size_t phone = 0; phone < speech.phones.size(); ++phone) {
        const int count = static_cast<int>(std::lround(speech.phones[phone].seconds / frameSeconds));
        for (int i = 0; i < count; ++i) {
            const double progress = (i + 0.5) / count;
            // Stretches or squeezes the old phone to its new length: with bounds 10 and 18 and a
            // count of 4, the frames copied are 11, 13, 15 and 17.
            frames.push_back({static_cast<int>(std::lerp(bounds[phone], bounds[phone + 1], progress)),
                              Glide(speech.phones, &Phone::pitch, phone, progress),
                              Glide(speech.phones, &Phone::stress, phone, progress)});
        }
    }
    for (int i = 0; i < 2 * kPauseFrames; ++i) frames.push_back({bounds.back() + i, speech.phones.back().pitch});
    return frames;
}

Track Retime(const cst_utterance& reading, const char* name, const std::vector<Frame>& frames, double frameSeconds) {
    const cst_track* source = val_track(feat_val(reading.features, name));
    Track track(new_track(), delete_track);
    cst_track_resize(track.get(), static_cast<int>(frames.size()), source->num_channels);
    for (size_t i = 0; i < frames.size(); ++i) {
        track->times[i] = static_cast<float>(i * frameSeconds);
        // The pauses are counted outwards from the word and may run past either end of the
        // reading.
        const int from = std::clamp(frames[i].source, 0, source->num_frames - 1);
        std::copy_n(source->frames[from], source->num_channels, track->frames[i]);
    }
    return track;
}

Audio Resample(const cst_wave& wave) {
    Audio source;
    // A vector made from one number holds it twice, so the mono sample goes to both channels.
    for (int i = 0; i < wave.num_samples; ++i) source.emplace_back(wave.samples[i] / 32768.f);
    const double ratio = static_cast<double>(kSampleRate) / wave.sample_rate;
    Audio audio(static_cast<size_t>(source.size() * ratio), glm::vec2(0));
    SRC_DATA job{.data_in = &source[0].x,
                 .data_out = &audio[0].x,
                 .input_frames = std::ssize(source),
                 .output_frames = std::ssize(audio),
                 .src_ratio = ratio};
    if (const int error = src_simple(&job, SRC_SINC_BEST_QUALITY, kChannels)) {
        throw std::runtime_error(src_strerror(error));
    }
    return audio;
}

}  // namespace

Audio Speak(const Speech& speech) {
    flite_init();
    // Seeding at every call also keeps a word independent of those spoken before it.
    std::srand(1);  // The vocoder draws its breath noise from rand().
    cst_voice* voice = register_cmu_us_slt(nullptr);
    cst_cg_db* model = val_cg_db(feat_val(voice->features, "cg_db"));
    const std::unique_ptr<cst_utterance, decltype(&delete_utterance)> reading(
        flite_synth_text(speech.word.c_str(), voice), delete_utterance);

    const std::vector<Frame> frames = PlanDelivery(speech, *reading, model->frame_advance);
    const Track shapes = Retime(*reading, "param_track", frames, model->frame_advance);
    const Track voicing = Retime(*reading, "str_track", frames, model->frame_advance);
    for (size_t i = 0; i < frames.size(); ++i) {
        float& pitch = shapes->frames[i][kPitchChannel];
        // A pitch of 0 marks an unvoiced frame, which has to stay unvoiced.
        if (pitch > 0) pitch = static_cast<float>(frames[i].pitch);
    }

    // Smooths the parameters over time, which evens out the places where frames were repeated or
    // left out. The new pitch must be in by now to be smoothed with them.
    const Track smoothed(mlpg(shapes.get(), model), delete_track);
    // The channel holds a logarithm, so adding the log of a gain multiplies the amplitude. A
    // stress of 3 dB ends up at 3 - 12 = -9 dB.
    for (size_t i = 0; i < frames.size(); ++i)
        smoothed->frames[i][kLogGainChannel] += std::log(Gain(frames[i].stress + kHeadroom));
    const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(
        mlsa_resynthesis(smoothed.get(), voicing.get(), model, nullptr, 0), delete_wave);
    return Resample(*wave);
}

}  // namespace lexivo::sound
