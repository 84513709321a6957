/*
 * Checks how views fit themselves to the screen: a scissor clips a camera, sorting orders follow
 * their layer, images keep their proportions and per-device overrides move objects. Tests load
 * small trees from markup, run frames where a component has to start or react, and compare the
 * resulting geometry with exact numbers. Where a value is set before the first frame, that order
 * is part of what is tested.
 */
#include "core/ui/camera_scissor.h"
#include "core/ui/multi_resolution_adapter.h"
#include "core/ui/sprite_adapter.h"
#include "core/ui/ui_depth.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

using ScreenAdaptation = support::EngineTest;

// Adds the errors of both corners, so together they must stay under 0.01.
void ExpectNear(const Rect& actual, const Rect& expected) {
    EXPECT_LT(engine::Length(actual.min - expected.min) + engine::Length(actual.max - expected.max), 0.01f);
}

TEST_F(ScreenAdaptation, TheScissorClipsWithoutMovingAnythingAndFollowsItsBoard) {
    Object& board = Load("<object><Camera/><CameraScissor/></object>");
    auto& scissor = board.Get<CameraScissor>();
    const auto& camera = board.Get<engine::Camera>();
    // Reaches from -0.1 to 0.4 across and from 0.2 to 1.1 up. Cut to the 0 to 1 range of a
    // viewport, that leaves a width of 0.4 and a height of 0.8.
    scissor.scissorRect = Rect::FromSize({-0.1f, 0.2f}, {0.5f, 0.9f});
    Step();
    ExpectNear(camera.Viewport(), Rect::FromSize({0, 0.2f}, {0.4f, 0.8f}));

    // This rect is measured from the middle of the board and is set before the resize, so the
    // scissor has to work it out again. The middle of a 2000 x 1920 screen is (1000, 960), which
    // puts the corners at (800, 960) and (1300, 1360).
    scissor.SetScissorRect(board, {{-200, 0}, {300, 400}});
    m_Engine->Resize({2000, 1920});
    Step(2);
    engine::DrawState state;
    state.clip = {Vec2(0), engine::GetScreen().Size()};
    camera.Redirect(state);
    ExpectNear(state.clip, {{800, 960}, {1300, 1360}});
    // Mapping a rect to itself shows that the clip neither shifts nor scales what is drawn.
    ExpectNear(state.toScreen.MapBounds({{10, 20}, {900, 700}}), {{10, 20}, {900, 700}});
}

TEST_F(ScreenAdaptation, DepthsMoveWithTheirLayer) {
    Object& layer = Load(R"(<object><object name="ui"><UIDepth isUI="true" order="5"/></object>
        <object><UIDepth/><particles name="own" order="7"/><particles name="follower"/></object></object>)");
    Step();
    // An order replaces the one before and is not added to it: 200 gives 205, not 305, and 0
    // brings back the authored 5 and 7.
    for (const int order : {100, 200, 0}) {
        UIDepth::ApplySortingOrderInViewTree(layer, order);
        EXPECT_EQ(engine::Canvas::OrderOf(layer.Find("ui")), order + 5);
        EXPECT_EQ(layer.Descendant("own").Get<ParticleSystem>().SortingOrder(), order + 7);
        EXPECT_FALSE(layer.Descendant("follower").Get<ParticleSystem>().OwnSortingOrder());
    }
}

// A layer that is added and pushed at once gets its order before any of its components has started.
TEST_F(ScreenAdaptation, AnOrderGivenBeforeTheFirstFrameCountsFromTheAuthoredOne) {
    Object& layer = Load(R"(<object><UIDepth/><particles name="own" order="7"/></object>)");
    // Must stay ahead of the Step. If the component took 107 for the authored order when it
    // starts, the later 0 would give 107 instead of 7.
    UIDepth::ApplySortingOrderInViewTree(layer, 100);
    Step();
    EXPECT_EQ(layer.Descendant("own").Get<ParticleSystem>().SortingOrder(), 107);
    UIDepth::ApplySortingOrderInViewTree(layer, 0);
    EXPECT_EQ(layer.Descendant("own").Get<ParticleSystem>().SortingOrder(), 7);
}

