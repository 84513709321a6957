/*
 * Plays animations written as JSON and checks the poses, the number of frames and what happens at
 * the end. Play() starts a text directly, while PlayToEnd() starts a stock animation by name and
 * steps until it is over. Tracks are flat lists of a frame followed by its values, one for a
 * rotation and two for a move. With "fps" at 60 a Step() advances the animation by one frame,
 * which the expected numbers count on.
 */
#include "core/resource_manager.h"
#include "core/ui/ui_animation_manager.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

class KeyFrames : public support::EngineTest {
protected:
    static std::shared_ptr<KeyFrameAnimation> Play(const std::string& json, Object& root) {
        return UIAnimationManager::StartAnimation(std::make_shared<engine::TextAsset>("test", json), root);
    }
    // Gives the number of frames that it took.
    int PlayToEnd(std::string_view name, Object& root) {
        UIAnimationManager::StartAnimation(name, root);
        int frames = 0;
        // The limit of 100 frames keeps an animation that never ends from hanging the test.
        for (; UIAnimationManager::IsAnimating(root) && frames < 100; ++frames) Step();
        return frames;
    }
};

TEST(KeyFrameChannel, HoldsItsEndsAndLoops) {
    struct Case {
        std::vector<float> keys;
        float time, expected;
    };
    // Keys are pairs of time and value, so "line" gives 2 + 10 * 4 / 10 = 6 at time 4. A last key
    // that goes back in time makes a loop: "loop" returns from 20 to 5, a span of 15. Time 45 thus
    // falls on 5 + 40 % 15 = 15, halfway between 10 and 40, which gives 25. The 999 is never
    // reached.
    const std::vector<float> line{0, 2, 10, 12}, loop{0, 0, 10, 10, 20, 40, 5, 999};
    for (const auto& [keys, time, expected] : {Case{line, -4, 2},
                                               {line, 4, 6},
                                               {line, 50, 12},
                                               {{3, 7}, 9, 7},
                                               {loop, 2, 2},
                                               {loop, 15, 25},
                                               {loop, 20, 5},
                                               {loop, 45, 25}}) {
        UIAnimationFrame channel;
        channel.Init(2, keys, nullptr);
        EXPECT_FLOAT_EQ(channel.Interpolate(time)->x, expected) << time;
    }
}

TEST_F(KeyFrames, ReadEveryFormOfValueAndRefuseTheRest) {
    for (const auto& [token, expected] : std::vector<std::pair<std::string, float>>{
             {R"("1-12")", 36}, {R"(" 50% ")", 0.5f}, {R"("-3")", -3}, {R"("")", 0}, {"2.5e-7", 2.5e-7f}}) {
        Object& object = Load("<object/>");
        // A single key at frame 0 takes effect as soon as the animation starts, so no Step() is
        // needed before the check.
        Play(R"({"fps": 60, "rotate_frames": [0, )" + token + "]}", object);
        EXPECT_FLOAT_EQ(object.Rotation(), expected) << token;
    }
    EXPECT_THROW(Play(R"({"rotate_frames": [0, "ten"]})", RootCanvas()), std::invalid_argument);
    EXPECT_ANY_THROW(Play("{", RootCanvas()));
    EXPECT_THROW(UIAnimationManager::StartAnimation("missing", RootCanvas()), ResourceNotFound);
}

TEST_F(KeyFrames, TurnAndScaleAboutTheirPivotFromTheRememberedPose) {
    Object& object = Load(R"(<object pos="30 40" size="200 100" scale="2" rotation="30"/>)");
    // The corner at the right and bottom, which is the pivot (1, 0) that the animation turns and
    // scales about.
    const Vec2 corner = object.LocalToParent().Map({100, -50});
    Play(R"({"rotate_px": 1, "rotate_py": 0, "scale_px": 1, "scale_py": 0, "translate_frames": [0, 5, 7],
             "rotate_frames": [0, 60], "scale_xy_frames": [0, 0.5, 3]})",
         object);
    // The turn is added to the object's own, 30 + 60, and the scale is multiplied with it, 2 * 0.5
    // and 2 * 3.
    EXPECT_EQ(object.Rotation(), 90);
    EXPECT_EQ(object.Scale(), Vec2(1, 6));
    // The pivot stays put under both, so the corner has moved by the translation alone.
    EXPECT_LT(engine::Length(object.LocalToParent().Map({100, -50}) - corner - Vec2(5, 7)), 0.01f);
}

