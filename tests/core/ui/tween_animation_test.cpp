/*
 * Runs tweens frame by frame and checks the progress they pass on, the events they send and how
 * long they live. Probe records each progress value and Witness the order of events, while
 * CountEnds counts finished runs. Start applies the first value at once and later frames apply the
 * rest, so n frames give up to n + 1 values.
 */
#include "core/ui/tween_animation.h"

#include "core/ui/ui_animation_manager.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

// Linear, and keeps every progress that it is given.
struct Probe : TweenAnimation {
    // Just short of whole frames, so that rounding cannot add one.
    explicit Probe(float frames) {
        duration = frames * engine::kDeltaTime - 1e-6f;
        // An exponent of 1 is linear, so recorded values are plain fractions of the duration.
        interpolator = InterpolatorFactory::Get("ease-in 1");
    }
    void DoTransform(float t, Object&) override {
        // Throws before recording, so a failed frame leaves no value.
        if (fails) throw std::runtime_error("broken tween");
        seen.push_back(t);
    }

    std::vector<float> seen;
    bool fails = false;
};

// Writes the events as one string, which shows their order and their number in a single
// comparison.
struct Witness : UIAnimationListener {
    void OnAnimationStart(UIAnimation&) override { heard += "<"; }
    void OnAnimation(UIAnimation&) override { heard += "."; }
    void OnAnimationEnd(UIAnimation&) override { heard += ">"; }

    std::string heard;
};

class Tweens : public support::EngineTest {
protected:
    Object& NewObject() { return RootCanvas().AddChild("thing"); }
    void CountEnds(UIAnimation& anim) {
        anim.endListener.Add(&RootCanvas(), [this](UIAnimation&) { ++m_Ends; });
    }

    int m_Ends = 0;
};

TEST(Interpolators, AreReadFromTheirTextForm) {
    struct Case {
        const char* text;
        float t, expected;
    };
    // Ease-in is t to the given power, and ease-out mirrors it: 1 - 0.75 * 0.75 = 0.4375.
    // Ease-in-out joins two halves, so 0.25 gives 0.5 * 0.5 / 2 = 0.125. A missing or unreadable
    // exponent acts as 0, which makes ease-in 1 throughout. The sine runs through a full turn, so
    // 0.75 gives -1.
    for (const auto [text, t, expected] : {Case{"ease-in 3", 0.5f, 0.125f},
                                           {"ease-out 2 ignored", 0.25f, 0.4375f},
                                           {"ease-in-out 2", 0.25f, 0.125f},
                                           {"ease-in-out 2", 0.75f, 0.875f},
                                           {"ease-in-out", 0.1f, 0.5f},
                                           {"ease-in x", 0.3f, 1},
                                           {"sin 1", 0.75f, -1}}) {
        EXPECT_NEAR(InterpolatorFactory::Get(text)->Interpolate(t), expected, 1e-5) << text;
    }
    // Names are matched with their case, and an unknown one gives null, which a caller has to
    // expect.
    for (const char* text : {"", "Sin 1", "bounce 2"}) EXPECT_EQ(InterpolatorFactory::Get(text), nullptr) << text;
}

TEST_F(Tweens, DelayRepeatAndReverseAndEndOnce) {
    struct Case {
        float frames, delay;
        int repeats;
        bool reverses;
        std::vector<float> progress;
        int ends;
    };
    // The count is of runs, not of extra ones: 0 and 1 both play once, 2 plays twice and -1 never
    // ends. A delay holds the value at 0, here for two more frames. A second run goes on from 0.5
    // without showing 0 again, and a reversed one walks back. Without a duration just the final 1
    // is seen.
    for (const Case& c : {Case{2, 0, 0, false, {0, 0.5f, 1}, 1},
                          {2, 0, 1, false, {0, 0.5f, 1}, 1},
                          {2, 2, 2, false, {0, 0, 0, 0.5f, 1, 0.5f, 1}, 1},
                          {2, 0, -1, true, {0, 0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f}, 0},
                          {0, 3, 0, false, {1}, 1}}) {
        const auto tween = std::make_shared<Probe>(c.frames);
        tween->startDelay = c.delay * engine::kDeltaTime;
        tween->repeatCount = c.repeats;
        tween->reverseRepeat = c.reverses;
        m_Ends = 0;
        CountEnds(*tween);
        tween->Start(NewObject());
        Step(7);
        EXPECT_THAT(tween->seen, Pointwise(FloatNear(1e-3f), c.progress));
        EXPECT_EQ(m_Ends, c.ends);
    }
}

