// Checks every shipped level from its file alone. It shares no code with the generator, so that one mistake cannot
// hide in both.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using Texts = std::vector<std::string>;
using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

const std::filesystem::path kRoot = LEXIVO_SOURCE_DIR;

json ReadJson(const std::filesystem::path& path) {
    // If the path is absolute, the join drops kRoot, so a path found by walking a folder can be
    // passed too. A file that cannot be opened makes the parser throw, which fails the test.
    return json::parse(std::ifstream(kRoot / path));
}

// Words are parted by white space, and a repeated word counts once. A missing file gives an empty
// set.
std::set<std::string> ReadList(const std::string& name) {
    std::ifstream file(kRoot / "assets/Words" / name);
    return {std::istream_iterator<std::string>(file), {}};
}

// Two separators in a row give an empty part, but one at the end does not: "ab##c#" splits at '#'
// into "ab", "" and "c". Empty text gives no parts at all.
Texts Split(const std::string& text, char separator) {
    Texts parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

template <class Items>
Items Sorted(Items items) {
    std::ranges::sort(items);
    return items;
}

// Needs at least one row, and no row longer than the first, or the index into the columns runs out
// of range. CheckPuzzle makes sure of a rectangle before it calls this.
Texts Transposed(const Texts& grid) {
    Texts columns(grid.front().size());
    for (const std::string& row : grid) {
        for (size_t i = 0; i < row.size(); ++i) columns[i] += row[i];
    }
    return columns;
}

// The words that read across, from top to bottom. A run of one cell is no word, as it belongs only
// to a word that crosses the row: "ab#c##de" gives "ab" and "de".
Texts RunsAcross(const Texts& grid) {
    Texts runs;
    for (const std::string& row : grid) {
        std::ranges::copy_if(Split(row, '#'), std::back_inserter(runs), [](const auto& run) { return run.size() > 1; });
    }
    return runs;
}

// Wipes the cell and all that connects to it by its sides, and returns how many cells that was. At
// row or column 0, subtracting 1 wraps to the largest size_t, which the bounds test turns away, so
// no test for negatives is needed.
int EraseIsland(Texts& grid, size_t row, size_t column) {
    if (row >= grid.size() || column >= grid[row].size() || grid[row][column] == '#') return 0;
    // Wiped before the calls below, or neighbours would call each other without end.
    grid[row][column] = '#';
    return 1 + EraseIsland(grid, row - 1, column) + EraseIsland(grid, row + 1, column) +
           EraseIsland(grid, row, column - 1) + EraseIsland(grid, row, column + 1);
}

// Takes a copy of the grid, since counting the island wipes it and the caller still has words to
// read.
void ExpectOneCompactIsland(Texts grid) {
    const auto hasCell = [](const std::string& line) { return line.find_first_not_of('#') != std::string::npos; };
    // With a cell in each outer row and column, the frame fits tightly, so the share filled below
    // is not thinned by an empty border.
    EXPECT_TRUE(std::ranges::all_of(grid, hasCell) && std::ranges::all_of(Transposed(grid), hasCell));
    const size_t rows = grid.size();
    const size_t columns = grid.front().size();
    EXPECT_THAT(rows, AllOf(Ge(3u), Le(10u), Le(columns + 1)));
    EXPECT_LE(columns, 10u);
    // One cell of the first row is enough to start from: whatever is left afterwards was not
    // connected to it.
    const int cells = EraseIsland(grid, 0, grid.front().find_first_not_of('#'));
    EXPECT_TRUE(std::ranges::none_of(grid, hasCell)) << "the board is not connected";
    // The division drops the fraction, so the share must truly reach 40: 8 cells in a frame of 4
    // by 5 just pass.
    EXPECT_GE(cells * 100 / (rows * columns), 40u) << "per cent of the frame is filled";
}

// A rule by spelling, which knows no meanings: "boxes" from "box", "cities" from "city". Words
// that take "es" may also take a plain "s", so both "photos" and "heroes" are found.
bool IsPluralOf(const std::string& plural, const std::string& word) {
    static const std::map<std::string, std::string> kIrregular = {
        {"man", "men"}, {"woman", "women"}, {"foot", "feet"}, {"tooth", "teeth"}, {"child", "children"}};
    if (const auto found = kIrregular.find(word); found != kIrregular.end() && found->second == plural) return true;
    const bool takesEs = word.ends_with('s') || word.ends_with('x') || word.ends_with('h') || word.ends_with('o');
    return plural == word + "s" || (takesEs && plural == word + "es") ||
           (word.ends_with('y') && plural == word.substr(0, word.size() - 1) + "ies");
}

// Holds the word lists and what has been seen so far. The state grows from sheet to sheet, so the
// sheets must be checked in the order in which the game joins them, and CheckCurve must come after
// them all.
class ShippedLevels : public testing::Test {
protected:
    // What CheckCurve needs to know of a level. A puzzle whose map is no rectangle leaves it at
    // zeros.
    struct Puzzle {
        size_t letters = 0;
        size_t words = 0;
        bool special = false;
    };

    ShippedLevels() {
        // Words of the same letters share a key: "ate", "eat" and "tea" all lie under "aet".
        // Spellable then needs one lookup for each choice of letters.
        for (const std::string& word : m_Accepted) m_Anagrams[Sorted(word)].push_back(word);
    }

    Texts Spellable(const std::string& letters) const {
        std::set<std::string> words;
        // Each bit of the number picks one letter, so 8 letters give 255 choices. A letter that
        // occurs twice leads to the same words again, and the set merges them.
        for (unsigned subset = 1; subset < 1u << letters.size(); ++subset) {
            std::string picked;
            for (size_t i = 0; i < letters.size(); ++i) {
                if (subset >> i & 1) picked += letters[i];
            }
            const auto found = m_Anagrams.find(Sorted(picked));
            if (found != m_Anagrams.end()) words.insert(found->second.begin(), found->second.end());
        }
        // The set hands its words over in order, as the comparison with the sorted answers needs.
        return {words.begin(), words.end()};
    }

    void CheckSlots(const Texts& slots) {
        for (const std::string& slot : slots) {
            EXPECT_TRUE(m_Common.contains(slot)) << slot << " is not a common word";
            // A word and its plural may not share a board. The slot also meets itself here, which
            // does no harm, as no word is its own plural.
            for (const std::string& other : slots) EXPECT_FALSE(IsPluralOf(other, slot)) << other;
            // Counts just the plain form, a common word with an "s" added, for the limit at the
            // end of the test.
            m_Plurals += slot.ends_with('s') && m_Common.contains(slot.substr(0, slot.size() - 1));
            ++m_Slots;
        }
    }

    Puzzle CheckPuzzle(const std::string& text) {
        SCOPED_TRACE(text);
        const json puzzle = json::parse(text);
        const std::string letters = puzzle.at("letters");
        // The search is in the raw text, so the spacing counts: a blank after the colon would pass
        // the parser and fail here.
        EXPECT_THAT(text, testing::HasSubstr("\"letters\":\"" + letters + '"')) << "the chapter screen searches for it";
        // Sorted, so that the same letters in another order count as a repeat. The set spans the
        // journey and the tournaments together.
        EXPECT_TRUE(m_Wheels.insert(Sorted(letters)).second) << "these letters came before";

        const Texts grid = Split(puzzle.at("map"), '|');
        if (grid.empty() || !testing::Value(grid, testing::Each(SizeIs(grid.front().size())))) {
            ADD_FAILURE() << "the map is not a rectangle";
            return {};
        }
        ExpectOneCompactIsland(grid);

        Texts slots = RunsAcross(grid);
        if (puzzle.contains("special")) {
            // Checked before the words that read down join the list, so a special word found only
            // there fails.
            EXPECT_THAT(slots, Contains(puzzle["special"].get<std::string>())) << "the guide frames a word across";
        }
        std::ranges::copy(RunsAcross(Transposed(grid)), std::back_inserter(slots));
        // At least one slot must use every letter of the wheel.
        EXPECT_THAT(slots, AllOf(SizeIs(Le(14u)), Contains(SizeIs(letters.size()))));
        CheckSlots(slots);

        // Each word that the wheel spells is a slot or an extra word, once; nothing else is either.
        Texts answers = Split(puzzle.at("bonus"), '|');
        answers.insert(answers.end(), slots.begin(), slots.end());
        // The answers are a list, not a set, so a word that is both a slot and a bonus, or stands
        // twice on the board, makes it longer than the spellable words and fails.
        EXPECT_EQ(Sorted(answers), Spellable(letters));
        return {letters.size(), slots.size(), puzzle.contains("special")};
    }

    // Adds a sheet to the catalogue as the game does: it starts a chapter, and may continue the last landmark.
    void CheckSheet(const json& rows) {
        // The number of the last level in the running chapter. 0 means that the next row opens a
        // new one.
        int level = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const json& row = rows[i];
            SCOPED_TRACE("level id " + std::to_string(m_Journey.size()));
            if (m_Landmarks.empty() || m_Landmarks.back() != row.at("Name")) {
                m_Landmarks.push_back(row.at("Name"));
                m_Chapter = 0;
            }
            if (level == 0) ++m_Chapter;
            EXPECT_EQ(row.at("Chapter"), m_Chapter);
            EXPECT_EQ(row.at("Level"), ++level);
            EXPECT_TRUE(row.at("Landmark").is_string() && row.at("version").is_number_integer());

            // The row before a Level of 1 ends its chapter, and so does the last row of a sheet.
            const bool endsChapter = i + 1 == rows.size() || rows[i + 1].at("Level") == 1;
            if (endsChapter) {
                EXPECT_GE(row.at("coin"), 5) << "five of the coins fly one by one";
                level = 0;
            } else {
                // Only the end of a chapter pays out.
                EXPECT_TRUE(row.at("coin") == 0 && !row.contains("cash_id"));
            }
            m_Journey.push_back(CheckPuzzle(row.at("config")));
        }
    }

    void CheckCurve() const {
        EXPECT_TRUE(m_Journey[0].letters == 3 && m_Journey[0].words <= 3);
        // Positions count from 0. Where no level has so many letters, the position is the length
        // of the whole journey, which lies beyond the latest allowed.
        for (const auto& [letters, earliest, latest] :
             {std::tuple{5u, 10, 15}, {6u, 50, 65}, {7u, 150, 300}, {8u, 300, 600}}) {
            const auto first = std::ranges::find(m_Journey, letters, &Puzzle::letters) - m_Journey.begin();
            EXPECT_THAT(first, AllOf(Ge(earliest), Le(latest))) << "the first level with " << letters << " letters";
        }
        // The tenth level is the first special one, and the twelfth is special too.
        EXPECT_EQ(std::ranges::find(m_Journey, true, &Puzzle::special) - m_Journey.begin(), 9);
        EXPECT_TRUE(m_Journey[11].special);
        const auto specials = static_cast<double>(std::ranges::count(m_Journey, true, &Puzzle::special));
        EXPECT_NEAR(specials / static_cast<double>(m_Journey.size()), 0.33, 0.05);
    }

    const std::set<std::string> m_Accepted = ReadList("all.txt");
    const std::set<std::string> m_Common = ReadList("common.txt");
    std::map<std::string, Texts> m_Anagrams;

    std::set<std::string> m_Wheels;
    std::vector<Puzzle> m_Journey;
    Texts m_Landmarks;
    int m_Chapter = 0;
    int m_Slots = 0;
    int m_Plurals = 0;
};

