/*
 * Loads markup, lets the engine run a frame, and compares the resulting rectangles, sizes and
 * lines of text with values worked out by hand. Rectangles are measured from the centre of the
 * object they are given in, with y upwards, so a group of 400 spans -200 to 200. Layout happens in
 * the frame, so a check of sizes comes after a Step that follows the change.
 */
#include "engine/ui/layout.h"

#include "engine/prelude.h"
#include "support/engine_test.h"

namespace engine {

// The test library finds this by the namespace of Rect, so it has to stay outside the unnamed one.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({} {})..({} {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

namespace {

using Layouts = support::EngineTest;

TEST_F(Layouts, PlaceTheirActiveChildren) {
    // Only the first and the last item take up room; either of the others, at 500, would push the
    // last far off.
    constexpr auto kItems = R"(<object size="100 50"/><object size="500" active="false"/>
          <layoutElement size="500" ignore="true"/><object name="last" size="60 20" pivot="0 1"/>)";
    // In the first row 100 + 40 + 60 units are centred, so the last item begins at 40. In the
    // first grid two cells need 310 of the 400 and share a row; in the second they would need 510,
    // so the last item goes to a second row, whose top is 200 - 100 - 10 = 90.
    const std::tuple<const char*, const char*, Rect> cases[] = {
        {"Row", R"(spacing="40")", {{40, -10}, {100, 10}}},
        {"Row", R"(align="top-left" padding="10")", {{-90, 170}, {-30, 190}}},
        {"Column", R"(align="bottom-right")", {{140, -200}, {200, -180}}},
        {"Column", R"(align="top" stretch="true" padding="20 0" spacing="5")", {{-180, 125}, {180, 145}}},
        {"Grid", R"(cell="150" spacing="10" align="top-left")", {{-40, 50}, {110, 200}}},
        {"Grid", R"(cell="250 100" spacing="10" align="top-left")", {{-200, -10}, {50, 90}}},
    };
    for (const auto& [layout, attributes, expected] : cases) {
        Object& group = Load(fmt::format(R"(<object size="400"><{} {}/>{}</object>)", layout, attributes, kItems));
        Step();
        EXPECT_EQ(group.Find("last").RectIn(group), expected) << layout << " " << attributes;
    }
}

TEST_F(Layouts, NestedFittingFollowsATextWithinOneFrame) {
    Object& column = Load(R"(<column size="300 0" stretch="true" padding="10"><FitContent height="true"/>
          <text name="text" fontSize="40" lineHeight="1.5" paragraphSpacing="0.5">One<FitContent height="true"/></text>
          <object size="0 100"/></column>)");
    Step();
    // Padding of 20, the object's 100 and one line of 40. A further line adds 40 * 1.5 = 60, which
    // makes 220; a new paragraph adds 20 more, which makes 240, and the newline at the end adds
    // nothing.
    EXPECT_EQ(column.Size().y, 160);
    column.Find("text").Get<Text>().SetText("Several words that wrap");
    Step();
    EXPECT_EQ(column.Size().y, 220);
    column.Find("text").Get<Text>().SetText("Two\nparagraphs\n");
    Step();
    EXPECT_EQ(column.Size().y, 240);
}

TEST_F(Layouts, TheWholeReferenceAreaStaysInAWindowOfAnyShape) {
    Object& bar =
        Load(R"(<object anchor="fill-top" margin="40" size="0 100"><fillWindow name="shade" scale="1"/></object>)");
    // The canvas is the window times the larger of 1080 / width and 1920 / height, which is 2 in
    // each of these cases.
    const std::pair<Vec2i, Vec2> cases[] = {
        {{540, 960}, {1080, 1920}}, {{540, 1200}, {1080, 2400}}, {{1920, 960}, {3840, 1920}}};
    for (const auto& [window, canvas] : cases) {
        m_Engine->Resize(window);
        Step();
        EXPECT_EQ(RootCanvas().Size(), canvas);
        EXPECT_EQ(bar.Size(), Vec2(canvas.x - 80, 100));
        EXPECT_LT(Length(bar.Find("shade").RectIn(RootCanvas()).max - canvas / 2.0f), 0.01f);
    }
}

// What is drawn, with a bar between lines.
std::string Shown(const Text& text) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : text.Layout().lines) {
        std::u32string shown;
        for (size_t i = line.first; i < line.end; ++i) {
            // Leaves out control characters such as the newline that ended the line.
            if (const char32_t code = text.Layout().characters[i].code; code >= ' ') shown += code;
        }
        lines.emplace_back(Trim(EncodeUtf8(shown)));
    }
    return fmt::format("{}", fmt::join(lines, "|"));
}

TEST_F(Layouts, TextWrapsShrinksOrIsCutShort) {
    // The \n reaches the loader as two characters, as the string is raw. CDATA keeps the XML
    // parser from taking the tags for elements, and an unknown tag such as <c> is shown as it
    // stands.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", R"(no limit at all\nsecond)", "no limit at all|second"},
        {R"(size="220 0")", "one two three four", "one two|three four"},
        {R"(size="100 0" overflow="spill")", "oooooooo", "oooo|oooo"},
        {R"(size="150 0")", "oooooooo", "oooooooo"},
        {R"(size="250 40" wrap="false")", "one two three four", "one two three four"},
        {R"(size="190 40" overflow="ellipsis")", "one two three four", "one two…"},
        {R"(size="400 30" overflow="ellipsis")", "too low", "too low"},
        {R"(rich="true")", "<![CDATA[<color=gold>a</color> <b>b</b> <c>]]>", "a b <c>"},
        {"", "<![CDATA[<size=900>name</size>]]>", "<size=900>name</size>"},
    };
    for (const auto& [attributes, content, expected] : cases) {
        const Object& text = Load(fmt::format(R"(<text fontSize="40" {}>{}</text>)", attributes, content));
        EXPECT_EQ(Shown(text.Get<Text>()), expected) << attributes;
    }
}

}  // namespace
}  // namespace engine
