/*
 * Plays a part through FluidSynth into stereo frames. Interpret turns the notes into presses and
 * releases in order of time; Perform then renders up to the frame of an event before applying it,
 * so the length of the audio so far serves as the clock. In a loop each note draws from the
 * caller's random generator, so the order in which parts are performed affects the result.
 */
#include "performer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fluidsynth.h>

namespace lexivo::sound {
namespace {

constexpr double kRingOut = 6;        // Seconds rendered after the last note is let go.
constexpr float kLatestNote = 0.014;  // Seconds.
constexpr int kTouchSpread = 4;       // Velocity.
constexpr int kDownbeatAccent = 5;
constexpr int kOffbeatAccent = -4;

struct KeyEvent {
    size_t frame;
    int key;
    int velocity;  // 0 lets the key go.
};

// With a bar of 4, beat 8 gives 5, beat 5 gives 0 and beat 5.5 gives -4.
int Accent(double beat, double bar) {
    if (std::fmod(beat, bar) == 0) return kDownbeatAccent;
    return beat == std::floor(beat) ? 0 : kOffbeatAccent;
}

std::vector<KeyEvent> Interpret(const Score& score, const Part& part, engine::Random& random) {
    std::vector<KeyEvent> events;
    for (const Note& note : part.notes) {
        KeyEvent press{Frames(score.Seconds(note.start)), note.key, note.velocity};
        if (score.IsLoop()) {
            press.frame += Frames(random.Range(0.f, kLatestNote));
            // The softest dynamic, 42, can fall to 34 at the least (42 - 4 - 4), so a press never
            // reaches 0, which would be a release.
            press.velocity += Accent(note.start, score.bar) + random.Range(-kTouchSpread, kTouchSpread + 1);
        }
        events.push_back(press);
        events.push_back({Frames(score.Seconds(note.start + note.length)), note.key, 0});
    }
    // Notes overlap, so releases have to be sorted in among the presses. The sort must be stable:
    // when a key is let go and struck again on one frame, the release was added first and has to
    // stay first, or it would silence the new note.
    std::ranges::stable_sort(events, {}, &KeyEvent::frame);
    return events;
}

// A fresh synthesizer for each part, so that no sound depends on the ones made before it.
class Instrument {
public:
    Instrument(const std::filesystem::path& soundFont, const Part& part) {
        fluid_settings_setnum(m_Settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(m_Settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(m_Settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(m_Settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(m_Settings.get(), "synth.lock-memory", 0);
        m_Synth.reset(new_fluid_synth(m_Settings.get()));
        const int font = fluid_synth_sfload(m_Synth.get(), soundFont.c_str(), 0);
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(m_Synth.get(), 0, font, part.bank, part.program) == FLUID_FAILED) {
            throw std::runtime_error("cannot load an instrument from " + soundFont.string());
        }
        fluid_synth_set_interp_method(m_Synth.get(), 0, FLUID_INTERP_HIGHEST);
    }

    // FluidSynth takes a velocity of 0 as a release, so one call serves both kinds of event.
    void Play(const KeyEvent& event) { fluid_synth_noteon(m_Synth.get(), 0, event.key, event.velocity); }

    // Events that share a frame, such as the notes of a chord, find the audio already long enough
    // and render nothing in between.
    void RenderUpTo(size_t frame, Audio& audio) {
        const size_t done = audio.size();
        if (frame <= done) return;
        audio.resize(frame);
        // Taken after the resize, which may move the frames.
        float* out = &audio[done].x;
        // Both channels go to the same buffer, interleaved: left from offset 0, right from offset
        // 1, each in steps of kChannels.
        fluid_synth_write_float(m_Synth.get(), static_cast<int>(frame - done), out, 0, kChannels, out, 1, kChannels);
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_Settings{new_fluid_settings(),
                                                                                   delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them; the synthesizer uses them
    // as long as it lives.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_Synth{nullptr, delete_fluid_synth};
};

}  // namespace

Audio Perform(const Score& score, const Part& part, const std::filesystem::path& soundFont, engine::Random& random) {
    if (part.notes.empty()) throw std::runtime_error(score.name + " has a part without notes");
    Instrument instrument(soundFont, part);
    Audio audio;
    for (const KeyEvent& event : Interpret(score, part, random)) {
        instrument.RenderUpTo(event.frame, audio);
        instrument.Play(event);
    }
    instrument.RenderUpTo(audio.size() + Frames(kRingOut), audio);
    FadeOut(audio, Frames(kRingOut / 2));
    return audio;
}

}  // namespace lexivo::sound
