/*
 * Loads small pieces of interface markup, plays taps, drags and typing on them, and checks which
 * component gets the input. LoadButtons gives the buttons it loads a handler that adds the clicked
 * object's name to a list in the fixture, which a test then compares with the names it expects.
 * The list lasts for the whole test, so steps within one test either empty it or count on what it
 * already holds.
 */
#include "engine/prelude.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{540, 960};

struct DragRecorder : Component, DragTarget {
    std::vector<Vec2> points;
    int ends = 0;

    void OnDrag(const PointerEvent& event) override { points.push_back(event.position); }
    void OnEndDrag(const PointerEvent&) override { ++ends; }
};

class InputRouting : public support::EngineTest {
protected:
    InputRouting() { Register<DragRecorder>("DragRecorder"); }

    Object& LoadButtons(const std::string& xml) {
        Object& root = Load(xml);
        for (Button* button : root.GetAllInTree<Button>())
            button->onClick.Add(button, [this, button] { m_Clicks.push_back(button->GetObject().Name()); });
        return root;
    }

    std::vector<std::string> m_Clicks;
};

TEST_F(InputRouting, TheTopmostGraphicHandsAPressToItsNearestButton) {
    // An empty name means that the press is stopped and no button is clicked. The rotated bar is
    // hit only if its rotation counts: its centre is 141 units from the press and it reaches 200
    // along the diagonal, while unrotated it would lie 90 to 110 above. The clip spans 75 to 125
    // across, so its image is cut off at the press.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<button name="b"><object><image size="50"/></object></button>)", "b"},
        {R"(<image size="50"/>)", ""},
        {R"(<text size="50">Passes</text>)", "under"},
        {R"(<object input="false"><image size="50"/></object>)", "under"},
        {R"(<image size="50" scale="0"/>)", "under"},
        {R"(<image size="400 20" pos="100 100" rotation="45"/>)", ""},
        {R"(<clip size="50" pos="100 0"><image size="500"/></clip>)", "under"},
        {R"(<canvas order="-1"><image size="50"/></canvas>)", "under"},
        {R"(<button name="b" interactable="false"><image size="50"/></button>)", ""},
        {R"(<button name="b"><Canvas order="1"/><image size="50"/></button><image size="50"/>)", "b"},
    };
    for (const auto& [above, clicked] : cases) {
        Object& root =
            LoadButtons(fmt::format(R"(<object><button name="under"><image size="99"/></button>{}</object>)", above));
        Tap(kMiddle);
        // Taking the list empties it for the next case.
        EXPECT_EQ(fmt::format("{}", fmt::join(std::exchange(m_Clicks, {}), " ")), clicked) << above;
        root.DestroyNow();
    }
}

TEST_F(InputRouting, AClickNeedsItsReleaseOnTheSameButton) {
    Object& button = LoadButtons(R"(<button name="b"><image size="200"/></button>)");
    Drag({kMiddle, kMiddle + Vec2(300, 0)});
    Press(kMiddle);
    button.SetActive(false);
    Release();
    EXPECT_THAT(m_Clicks, IsEmpty());

    button.SetActive(true);
    button.Get<Button>().onClick.Add(&button, [&] { button.DestroyNow(); });
    // The release is within the button's half-width of 100. The click destroys its button, so only
    // one of these two gestures can be recorded.
    Drag({kMiddle, kMiddle + Vec2(80, 0)});
    Tap(kMiddle);
    EXPECT_THAT(m_Clicks, ElementsAre("b"));
}

TEST_F(InputRouting, PastTheThresholdAPressBecomesADragInShortSteps) {
    auto& recorder = LoadButtons(R"(<dragRecorder><button name="b"><image size="900"/></button></dragRecorder>)")
                         .Get<DragRecorder>();
    Drag({kMiddle, kMiddle + Vec2(5, 0)});
    EXPECT_THAT(recorder.points, IsEmpty());

    Drag({kMiddle, kMiddle + Vec2(400, 0)});
    // The press that moved by 5 is the one click; the long drag adds none.
    EXPECT_THAT(m_Clicks, ElementsAre("b"));
    EXPECT_EQ(recorder.ends, 1);
    Vec2 last = kMiddle;
    // The exchange yields the preceding point and keeps this one, so the first step is measured
    // from the press. With steps under 25, a way of 400 takes at least 17 points.
    for (const Vec2 point : recorder.points) EXPECT_LT(Length(point - std::exchange(last, point)), 25);
    EXPECT_EQ(last, kMiddle + Vec2(400, 0));
}

TEST_F(InputRouting, AnInputFieldTakesTextOnlyWhileItHasTheFocus) {
    Object& object = Load(R"(<image size="400 100"><InputField label="value" placeholder="hint" limit="4"/>
          <text name="hint">Name</text><text name="value"/></image>)");
    const InputField& field = object.Get<InputField>();
    Type("no");
    Tap(object);
    // The backspace removes the whole é, the tab is dropped, and the limit of 4 counts characters,
    // not bytes: "Zoëy" takes five in UTF-8.
    Type("Zoé\b\tëy and more");
    EXPECT_EQ(field.GetText(), "Zoëy");
    EXPECT_FALSE(object.Find("hint").IsActive());

    Tap(Vec2(10));
    Type("\b");
    EXPECT_EQ(field.GetText(), "Zoëy");
}

TEST_F(InputRouting, ADropdownClosesOnAChoiceAndOnATapOutside) {
    Object& object = Load(R"(<image size="300 80"><Dropdown options="A, B" caption="caption" list="list"/>
          <text name="caption"/><column name="list" pos="0 -200"><image size="300 80"><text/></image></column></image>)");
    Tap(object);
    Tap(object.Find("list/option B"));
    EXPECT_EQ(object.Find("caption").Get<Text>().GetText(), "B");
    EXPECT_FALSE(object.Find("list").IsActive());

    Tap(object);
    Tap(Vec2(10));
    EXPECT_FALSE(object.Find("list").IsActive());
    // Values count from 0, so this is still B: closing by a tap outside keeps the choice.
    EXPECT_EQ(object.Get<Dropdown>().Value(), 1);
}

}  // namespace
}  // namespace engine
