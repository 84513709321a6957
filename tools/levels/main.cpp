// Writes every level of the game: the built-in sheet, the level packs and the tournament sets. Run it in the root of
// the repository.
#include <exception>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "levels/curve.h"
#include "levels/puzzle_maker.h"
#include "words/text_file.h"

namespace tools {
namespace {

using Row = nlohmann::ordered_json;
// Each row as JSON text.
using Rows = std::vector<std::string>;

// A stop of the journey. `id` reaches the puzzle maker as the theme, while `name` and `sight` go
// into the rows, as "Name" and "Landmark".
struct Landmark {
    // Names its art, and its section of wheel_words.txt.
    const char* id;
    const char* name;
    const char* sight;
    // The number of levels in each chapter: {4, 6, 8, 10} makes four chapters and 28 levels.
    std::vector<int> chapterLengths;
};

// The order counts: an entry's index decides between sheet and packs, names the pack folders and
// gives the `cash_id`. An entry added in the middle shifts these, and the ids of the levels after
// it.
const Landmark kLandmarks[] = {
    {"fuji", "Japan", "Mount Fuji", {4, 6, 8, 10}},
    {"liberty", "New York", "Statue of Liberty", {10, 10, 12, 12}},
    {"eiffel", "Paris", "Eiffel Tower", {12, 12, 12, 12}},
    {"opera", "Sydney", "Sydney Opera House", {12, 14, 14, 14}},
    {"pyramids", "Egypt", "Pyramids of Giza", {14, 14, 14, 14, 14}},
    {"bigben", "London", "Big Ben", {14, 14, 16, 16, 16}},
    {"tajmahal", "India", "Taj Mahal", {16, 16, 16, 16, 16}},
    {"colosseum", "Rome", "Colosseum", {16, 16, 16, 16, 16}},
    {"greatwall", "China", "Great Wall", {16, 16, 16, 16, 16}},
    {"rio", "Rio", "Sugarloaf Mountain", {16, 16, 16, 16, 16}},
    {"santorini", "Greece", "Santorini", {16, 16, 16, 16}},
    {"machupicchu", "Peru", "Machu Picchu", {16, 16, 16, 16}},
};

constexpr int kSeed = 1;
constexpr int kBuiltInLandmarks = 10;
// The chapter count of a packed landmark must be a multiple of this, since a chapter left over by
// the division is not written.
constexpr int kChaptersPerPack = 2;
constexpr int kTournamentSets = 8;
// Raise this when released levels change: the game then drops a player's half-finished board.
constexpr int kLevelVersion = 1;
constexpr int kChapterCoins = 25;
constexpr int kLandmarkCoins = 50;

// One row a line keeps the file quick to parse and its changes readable.
void WriteSheet(const std::string& path, const Rows& rows, std::string_view firstMembers = "") {
    // The doubled braces print as single ones. `firstMembers` lands right before "excel", so it
    // must bring its own closing comma, as in "fileId":3, for the third tournament set.
    WriteText(path, fmt::format("{{{}\"excel\":[\n{}\n]}}\n", firstMembers, fmt::join(rows, ",\n")));
}

class LevelWriter {
public:
    void WriteBuiltInSheet() {
        Rows rows;
        for (int landmark = 0; landmark < kBuiltInLandmarks; ++landmark) {
            for (int chapter = 0; chapter < ChapterCount(landmark); ++chapter) AddChapter(rows, landmark, chapter);
        }
        WriteSheet("assets/Excel2Json/levels_Sheet1.json", rows);
    }

    void WritePacks() {
        for (int landmark = kBuiltInLandmarks; landmark < std::ssize(kLandmarks); ++landmark) {
            for (int part = 0; part < ChapterCount(landmark) / kChaptersPerPack; ++part) {
                Rows rows;
                for (int i = 0; i < kChaptersPerPack; ++i) AddChapter(rows, landmark, part * kChaptersPerPack + i);
                // Landmark 10 has four chapters, which gives the folder 1000 for chapters 0 and 1
                // and the folder 1001 for chapters 2 and 3.
                WriteSheet(fmt::format("content/bundles/levels/{:02}{:02}/Levels_Sheet.json", landmark, part), rows);
            }
        }
    }

    void WriteTournamentSets() {
        for (int set = 1; set <= kTournamentSets; ++set) {
            Rows rows;
            for (int position = 0; position < kTournamentLevels; ++position) {
                // Make returns text, so "config" holds the puzzle as a string of escaped JSON, not
                // as a nested object.
                rows.push_back(Row{{"config", m_Maker.Make(TournamentLevel(position))}}.dump());
            }
            WriteSheet(fmt::format("content/tournament/set_{:02}.json", set), rows, fmt::format("\"fileId\":{},", set));
        }
    }

private:
    static int ChapterCount(int landmark) { return static_cast<int>(kLandmarks[landmark].chapterLengths.size()); }

    void AddChapter(Rows& rows, int landmarkIndex, int chapter) {
        const Landmark& landmark = kLandmarks[landmarkIndex];
        const int length = landmark.chapterLengths[chapter];
        const bool endsLandmark = chapter + 1 == ChapterCount(landmarkIndex);
        for (int position = 0; position < length; ++position) {
            // The id runs on across chapters, landmarks and files: the built-in sheet takes 0 to
            // 639, so the first pack starts at 640.
            PuzzleRequest request = JourneyLevel(m_NextId++, position, length, m_Random);
            request.theme = landmark.id;
            // In Japan, level 4 of chapter 1 pays 25 coins and level 10 of chapter 4 pays 50; a
            // level that ends no chapter pays 0.
            const bool endsChapter = position + 1 == length;
            Row row{{"Name", landmark.name},
                    {"Landmark", landmark.sight},
                    {"Chapter", chapter + 1},
                    {"Level", position + 1},
                    {"coin", !endsChapter ? 0 : (endsLandmark ? kLandmarkCoins : kChapterCoins)},
                    {"version", kLevelVersion}};
            // The prize slot is offered halfway through every second chapter.
            if (chapter % 2 == 1 && position + 1 == length / 2) row["fortello"] = 1;
            if (endsChapter && endsLandmark) row["cash_id"] = landmarkIndex + 1;
            row["config"] = m_Maker.Make(request);
            rows.push_back(row.dump());
        }
    }

    PuzzleMaker m_Maker{".", kSeed};
    engine::Random m_Random{kSeed};
    int m_NextId = 0;
};

}  // namespace
}  // namespace tools

// The handler covers the whole body, so it also reports a failure to build the writer, which loads
// the word files. Sheets written before a failure stay on disk.
int main() try {
    tools::LevelWriter writer;
    // The order of these calls is part of the result: the next id, the random state and the
    // maker's memory of wheels and words carry over from one to the next.
    writer.WriteBuiltInSheet();
    writer.WritePacks();
    writer.WriteTournamentSets();
} catch (const std::exception& error) {
    fmt::print(stderr, "make_levels: {}\n", error.what());
    return 1;
}