TEST_F(ScreenAdaptation, AnImageKeepsItsProportionsRoundedToEven) {
    // The sprite is 240 x 160.
    Object& wide = Load(R"(<image sprite="UIRes/Kit/button_green" size="300 1">
                           <ImageSizeAdapter m_FillWidth="true"/></image>)");
    EXPECT_EQ(wide.Size(), Vec2(300, 200));
    Object& tall = Load(R"(<image sprite="UIRes/Kit/button_green"><ImageSizeAdapter/></image>)");
    // The width is 1.5 times the height, and halves go to the even neighbour: 101 gives 151.5 and
    // so 152, 103 gives 154.5 and so 154.
    for (const Vec2 expected : {Vec2(152, 101), Vec2(154, 103)}) {
        tall.SetSize({1, expected.y});
        EXPECT_EQ(tall.Size(), expected);
    }
}

TEST_F(ScreenAdaptation, ANinePatchLosesItsMarkerEdgeOnce) {
    // A copy, so that the new name does not reach the sprite held by the resources.
    engine::Sprite marked = *engine::GetResources().FindSprite("UIRes/Kit/well");
    marked.name = "well.9";
    Object& object = Load("<image/>");
    object.Get<Image>().SetSprite(std::make_shared<engine::Sprite>(marked));
    object.Add<SpriteAdapter>();
    // The second adapter meets a sprite that is already cut and has to leave its rect and border
    // alone.
    object.Add<SpriteAdapter>();
    const engine::Sprite& shown = *object.Get<Image>().GetSprite();
    EXPECT_EQ(shown.name, "well.9_extruded");
    EXPECT_EQ(shown.rect, (Rect{Vec2(1), Vec2(127)}));
    EXPECT_EQ(shown.border, (engine::Insets{47, 47, 47, 47}));
}

TEST_F(ScreenAdaptation, OtherDevicesOverridesAreIgnoredAndTheirOwnObjectsHidden) {
    Object& shared = Load(R"(<object><MultiResolutionAdapter Ipad.Apply="true" Ipad.X="9"/></object>)");
    // MutualMode hides an object whose device is not the current one, while the object above
    // without it stays visible and unmoved.
    Object& special = Load(R"(<object><MultiResolutionAdapter Ipad.Apply="true" MutualMode="true"/></object>)");
    Step();
    EXPECT_TRUE(shared.IsActive());
    EXPECT_EQ(shared.AnchoredPosition(), Vec2(0));
    EXPECT_FALSE(special.IsActive());
}

TEST_F(ScreenAdaptation, AnOverrideChangesOnlyWhatItNames) {
    struct OnTablet : MultiResolutionAdapter {
        // Applies the tablet values directly, so the test does not depend on the screen's shape.
        void OnCreate() override { ApplyConfig(Ipad); }
    };
    Register<OnTablet>("OnTablet");
    // An infinite width comes out as 1080, a NaN keeps the old x of 1, and Top does nothing
    // because the object is not stretched. The height and the y scale are not named and stay 40
    // and 1.
    Object& fixed = Load(R"(<object pos="1 2" size="30 40">
                            <OnTablet Ipad.Width="inf" Ipad.X="nan" Ipad.Y="7" Ipad.Top="9" Ipad.Scale.x="2"/></object>)");
    EXPECT_EQ(fixed.Size(), Vec2(1080, 40));
    EXPECT_EQ(fixed.AnchoredPosition(), Vec2(1, 7));
    EXPECT_EQ(fixed.Scale(), Vec2(2, 1));
    // Here Left and Top are insets: the left edge goes to 30 and the top to -20, while the two
    // sides not named keep the margin of 5.
    Object& stretched = Load(R"(<object anchor="fill" margin="5"><OnTablet Ipad.Top="20" Ipad.Left="30"/></object>)");
    EXPECT_EQ(stretched.OffsetMin(), Vec2(30, 5));
    EXPECT_EQ(stretched.OffsetMax(), Vec2(-5, -20));
}

}  // namespace
}  // namespace lexivo
