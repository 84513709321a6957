/*
 * Runs the whole baker on a small game in a temporary folder and checks the files that come out. A
 * test writes sources with Write, bakes them with Run, and reads results through Baked, BakedIn or
 * PngWidth. The manifest, the cache and the output stay in place between the runs of one test, so
 * a second Run shows what the baker takes to be unchanged. The number that Run returns counts the
 * files made, which several tests rely on.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "bake/baker.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

constexpr int kFilesOfAnEmptyGame = 3;  // the theme and the two fonts

std::string Svg(const std::string& body, const std::string& attributes = "width='8' height='8'") {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
}

class Baker : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the name must be a string that can be written
        // to.
        std::string pattern = testing::TempDir() + "bake-XXXXXX";
        m_Root = mkdtemp(pattern.data());
        Write("font.ttf", "font");
        Write("assets/theme.xml", "<theme><color name='ink' value='#22304F'/></theme>");
    }
    void TearDown() override { fs::remove_all(m_Root); }

    void Write(const fs::path& path, const std::string& text) { WriteFile(m_Root / path, text); }
    std::string Baked(const fs::path& path) { return ReadFile(m_Root / "data" / path); }

    int Run() {
        const fs::path font = m_Root / "font.ttf";
        // One file serves as both fonts. Output, manifest and cache lie under the same root as the
        // sources, so TearDown removes them together.
        return Bake({m_Root, m_Root / "data", m_Root / "manifest.txt", font, font, m_Root / "cache"});
    }

    std::vector<std::string> BakedIn(const fs::path& folder) {
        std::vector<std::string> names;
        // Lists one level, subfolders included, in no set order; hence the unordered matchers in
        // the tests.
        for (const auto& entry : fs::directory_iterator(m_Root / "data" / folder)) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    int PngWidth(const fs::path& path) {
        const std::string png = Baked(path);
        // A PNG holds its width as a big-endian number in bytes 16 to 19, of which the low two are
        // enough here: 1 and 1 give 257. Without the casts, a byte above 127 could turn negative
        // where char is signed.
        return static_cast<unsigned char>(png.at(18)) << 8 | static_cast<unsigned char>(png.at(19));
    }

    fs::path m_Root;
};

TEST_F(Baker, AFamilyYieldsItsVariantsWithBordersAndReducedCopies) {
    Write("assets/Kit/README.md", "notes");
    // Attributes of the metadata are defaults that a variant may override: slab_0.99 keeps w at 8,
    // wide sets 1028. The fill resolves in two steps, {{hue}} to ink and then {{ink}} to the
    // theme's colour.
    Write("assets/Kit/slab.svg",
          Svg("<metadata w='8' hue='ink'><variant name='slab_0.99' edge='2'><rect width='4' height='4' "
              "fill='{{{{hue}}}}'/></variant><variant name='wide' w='1028' edge='1 2 3 4'/></metadata>{{content}}",
              "width='{{w}}' height='8' data-border='{{edge}}'"));
    Write("assets/plain.svg", Svg("<rect width='4' height='4' fill='#22304F'/>"));
    Run();
    // The notes yield nothing, the dot in slab_0.99 is not taken for an extension, and just the
    // wide picture gets reduced copies.
    EXPECT_THAT(BakedIn("assets/Kit"), UnorderedElementsAre("slab_0.99.png", "slab_0.99.border", "wide.png",
                                                            "wide@2.png", "wide@4.png", "wide.border"));
    // The plain picture has the colour written out, so equal bytes show that the nested
    // placeholder reached it.
    EXPECT_EQ(Baked("assets/Kit/slab_0.99.png"), Baked("assets/plain.png"));
    EXPECT_EQ(Baked("assets/Kit/slab_0.99.border"), "2 2 2 2\n");
    EXPECT_EQ(Baked("assets/Kit/wide.border"), "1 2 3 4\n");
    // 1028 / 4 = 257.
    EXPECT_EQ(PngWidth("assets/Kit/wide@4.png"), 257);
}

TEST_F(Baker, APictureDrawsAnotherAndFollowsItsChanges) {
    const auto square = [](const std::string& colour, const std::string& size) {
        return Svg("<linearGradient id='a'><stop stop-color='" + colour + "'/></linearGradient>" +
                       "<rect width='100%' height='100%' fill='url(#a)'/>",
                   "width='" + size + "' height='" + size + "'");
    };
    // Both pictures have a gradient called a. The host's is empty, so the square comes out right
    // only if the drawn picture keeps its own.
    Write("assets/host.svg", Svg("<linearGradient id='a'/><picture src='Items/small' width='8' height='8'/>"));
    // The second round leaves host.svg as it was; its output must change because the picture it
    // draws did.
    for (const std::string colour : {"red", "blue"}) {
        Write("assets/Items/small.svg", square(colour, "2"));
        Write("assets/expected.svg", square(colour, "8"));
        Run();
        EXPECT_EQ(Baked("assets/host.png"), Baked("assets/expected.png"));
    }
}

TEST_F(Baker, MakesOnlyWhatChangedAndRemovesWhatIsGone) {
    Write("assets/Old/a.svg", Svg("<rect width='4' height='4' fill='{{ink}}'/>"));
    Write("assets/b.svg", Svg(""));
    EXPECT_EQ(Run(), kFilesOfAnEmptyGame + 2);
    EXPECT_EQ(Run(), 0);

    Write("assets/theme.xml", "<theme><color name='ink' value='red'/></theme>");
    // The theme and a.svg, which uses ink; b.svg does not and is left alone.
    EXPECT_EQ(Run(), 2);
    fs::remove(m_Root / "data/assets/b.png");
    fs::remove_all(m_Root / "assets/Old");
    // The deleted b.png is made again and counts as one. The removal of what came from Old is not
    // counted.
    EXPECT_EQ(Run(), 1);
    EXPECT_THAT(BakedIn("assets"), UnorderedElementsAre("b.png", "theme.xml", "Fonts"));
}

TEST_F(Baker, ZipsEachBundleToTheSameBytesWhateverTheFileTimes) {
    // The bundles folder drops out of the output path, and the picture goes into the zip baked, as
    // poster.png.
    Write("content/bundles/packs/1000/art/poster.svg", Svg(""));
    Write("content/bundles/packs/1000/levels.json", "[]");
    Write("content/news.json", "{}");
    Run();
    EXPECT_THAT(BakedIn("content"), UnorderedElementsAre("packs", "news.json"));
    const std::string zip = Baked("content/packs/1000.zip");
    // A zip stores its entry names uncompressed, so they can be found in the raw bytes.
    EXPECT_THAT(zip, AllOf(HasSubstr("art/poster.png"), HasSubstr("levels.json")));

    fs::last_write_time(m_Root / "content/bundles/packs/1000/levels.json", fs::file_time_type{});
    // The new time has the bundle zipped again, hence 1, yet the bytes must not differ.
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Baked("content/packs/1000.zip"), zip);
}

TEST_F(Baker, AFaultySourceFailsEveryRunWithItsNameAndTheReason) {
    // Some cases depend on the file being called bad.svg, such as the picture that draws itself. A
    // border of 5 fails because two of them exceed the width of 8.
    const std::pair<std::string, std::string> cases[] = {
        {Svg("\n<g>"), "line 2"},
        {Svg("<g fill='{{mauve}}'/>"), "unknown placeholder {{mauve}}"},
        {Svg("<metadata><variant name='a' x='{{x}}'/></metadata>{{x}}"), "names itself"},
        {Svg("<metadata><variant name='../a'/></metadata>"), "must be a file name"},
        {Svg("<metadata><variant name='a'/><variant name='a'/></metadata>"), "also comes from"},
        {Svg("<picture src='nowhere'/>"), "unknown picture"},
        {Svg("<picture src='bad'/>"), "draws itself"},
        {Svg("", "width='8' height='8' data-border='1 2'"), "one or four"},
        {Svg("", "width='8' height='8' data-border='5'"), "larger than the picture"},
        {Svg("<g x='1' x='2'/>"), "rsvg-convert"},
    };
    for (const auto& [svg, reason] : cases) {
        Write("assets/bad.svg", svg);
        // The second run meets an unchanged source and must fail just the same, so a failure may
        // not be recorded as done.
        for (int run = 0; run < 2; ++run) {
            EXPECT_THAT([this] { Run(); },
                        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.svg"), HasSubstr(reason))));
        }
    }
}

}  // namespace
}  // namespace bake
