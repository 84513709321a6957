/*
 * Tests a set of small, unrelated view components, each on a tree of its own. The usual pattern is
 * to load markup, change one property or send one input, and read the sizes, positions, mesh
 * vertices or call counts that come out. Some results are there at once and others need frames to
 * pass, so the places where a test steps or waits matter.
 */
#include <numbers>

#include "core/ui/drag_event_syn.h"
#include "core/ui/drag_handler.h"
#include "core/ui/mask_progress_bar.h"
#include "core/ui/simple_switch.h"
#include "core/ui/text_size_adapter.h"
#include "core/ui/text_spacing_tool.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

using SmallComponents = support::EngineTest;

// A target for callbacks written in markup: Expose makes Count callable by its name, and the total
// tells how often it was reached.
struct Counter : Component {
    void Expose(Methods& methods) override { methods.Add("Count", this, &Counter::Count); }
    void Count() { ++calls; }

    int calls = 0;
};

TEST_F(SmallComponents, TheProgressBarFillsMovesItsThumbAndKeepsItsCapInTheTrack) {
    Object& root = Load(R"(<include src="UIRes/Common/ProgressBar" size="312 48" progress="50" thumb="car">
                           <fill slot="thumb"><image name="picture"/></fill></include>)");
    auto& bar = root.Get<MaskProgressBar>();
    // The track is 12 smaller than the bar both ways, 300 x 36, so 50 percent shows 150. The thumb
    // stands at the end of that part.
    EXPECT_EQ(bar.m_Mask->Size(), Vec2(150, 36));
    EXPECT_EQ(root.Descendant("car").AnchoredPosition(), Vec2(150, 0));
    EXPECT_EQ(root.Descendant("picture").Parent()->Name(), "car");

    // The mask follows the percentage freely, from 7.5 at 2.5 percent to 360 at 120. The filling
    // behind it stays between 36, its own height, and the 300 of the track, so its rounded cap is
    // neither squeezed nor pushed out.
    for (const auto& [percent, mask, filling] : {std::tuple{2.5f, 7.5f, 36.0f}, {120, 360, 300}, {50, 150, 150}}) {
        bar.SetFloatProgress(percent);
        EXPECT_EQ(bar.m_Mask->Size().x, mask);
        EXPECT_EQ(bar.m_Bar->RectIn(*bar.m_Bg), Rect::FromSize({-150, -18}, {filling, 36}));
    }
    // The loop ended at 50 percent. The track is now 600 long, and the mask must grow to 300
    // without a new call to set the progress.
    root.SetSize({612, 48});
    EXPECT_EQ(bar.m_Mask->Size().x, 300);
    // Nothing is shown at zero, not even the shortest filling of 36.
    bar.SetProgress(0);
    EXPECT_FALSE(bar.m_Bar->IsActive());
}

TEST_F(SmallComponents, ADragMovesOnlyTheViewInWhoseDirectionItBegan) {
    // A start at (60, 20) leans sideways and goes to the row. The tie at (60, 60) goes to the
    // outer, vertical view. Of the following move by (100, 70) just the part along the chosen axis
    // may remain.
    for (const auto& [first, expected] : {std::pair{Vec2(60, 20), Vec2(100, 0)}, {Vec2(60, 60), Vec2(0, 70)}}) {
        // Seen from the item, ".." is the row and "../../.." the outer view.
        Object& root = Load(R"(<scrollView size="400" content="rows"><object name="rows" size="400 2000">
            <scrollView name="row" size="400" content="item" vertical="false"><image name="item" size="2000 400">
            <DragEventSyn mHorizontalScrollRect=".." mVerticalScrollRect="../../.."/>
            </image></scrollView></object></scrollView>)");
        auto& syn = root.Descendant("item").Get<DragEventSyn>();
        syn.OnBeginDrag({.position = first});
        syn.OnDrag({.position = first + Vec2(100, 70)});
        // Adding both offsets also catches a movement of the view that should have stayed still.
        const Vec2 moved = root.Find("rows").AnchoredPosition() + root.Descendant("item").AnchoredPosition();
        EXPECT_LT(engine::Length(moved - expected), 0.01f);
    }
}