TEST_F(ShippedLevels, AreAllSoundAndFair) {
    const auto isPlain = [](const std::string& word) {
        return word.size() >= 3 && word.size() <= 8 &&
               std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
    };
    ASSERT_TRUE(std::ranges::all_of(m_Accepted, isPlain));
    // This needs both ranges in order, which sets are.
    ASSERT_TRUE(std::ranges::includes(m_Accepted, m_Common));

    CheckSheet(ReadJson("assets/Excel2Json/levels_Sheet1.json").at("excel"));
    ASSERT_THAT(m_Journey, SizeIs(Ge(600u)));
    EXPECT_THAT(m_Landmarks, SizeIs(10));
    for (const std::string pack : {"1000", "1001", "1100", "1101"}) {
        const json rows = ReadJson("content/bundles/levels/" + pack + "/Levels_Sheet.json").at("excel");
        EXPECT_GE(rows.size(), 30u);
        CheckSheet(rows);
        // The shipped sheet fills landmarks 0 to 9, so "1000" must open landmark 10 and "1001"
        // continue it, then "1100" open 11. The order of the packs matters.
        EXPECT_EQ(m_Landmarks.size() - 1, std::stoul(pack.substr(0, 2))) << "a pack is named after its landmark";
    }
    CheckCurve();

    // The game takes a set for new only when its id differs from the last one's and from 0.
    std::set<int> fileIds{0};
    for (const auto& file : std::filesystem::directory_iterator(kRoot / "content/tournament")) {
        if (!file.path().filename().string().starts_with("set_")) continue;
        const json set = ReadJson(file);
        EXPECT_TRUE(fileIds.insert(set.at("fileId").get<int>()).second);
        EXPECT_EQ(set.at("excel").size(), 15u);
        for (const json& row : set.at("excel")) CheckPuzzle(row.at("config"));
    }
    // The 0 put in at the start counts too, so this asks for at least eight sets.
    EXPECT_GT(fileIds.size(), 8u);
    // Fewer than one slot in twenty: of 10000 slots, at most 499 may be such plurals.
    EXPECT_LT(m_Plurals * 20, m_Slots) << "plurals fill too many slots";
}

}  // namespace
