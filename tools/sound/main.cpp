// Renders the scores of a folder to Ogg Vorbis files and prints what each one measures.

#include <filesystem>
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "mixer.h"
#include "ogg_writer.h"

namespace lexivo::sound {
namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path scores;
    fs::path output;
    // Used when the command line names no other, and shown in the help.
    fs::path soundFont = "/usr/share/sounds/sf2/MuseScore_General_Full.sf2";
    std::string only;
};

void MakeSounds(const Options& options) {
    // A directory is listed in no fixed order; the set sorts the files, so runs print in the same
    // order.
    const std::set<fs::path> files(fs::directory_iterator(options.scores), fs::directory_iterator{});
    for (const fs::path& file : files) {
        if (file.extension() != ".score") continue;
        for (const Score& score : ReadScores(file)) {
            // An empty filter is found in any name, so without --only nothing is left out. The
            // test comes before the mixing, which spares the work for the rest.
            if (score.name.find(options.only) == std::string::npos) continue;
            const Audio audio = Mix(score, options.soundFont);
            // The file takes its name from the score and not from the score file, which may hold
            // several. Two scores of one name would write to the same place.
            WriteOgg(audio, options.output / (score.name + ".ogg"));
            // 66150 frames print as 1.50 s. The figures describe the audio before it is encoded.
            fmt::print("{:36}{:6.2f} s{:7.1f} LUFS   peak{:6.1f} dB\n", score.name,
                       static_cast<double>(audio.size()) / kSampleRate, Loudness(score, audio), Peak(audio));
        }
    }
}

}  // namespace
}  // namespace lexivo::sound

int main(int argc, char** argv) {
    lexivo::sound::Options options;
    CLI::App app("Makes the game's music and sound effects.");
    app.add_option("scores", options.scores, "Folder of .score files")->required();
    app.add_option("output", options.output, "Folder for the .ogg files")->required();
    app.add_option("--sound-font", options.soundFont, "General MIDI sound font")->capture_default_str();
    app.add_option("--only", options.only, "Make only the sounds whose name contains this");
    // On bad arguments or a call for help this macro returns from main.
    CLI11_PARSE(app, argc, argv);

    try {
        // The first failure ends the run, and sounds already written stay.
        lexivo::sound::MakeSounds(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
