/*
 * Drives a paged picker by swipes, arrows and the wheel, and checks on which item it comes to rest
 * and what its title says. Build has to run first, because the other helpers use the objects that
 * it stores; Swipe then gives the input and ExpectSettledOn waits for the motion to end. The last
 * two tests need no engine and check the spring and the scroller by their numbers.
 */
#include "core/ui/scroll_picker.h"

#include "core/ui/scroller.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

class Picker : public support::EngineTest {
protected:
    // Each item fills the viewport, which is 600 wide.
    void Build(int count) {
        m_Root = &Load(R"(<hitArea size="600 300">
            <ScrollPicker content="content"/>
            <object name="content" anchor="left" pivot="0 0.5" size="0 300"/>
            <image name="gift_button_left" pos="-400 0" size="100"/>
            <image name="gift_button_right" pos="400 0" size="100"/>
            <text name="gift_content_title"/></hitArea>)");
        m_Picker = &m_Root->Get<ScrollPicker>();
        std::vector<Object*> items;
        // The items are complete objects before the picker takes them, and the Step in the end
        // lets it lay them out.
        for (int i = 0; i < count; ++i) items.push_back(&Load(R"(<object size="600 300"/>)"));
        m_Picker->AddAllChildren(items);
        Step();
    }
    // A negative distance drags to the left, towards higher indices. Resting for a second before
    // the release leaves no speed, so position alone decides; without the rest it is a flick.
    void Swipe(float distance, bool rests) {
        const Vec2 start = CenterOf(*m_Root);
        Press(start);
        for (const float part : {0.25f, 0.5f, 0.75f, 1.0f}) MoveTo(start + Vec2(distance * part, 0));
        if (rests) Wait(1);
        Release();
    }
    // The index alone could be right while the item is still moving, so its distance from the
    // middle is checked too.
    void ExpectSettledOn(int index) {
        Wait(1);
        EXPECT_EQ(m_Picker->focusedIndex(), index);
        EXPECT_NEAR(m_Picker->DistFromChildToCenterOfViewPort(index), 0, 0.1);
    }
    // The title between the arrows that show.
    std::string Caption() const {
        return (m_Root->Find("gift_button_left").IsActive() ? "<" : "") +
               m_Root->Find("gift_content_title").Get<Text>().GetText() +
               (m_Root->Find("gift_button_right").IsActive() ? ">" : "");
    }

    Object* m_Root = nullptr;
    ScrollPicker* m_Picker = nullptr;
};

TEST_F(Picker, AFlickMovesOneItemAndASlowReleaseSettlesOnTheNearest) {
    Build(4);
    struct Case {
        int from;
        float distance;
        bool rests;
        int to;
    };
    // Items are 600 apart. A flick of 120 turns a page, and one of 500 still turns just one. After
    // a rest, 200 is less than half an item and falls back, while 500 is more and goes on. The
    // last two cases push against the ends and stay.
    for (const auto [from, distance, rests, to] : {Case{1, -120, false, 2},
                                                   {1, 120, false, 0},
                                                   {1, -500, false, 2},
                                                   {1, -200, true, 1},
                                                   {1, -500, true, 2},
                                                   {0, 120, false, 0},
                                                   {3, -120, false, 3}}) {
        SCOPED_TRACE(fmt::format("{} by {}", from, distance));
        m_Picker->FocusIndex(from);
        Swipe(distance, rests);
        ExpectSettledOn(to);
    }
}

TEST_F(Picker, ArrowsAndWheelStepAndTheTitleFollows) {
    Build(3);
    std::vector<int> focused;
    // Set after Build, so the list holds just the three steps made below.
    m_Picker->onItemFocused = {m_Root, [&](int index) { focused.push_back(index); }};
    EXPECT_EQ(Caption(), "OFFER 1/3>");
    Tap(m_Root->Find("gift_button_right"));
    ExpectSettledOn(1);
    EXPECT_EQ(Caption(), "<OFFER 2/3>");
    Wheel(CenterOf(*m_Root), -1);
    ExpectSettledOn(2);
    EXPECT_EQ(Caption(), "<OFFER 3/3");
    Tap(m_Root->Find("gift_button_left"));
    ExpectSettledOn(1);
    EXPECT_EQ(focused, (std::vector{1, 2, 1}));
}

TEST_F(Picker, ADragCancelsASnap) {
    Build(4);
    m_Picker->ScrollToItem(3);
    Step(2);
    // Called directly, without any pointer movement, so nothing but the cancelled snap could
    // change the position afterwards.
    m_Picker->OnBeginDrag({});
    const Vec2 held = m_Picker->NormalizedPosition();
    Step(5);
    // Proves that the snap was already under way; otherwise the next check would pass on a picker
    // that never moved.
    EXPECT_GT(held.x, 0);
    EXPECT_EQ(m_Picker->NormalizedPosition(), held);
}

TEST_F(Picker, SurvivesShrinkingToOneItemAndToNone) {
    Build(3);
    // Fetched before the removal, because this same object is handed back later.
    Object* last = m_Picker->GetItem(2);
    m_Picker->FocusIndex(2);
    m_Picker->RemoveAllChildren();
    // A swipe over an empty picker must do no harm.
    Swipe(-120, false);
    m_Picker->AddAllChildren({last});
    m_Picker->OnContentChange();
    // A single item leaves no distance to scroll, and the position must still be a plain 0.
    EXPECT_EQ(m_Picker->CalcNormalizedPosition(0), 0);
    ExpectSettledOn(0);
    EXPECT_EQ(Caption(), "OFFER 1/1");
}

TEST(Spring, FollowsTheDampedMotionAndRefusesOverDamping) {
    // With stiffness 100 the natural frequency is 10. Damping 12 gives a decay of 6 and a swing of
    // 8, damping 20 is exactly critical. Sixteen steps make 0.25 seconds, hence exp(-1.5), cos(2)
    // and the factor 6 / 8 = 0.75, and for the critical one exp(-2.5) * (1 + 2.5).
    SpringAnimator bouncy(100, 12), critical(100, 20);
    for (int i = 0; i < 16; ++i) bouncy.Next(), critical.Next();
    EXPECT_NEAR(bouncy.Value(), 1 - std::exp(-1.5) * (std::cos(2) + 0.75 * std::sin(2)), 1e-4);
    EXPECT_NEAR(critical.Value(), 1 - std::exp(-2.5) * 3.5, 1e-4);
    EXPECT_FALSE(bouncy.IsStopped());
    bouncy.Next(5);
    EXPECT_TRUE(bouncy.IsStopped());
    // Critical damping is 2 * sqrt(100) = 20, so 21 is already too much.
    EXPECT_THROW(SpringAnimator(100, 21), std::invalid_argument);
}

TEST(Scroller, SettlesOnAnIndexWithinItsCount) {
    Scroller scroller(3);
    scroller.SetCount(3);
    scroller.SetSpring(-1, 20, 0.001f);
    // Asks for an index beyond the three that exist. Clicks are refused until the motion has
    // settled, which one long step of 2 brings about.
    scroller.Focus(5);
    EXPECT_FALSE(scroller.AcceptClick());
    scroller.DoScroll(2);
    EXPECT_TRUE(scroller.IsAlmostStop());
    EXPECT_NEAR(scroller.GetIndexFraction(1, false), 1 / 3.0, 1e-3);
    EXPECT_NEAR(scroller.GetIndexFraction(1, true), 0.25, 1e-3);
}

}  // namespace
}  // namespace lexivo
