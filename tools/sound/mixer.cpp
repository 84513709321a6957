/*
 * Turns a score into finished audio: plays its parts or speaks its word, adds the room, sets the
 * length and then the level. Mix chooses between the two sources by whether the score has a word
 * to say. The level comes last because trimming, fading and wrapping change what the meters read.
 */
#include "mixer.h"

#include <algorithm>

#include "performer.h"
#include "room.h"
#include "speaker.h"

namespace lexivo::sound {
namespace {

constexpr double kCeiling = -5;       // dB; leaves room for two effects and the music at once.
constexpr double kRumble = 45;        // Hz.
constexpr double kVoiceRumble = 150;  // Hz.
constexpr double kVoiceBrightness = 1.2;
constexpr float kVoiceReverb = 0.14;

Audio MixParts(const Score& score, const std::filesystem::path& soundFont) {
    // One generator runs through the parts in turn, so a change to one part can alter those after
    // it.
    engine::Random random;
    Audio mix, send;
    for (const Part& part : score.parts) {
        Audio audio = Perform(score, part, soundFont, random);
        Scale(audio, glm::vec2(1 / Gain(Peak(audio))));  // The meter ignores what is very quiet.
        Brighten(audio, part.bright);
        if (part.tone > 0) LowPass(audio, part.tone);
        // The squares of the two gains add up to 2 at any pan, which keeps the power even; the
        // middle leaves both sides at 1.
        Scale(audio, {std::sqrt(1 - part.pan), std::sqrt(1 + part.pan)});
        // Measured after tone and pan: a level of -20 against a loudness of -14 gives -6 dB, about
        // half.
        const float gain = Gain(part.level - Loudness(score, audio));
        Add(mix, audio, gain);
        Add(send, audio, gain * static_cast<float>(part.reverb));
    }
    Add(mix, Reverberate(send, score.room), 1);
    HighPass(mix, kRumble);
    return mix;
}

Audio MixSpeech(const Score& score) {
    Audio mix = Speak(score.speech);
    HighPass(mix, kVoiceRumble);
    Brighten(mix, kVoiceBrightness);
    Add(mix, Reverberate(mix, score.room), kVoiceReverb);
    return mix;
}

}  // namespace

Audio Mix(const Score& score, const std::filesystem::path& soundFont) {
    Audio mix = score.speech.word.empty() ? MixParts(score, soundFont) : MixSpeech(score);
    if (score.IsLoop()) {
        WrapAround(mix, Frames(score.Seconds(score.parts[0].beats)));
    } else {
        TrimStart(mix);
        mix.resize(Frames(score.length), glm::vec2(0));
        // The clamp keeps the fade within the length just set, as FadeOut needs.
        FadeOut(mix, Frames(score.length * std::clamp(score.fade, 0.0, 1.0)));
    }
    // The smaller gain wins: if the loudness asks for +4 dB but the peak is at -7, the ceiling
    // allows just +2.
    Scale(mix, glm::vec2(Gain(std::min(score.loudness - Loudness(score, mix), kCeiling - Peak(mix)))));
    return mix;
}

double Loudness(const Score& score, const Audio& audio) {
    return score.IsLoop() ? AverageLoudness(audio) : GreatestLoudness(audio);
}

}  // namespace lexivo::sound