TEST_F(SmallComponents, TheDragHandlerHearsDragsButNotTaps) {
    Object& object = Load(R"(<image size="200"><DragHandler/></image>)");
    int steps = 0;
    object.Get<DragHandler>().onDragEvent = {&object, [&](const std::string&) { ++steps; }};
    Tap(object);
    EXPECT_EQ(steps, 0);
    Drag({CenterOf(object), CenterOf(object) + Vec2(90, 0)});
    EXPECT_GT(steps, 0);
}

TEST_F(SmallComponents, SpacingSpreadsEachLineFromItsAlignment) {
    struct Case {
        const char *attributes, *text;
        std::vector<float> shifts;
    };
    // At this font size a spacing of 20 moves neighbours 10 apart. Centred text keeps its middle
    // letter in place, left-aligned text its first and right-aligned text its last, counted anew
    // in each line, also where "AAA BB" wraps. An accented letter counts once although it takes
    // two bytes, and tags do not count at all.
    for (const auto& [attributes, content, shifts] :
         {Case{"", "ABCDE", {-20, -10, 0, 10, 20}},
          {R"(align="left")", "AÉ\nBC", {0, 10, 0, 10}},
          {R"(align="right" size="130 0")", "AAA BB", {-20, -10, 0, -10, 0}},
          {R"(rich="true")", "<b>AB</b>C", {-10, 0, 10}}}) {
        Object& object = Load(fmt::format(R"(<text fontSize="50" {}><TextSpacingTool/></text>)", attributes));
        Text& text = object.Get<Text>();
        text.SetText(content);
        // A copy from before the spacing, since the shifts are measured against it.
        const std::vector<engine::Vertex> plain = text.GetMesh().vertices;
        object.Get<TextSpacingTool>().SetSpacing(20);
        std::vector<float> moved;
        for (size_t i = 0; i < plain.size(); i += Text::kVerticesPerCharacter) {
            // Characters that are not drawn, such as the line break, have no shift in the expected
            // lists.
            if (text.Layout().characters[i / Text::kVerticesPerCharacter].drawn)
                moved.push_back(text.GetMesh().vertices[i].position.x - plain[i].position.x);
        }
        EXPECT_THAT(moved, testing::Pointwise(testing::FloatNear(0.01f), shifts)) << content;
    }
}