TEST_F(KeyFrames, ChildrenSpawnWaitAndFadeAnImageOrASubtree) {
    Object& root = Load(R"(<object><image name="leaf" color="white/0.8" active="false"/>
                           <image name="group"><object/></image></object>)");
    // The group has no keys of its own and spawns with those of the leaf, one frame late. The name
    // without an object is passed over.
    Play(R"({"fps": 60, "children": [{"name": "leaf", "alpha_frames": [0, 1, 4, 0]}, {"name": "missing", "spawn": 1},
                                     {"name": "group", "spawn": 1, "start_delay": 1}]})",
         root);
    Step(2);
    EXPECT_TRUE(root.Find("leaf").IsActive());
    // Halfway through the fade the image's own 0.8 is halved to 0.4. A leaf fades by its colour,
    // while the group fades by its opacity so that its child goes along. At its frame 1 of 4 that
    // is 0.75.
    EXPECT_NEAR(root.Find("leaf").Get<Image>().GetColor().a, 0.4f, 0.01);
    EXPECT_EQ(root.Find("leaf").Opacity(), 1);
    EXPECT_FLOAT_EQ(root.Find("group").Opacity(), 0.75f);
    EXPECT_EQ(root.Find("group").Get<Image>().GetColor().a, 1);
}

TEST_F(KeyFrames, TheSuccessorStartsWhereTheObjectWasLeftUnlessItIsRestored) {
    AddFile("Animation/lift.json", R"({"translate_frames": [0, 0, 9]})");
    for (const bool restores : {false, true}) {
        Object& object = Load("<object/>");
        const auto anim = Play(fmt::format(R"({{"fps": 60, "end_time": 2, "restore_on_end": {}, "next_anim": "lift",
                                                "translate_frames": [0, 0, 0, 2, 50, 0]}})",
                                           restores),
                               object);
        anim->isClickAnimation = true;
        Step(2);
        EXPECT_TRUE(UIAnimationManager::IsAnimatingClick(object));
        // The animation is still there at its end frame 2 and ends with the third step. Its
        // successor does not count as a click animation.
        Step();
        EXPECT_FALSE(UIAnimationManager::IsAnimatingClick(object));
        // "lift" adds its 9 to the place where the object was left, which is x = 50, or 0 if the
        // pose was restored.
        EXPECT_EQ(object.LocalPosition(), Vec2(restores ? 0 : 50, 9));
    }
}

TEST_F(KeyFrames, AMoveOrResizeUnderWayIsKeptWithoutDrift) {
    Object& object = Load("<object/>");
    Play(R"({"fps": 60, "end_time": 4, "translate_frames": [0, 40, 0, 4, 0, 0]})", object);
    Step();
    // A new size must not be taken for a move, or the object would end up away from x = 0.
    object.SetSize({10, 10});
    Step();
    // Moved in y alone: the track goes on bringing x back to 0, and the 75 outlasts it.
    object.SetLocalPosition({object.LocalPosition().x, 75});
    Step(5);
    EXPECT_EQ(object.LocalPosition(), Vec2(0, 75));
}

TEST_F(KeyFrames, AnEndListenerMayDestroyTheObject) {
    Object& object = Load("<object/>");
    const auto anim = Play(R"({"end_time": 1, "next_anim": "shake"})", object);
    // The object is gone before "next_anim" could start, so nothing may be played on it. The
    // shared pointer held here keeps the animation itself alive for the last check.
    anim->endListener.Add(&object, [](UIAnimation& ended) { ended.go->DestroyNow(); });
    Step(5);
    EXPECT_FALSE(anim->go);
}

TEST_F(KeyFrames, TheStockFilesAreQuickAndLeaveEverythingAtRest) {
    Object& layer = Load(R"(<object pos="3 4" size="300" pivot="0 1"><object name="panel" pos="0 20"/></object>)");
    for (const auto& [name, milliseconds] : {std::pair{"button_click", 130},
                                             {"button_aligned_click", 130},
                                             {"shake", 250},
                                             {"layer_enter", 230},
                                             {"layer_exit", 230},
                                             {"dialog_enter", 290},
                                             {"dialog_exit", 160}}) {
        SCOPED_TRACE(name);
        // The whole layer is used for one animation after another, so anything left behind by one
        // would upset the checks of those that follow.
        EXPECT_LE(PlayToEnd(name, layer) * 1000 / engine::kFramesPerSecond, milliseconds);
        EXPECT_EQ(layer.AnchoredPosition(), Vec2(3, 4));
        EXPECT_EQ(layer.Find("panel").AnchoredPosition(), Vec2(0, 20));
        for (const Object* object : {&layer, &layer.Find("panel")}) {
            EXPECT_EQ(object->Scale(), Vec2(1));
            EXPECT_EQ(object->Opacity(), 1);
        }
    }
}

}  // namespace
}  // namespace lexivo