TEST_F(Tweens, OnlyTheFirstOfAChainIsEasedAnnouncedAndActivatesItsObject) {
    Object& object = NewObject();
    object.SetActive(false);
    const auto& witness = object.Add<Witness>();
    const auto first = std::make_shared<TranslateAnimation>(0, 0, 80, 0);
    const auto second = std::make_shared<TranslateAnimation>(80, 0, 80, 40);
    // Four frames each, so one frame is a quarter of the way.
    first->duration = second->duration = 4 * engine::kDeltaTime - 1e-6f;
    TweenAnimation::Sequence({first, second});

    first->Start(object);
    EXPECT_TRUE(object.IsActive());
    Step();
    // The first is eased: a quarter of the time gives 0.125 of 80, which is 10. The second is
    // linear, so a quarter of 40 gives the same 10 further down.
    EXPECT_NEAR(object.LocalPosition().x, 10, 0.01);
    Step(3);
    EXPECT_EQ(object.LocalPosition(), Vec2(80, 0));
    Step();
    EXPECT_NEAR(object.LocalPosition().y, 10, 0.01);
    Step(5);
    // Five dots are the first tween's starting value and its four frames. The second adds no
    // event.
    EXPECT_EQ(witness.heard, "<.....>");
}

TEST_F(Tweens, AnEndlessCycleIsFreedWithItsObjectOrTheGame) {
    for (const bool endsGame : {false, true}) {
        Object& object = NewObject();
        std::vector<std::shared_ptr<TweenAnimation>> cycle{std::make_shared<Probe>(2), std::make_shared<Probe>(2)};
        const std::weak_ptr first = cycle[0], second = cycle[1];
        m_Ends = 0;
        CountEnds(*cycle[0]);
        // The chain leads back to its first tween, so the tweens can keep each other alive once
        // the test has let go of them.
        TweenAnimation::Sequence({cycle[0], cycle[1], cycle[0]});
        cycle[0]->Start(object);
        cycle.clear();
        // Runs last two frames and take turns, so the first tween ends in frames 2 and 6 and would
        // end again in frame 10. The four frames after the object has gone would reach that third
        // end if the cycle still ran.
        Step(9);

        endsGame ? Restart() : object.DestroyNow();
        Step(4);
        EXPECT_EQ(m_Ends, 2);
        EXPECT_TRUE(first.expired() && second.expired());
    }
}

TEST_F(Tweens, OneThatThrowsIsDroppedAndTheOthersGoOn) {
    const auto broken = std::make_shared<Probe>(9), sound = std::make_shared<Probe>(2);
    broken->Start(NewObject());
    sound->Start(NewObject());
    // Set after Start, because Start already applies a value and would throw here in the test.
    broken->fails = true;
    Step(3);
    // One error in three frames shows that the tween was dropped after its first failure.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken tween")));
    EXPECT_EQ(sound->seen.size(), 3u);
}

TEST_F(Tweens, RestartingARunningOneDoublesItsPace) {
    const auto tween = std::make_shared<Probe>(10);
    tween->Start(NewObject());
    // The tween is now in the manager twice and advances twice a frame: 2 frames * 2 / 10 = 0.4.
    UIAnimationManager::RestartAnimation(tween);
    Step(2);
    EXPECT_NEAR(tween->seen.back(), 0.4f, 1e-3);
    EXPECT_TRUE(engine::GetScene().Root().Find("Main").TryGet<UIAnimationManager>());
}

}  // namespace
}  // namespace lexivo