TEST_F(SmallComponents, TheGradientRunsUpTheTextAndCopesWithNoHeight) {
    Text& text = Load(R"(<text text="A"><TextColorTool topColor="#FF0000" bottomColor="#0000FF"/></text>)").Get<Text>();
    const engine::Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_EQ(text.GetMesh().vertices[0].color, blue);
    EXPECT_EQ(text.GetMesh().vertices[1].color, red);
    // A lone line break has no height to spread the gradient over. Its vertices still exist, and
    // they take the bottom colour.
    text.SetText("\n");
    EXPECT_EQ(text.GetMesh().vertices.at(1).color, blue);
}

TEST_F(SmallComponents, AnAdaptedTextGrowsInOneLine) {
    Object& object = Load(R"(<text text="Hi" size="500"><TextSizeAdapter/></text>)");
    // The component has already shrunk the authored 500 to the short text by now.
    const Vec2 before = object.Size();
    EXPECT_LT(before.x, 100);
    object.Get<Text>().SetText("Hello there, world");
    // Has to be called after the new text is set. The unchanged height shows that the text was not
    // wrapped.
    object.Get<TextSizeAdapter>().UpdateTextSize();
    EXPECT_GT(object.Size().x, 200);
    EXPECT_EQ(object.Size().y, before.y);
}

TEST_F(SmallComponents, TheSwitchShowsOnePicture) {
    Object& object = Load(R"(<include src="UIRes/Common/Switch"/>)");
    for (const bool off : {true, false}) {
        // The argument means off: true shows the picture "off" and hides "on".
        object.Get<SimpleSwitch>().Switch(off);
        EXPECT_EQ(object.Find("off").IsActive(), off);
        EXPECT_EQ(object.Find("on").IsActive(), !off);
    }
}

TEST_F(SmallComponents, RelaysReachTheHandlersOfTheirOwnCopy) {
    Register<Counter>("Counter");
    // The targets are paths relative to the part, so in a copy they have to lead to the copy's own
    // counter.
    Object& original = Load(R"(<object><Counter/><object name="part">
        <AnimatorEventHolder m_Callback=".." m_OnAnimatorEnd="Count"/>
        <RectTransformListener m_OnRectTransformDimensionsChange="..:Count, ..:Count"/></object></object>)");
    Object& copy = Instantiate(original, RootCanvas());
    copy.Find("part").Call("OnAnimatorStart");
    copy.Find("part").Call("OnAnimatorEnd");
    copy.Find("part").SetSize({5, 5});
    // The start has no handler and adds nothing, the end adds one, and the resize adds two because
    // its list names Count twice.
    EXPECT_EQ(copy.Get<Counter>().calls, 3);
    EXPECT_EQ(original.Get<Counter>().calls, 0);
}

TEST_F(SmallComponents, ScaledParticlesKeepTheirShapeAndTakeTheScaleOnce) {
    // One particle 10 wide that flies up at 100, from a burst that comes before the component starts. The stretched
    // one is authored 10 * 2 + 100 * 0.1 = 30 long.
    struct Case {
        float scaleSize;
        const char* stretch;
        Vec2 drawnSize;
        float drawnSpeed;
    };
    constexpr float kRootOf3 = std::numbers::sqrt3_v<float>;
    // A scale of 2 doubles each size and the speed once: 10 becomes 20, 30 becomes 60 and 100
    // becomes 200. For the stretched one this agrees with its own formula, 20 * 2 + 200 * 0.1 =
    // 60, so the length must not be scaled a second time.
    for (const auto& [scaleSize, stretch, drawnSize, drawnSpeed] :
         {Case{1, "", Vec2(10 * kRootOf3), 100},
          {2, "", Vec2(20 * kRootOf3), 200},
          {1, R"(stretch="true" lengthScale="2" velocityScale="0.1")", Vec2(10, 30) * kRootOf3, 100},
          {2, R"(stretch="true" lengthScale="2" velocityScale="0.1")", Vec2(20, 60) * kRootOf3, 200}}) {
        Object& effect = Load(fmt::format(R"(<object><ScaleParticles ScaleSize="{}"/><particles burst="1"
            startSize="10" speed="100" direction="90" lifetime="10" {}/></object>)",
                                          scaleSize, stretch));
        auto& particles = effect.Child(0).Get<ParticleSystem>();
        Step();
        const Rect first = FirstParticleOnCanvas(particles);
        // Thirty frames are the 0.5 seconds by which the distance is divided below.
        Step(30);
        const Rect later = FirstParticleOnCanvas(particles);
        const std::string what = fmt::format("ScaleSize {} {}", scaleSize, stretch);
        EXPECT_EQ(particles.ParticleCount(), 1) << what;
        EXPECT_NEAR(first.Width(), drawnSize.x, 0.01f) << what;
        EXPECT_NEAR(first.Height(), drawnSize.y, 0.01f) << what;
        EXPECT_NEAR(engine::Length(later.Center() - first.Center()) / 0.5f, drawnSpeed, 0.01f) << what;
        // Particles live for ten seconds, so the effect is removed before the next case begins.
        effect.DestroyNow();
    }
}

TEST_F(SmallComponents, TheFrameRateShowsUntilItsComponentGoes) {
    Object& object = Load("<object><FPSShow/></object>");
    Wait(1.2);
    // The label is looked up from the root of the scene, and the reference turns false once the
    // object is gone. That is how the test sees that the label goes with its component.
    const Ref<Object> label = engine::GetScene().Root().Descendant("label");
    EXPECT_THAT(label->Get<Text>().GetText(), testing::MatchesRegex(" FPS:(59\\.9|60\\.0)[0-9]"));
    object.Destroy();
    Step(2);
    EXPECT_FALSE(label);
}

}  // namespace
}  // namespace lexivo
