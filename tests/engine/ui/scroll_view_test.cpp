/*
 * Drags, flings and wheels a scroll view over simulated time and checks how far its content has
 * moved. An offset of 0 shows the content's top, and the furthest is 5000 - 1000 = 4000. The
 * offset grows as the finger moves up, that is, as y increases.
 */
#include "engine/ui/scroll_view.h"

#include "engine/prelude.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// A view of 1000 units on a content of 5000, which begins at its top.
class Scrolling : public support::EngineTest {
protected:
    float Offset() const { return m_View.Content().AnchoredPosition().y; }
    void Fling() { Drag({{540, 600}, {540, 640}, {540, 680}, {540, 720}, {540, 760}}); }

    ScrollView& m_View = Load(R"(<scrollView size="1000" content="content"><HitArea/>
          <object name="content" anchor="fill-top" pivot="0.5 1" size="0 5000"/></scrollView>)")
                             .Get<ScrollView>();
};

TEST_F(Scrolling, TheContentFollowsTheFingerAlongItsAxisAndStaysWhereItIsPutDown) {
    Press({540, 600});
    MoveTo({540, 620});
    // The drag counts from 620, where the first move left it, so 300 of the 320 units reach the
    // content; the sideways part is ignored.
    MoveTo({700, 920});
    // Holding still lets the speed die away, so that the release is no fling.
    Wait(0.5);
    Release();
    Wait(1);
    EXPECT_NEAR(Offset(), 300, 1);
    EXPECT_EQ(m_View.Content().AnchoredPosition().x, 0);
}

TEST_F(Scrolling, AFlingCoastsToRestUnlessATouchStopsIt) {
    Fling();
    const float released = Offset();
    Wait(4);
    EXPECT_GT(Offset(), released + 300);
    EXPECT_EQ(m_View.Velocity(), Vec2(0));

    Fling();
    Press({540, 600});
    const float caught = Offset();
    Wait(1);
    EXPECT_EQ(Offset(), caught);
}

TEST_F(Scrolling, PulledPastItsEndItResistsSpringsBackAndComesToRest) {
    Press({540, 1400});
    MoveTo({540, 1000});
    // Without resistance the content would follow the finger for up to 400 units.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    Release();
    Wait(2);
    EXPECT_NEAR(Offset(), 0, 0.01f);
    const uint64_t revision = GetScene().Revision();
    Wait(1);
    // A view at rest must leave the scene unchanged, frame after frame.
    EXPECT_EQ(GetScene().Revision(), revision);
}

TEST_F(Scrolling, TheWheelAndTheNormalisedPositionStayWithinTheContent) {
    float reported = -1;
    m_View.onValueChanged.Add(&m_View, [&](Vec2 position) { reported = position.y; });
    Wheel({540, 960}, -100);
    Wait(1);
    EXPECT_NEAR(Offset(), 4000, 1);
    EXPECT_NEAR(reported, 0, 0.001f);

    m_View.SetVerticalNormalizedPosition(0.75f);
    // The normalised position is 1 at the top and 0 at the bottom, so 0.75 is a quarter of 4000.
    EXPECT_NEAR(Offset(), 1000, 0.01f);

    // Content shorter than the view has nowhere to scroll, so it returns to the top.
    m_View.Content().SetSizeDelta({0, 300});
    Wait(2);
    EXPECT_NEAR(Offset(), 0, 0.01f);
}

}  // namespace
}  // namespace engine
