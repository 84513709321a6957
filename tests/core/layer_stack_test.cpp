/*
 * Pushes and pops layers on a LayerManager and compares the hooks they received, the names on the
 * stack and the sorting orders. The recording layers append to one shared list, which Hooks()
 * empties, so a comparison sees just what happened since the last call. An animated push or pop
 * needs a Wait(kTransition) before the stack settles, while Push() goes without animations and
 * drops the hooks. "A" is already on the stack when a test begins.
 */
#include "core/color_util.h"
#include "core/general_dialog.h"
#include "core/layer_manager.h"
#include "core/resource_manager.h"
#include "core/scene_util.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

using Names = std::vector<std::string>;

// Longer than the stock layer and dialog animations, which the test of the stock files holds to
// 290 ms at most, so one Wait sees a transition through.
constexpr double kTransition = 0.5;

// Writes down its hooks as "name.hook".
template <class Base>
class Recording : public Base {
public:
    void OnShow() override { Note("show"); }
    void OnTranslucentShow() override { Note("uncover"); }
    void OnEnterAnimationEnd() override { Note("entered"); }
    void OnHide() override { Note("hide"); }
    void OnTranslucentHide() override { Note("cover"); }
    bool HandleMessage(const Message& msg) override {
        Note(std::to_string(msg.what));
        return true;
    }

private:
    void Note(const std::string& hook) {
        // The hook is written down before the throw below, so a failing hook is still on record.
        // Name() needs the "this->" because Base is a template parameter and its members are not
        // looked up otherwise.
        engine::Global<Names>().push_back(this->Name() + "." + hook);
        if (this->Name() == "Faulty" && hook == "show") throw std::runtime_error("broken");
    }
};

class LayerStack : public support::EngineTest {
protected:
    LayerStack() {
        Register<Recording<LayerMain>>("Screen");
        Register<Recording<Dialog>>("Popup");
        m_Stack = Load(R"(
            <layerManager anchor="fill" m_Container="." m_LayerDefaultEnterAnimation="Animation/layer_enter"
                m_LayerDefaultExitAnimation="Animation/layer_exit" m_DialogDefaultEnterAnimation="Animation/dialog_enter"
                m_DialogDefaultExitAnimation="Animation/dialog_exit">
              <screen name="A" anchor="fill" m_BannerLayoutEnable="true"/>
              <screen name="B" anchor="fill"/>
              <screen name="C" anchor="fill" m_OffsetYOnBanner="70" m_BannerLayoutEnable="true"/>
              <screen name="Faulty" anchor="fill"/>
              <popup name="P" anchor="fill">
                <image name="slow" tag="Button" size="200"/>
                <image name="quick" tag="ButtonNoAnim" pos="0 400" size="200"/>
              </popup>
              <popup name="Q" anchor="fill"/>
            </layerManager>)")
                      .Get<LayerManager>();
        m_Stack->InitLayers();
        m_Stack->PushLayer("A");
        Hooks();
    }

    static Names Hooks() { return std::exchange(engine::Global<Names>(), {}); }
    LayerMain& Layer(std::string_view name) { return *m_Stack->GetLayer(name); }
    void Push(const Names& names) {
        for (const std::string& name : names) m_Stack->PushLayer(name, false);
        Hooks();
    }

    Ref<LayerManager> m_Stack;
};

TEST_F(LayerStack, AnOpaqueLayerHidesThoseBelowOnceItHasEntered) {
    m_Stack->PushLayer("B", Message::Obtain(7));
    EXPECT_EQ(Hooks(), (Names{"B.show", "B.7"}));
    EXPECT_TRUE(Layer("A").IsVisible());
    // The order rises by 100 for each visible layer underneath: B has 100 while A still shows, and
    // 0 once A is hidden.
    EXPECT_EQ(Layer("B").sortingOrder, 100);
    EXPECT_FALSE(Layer("B").CanClick());
    // A pop during a transition is refused: it gives null and B stays.
    EXPECT_EQ(m_Stack->PopLayer(), nullptr);

    Wait(kTransition);
    EXPECT_EQ(Hooks(), (Names{"A.hide", "B.entered"}));
    EXPECT_FALSE(Layer("A").IsVisible());
    EXPECT_FALSE(Layer("A").CanClick());
    EXPECT_EQ(Layer("B").sortingOrder, 0);

    m_Stack->PopLayer();
    Wait(kTransition);
    EXPECT_EQ(Hooks(), (Names{"A.show", "B.hide"}));

    // What the exit animation did must not show when the layer comes back without one.
    Push({"B"});
    EXPECT_EQ(Layer("B").GetObject().Opacity(), 1);
    EXPECT_EQ(Layer("B").GetObject().Scale(), Vec2(1));
}

TEST_F(LayerStack, DialogsPileUpOverAVisibleScreenAndCloseTogether) {
    Push({"P", "Q"});
    EXPECT_TRUE(Layer("A").IsVisible());
    EXPECT_EQ(Layer("Q").sortingOrder, 200);
    EXPECT_TRUE(Layer("P").CanClick());
    EXPECT_FALSE(Layer("A").CanClick());

    m_Stack->DissmissDialogs();
    // The dialogs close from the top down, and the layer below is uncovered before the closing one
    // hides.
    EXPECT_EQ(Hooks(), (Names{"P.uncover", "Q.hide", "A.uncover", "P.hide"}));
    m_Stack->DissmissDialogs();
    EXPECT_EQ(m_Stack->StackNames(), Names{"A"});
}

TEST_F(LayerStack, PushesDuringATransitionWaitTheirTurn) {
    // B starts at once and the rest queue up. The unknown name is reported without holding up P.
    // The second C has no effect: run after P, it would have raised C and left A, B, P, C.
    for (const char* name : {"B", "C", "Unknown", "P", "C"}) m_Stack->PushLayer(name);
    EXPECT_EQ(m_Stack->StackNames(), (Names{"A", "B"}));
    Wait(3 * kTransition);
    EXPECT_EQ(m_Stack->StackNames(), (Names{"A", "B", "C", "P"}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Can not find layer Unknown")));
}

TEST_F(LayerStack, PushingRaisesALayerAndPoppingToItDropsThoseAbove) {
    Push({"B", "C", "P", "B"});
    // B was on the stack already, so it moves to the top instead of appearing twice.
    EXPECT_EQ(m_Stack->StackNames(), (Names{"A", "C", "P", "B"}));
    m_Stack->PopToLayer("C");
    Wait(kTransition);
    EXPECT_EQ(m_Stack->StackNames(), (Names{"A", "C"}));
    // B is no longer on the stack, so it is brought in and takes the place of C, while A below
    // stays.
    m_Stack->PopToLayer("B");
    Wait(kTransition);
    EXPECT_EQ(m_Stack->StackNames(), (Names{"A", "B"}));
}

TEST_F(LayerStack, AHookThatThrowsDoesNotJamTheStack) {
    Push({"Faulty", "B"});
    EXPECT_TRUE(Layer("B").CanClick());
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(LayerStack, AnAddedDialogIsUniqueAndGoesWithItsPlaceOnTheStack) {
    // The Ref turns empty when the dialog is destroyed, which the checks below rely on.
    const auto show = [this] { return Ref(GeneralDialog::ShowGeneralDialog("NoticeDialog", *m_Stack)); };
    const int children = m_Stack->GetObject().ChildCount();
    Ref<GeneralDialog> dialog = show();
    EXPECT_EQ(show(), dialog);
    const auto add = [this] { m_Stack->AddLayer(ResourceManager::LoadUITemplate("UIRes/GeneralDialog/NoticeDialog")); };
    EXPECT_THAT(add, testing::ThrowsMessage<std::runtime_error>("This Layer NoticeDialog is already added!"));
    // The refused copy must not stay behind as a child, so the count has grown by the first dialog
    // alone.
    EXPECT_EQ(m_Stack->GetObject().ChildCount(), children + 1);

    Wait(kTransition);
    dialog->Dissmiss();
    Wait(kTransition);
    EXPECT_FALSE(dialog);

    dialog = show();
    Wait(kTransition);
    m_Stack->PopToLayer("A");
    Wait(kTransition);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(m_Stack->GetObject().ChildCount(), children);
}

TEST_F(LayerStack, ABannerLiftsTheLayerSlowlyAndDropsItAtOnce) {
    const Object& screen = Layer("A").GetObject();
    m_Stack->SetBannerHeightInLocal(200);
    // The lift is still under way here, at about 150 of 200. When it is over, the layer has 1920 -
    // 200 = 1720 left.
    Wait(0.35);
    EXPECT_NEAR(screen.OffsetMin().y, 150, 1);
    Wait(0.4);
    EXPECT_EQ(screen.Size().y, 1720);
    m_Stack->SetBannerHeightInLocal(0);
    EXPECT_EQ(screen.Size().y, 1920);

    m_Stack->SetBannerHeightInLocal(50);
    Push({"C"});
    // C has an offset of its own for banners, and its 70 is used in place of the banner's height
    // of 50.
    EXPECT_EQ(Layer("C").GetObject().LocalPosition().y, 70);
}

TEST_F(LayerStack, ABannerThatGoesWhileItIsRisingLeavesNoGap) {
    m_Stack->SetBannerHeightInLocal(200);
    // Two frames in, A is only partly lifted. If the rise went on after the banner had gone, the
    // offset would not come back to 0.
    Step(2);
    Push({"P"});
    m_Stack->SetBannerHeightInLocal(0);
    m_Stack->PopLayer(false);
    Wait(1);
    EXPECT_EQ(Layer("A").GetObject().OffsetMin().y, 0);
}

TEST_F(LayerStack, AClickArrivesAfterItsPressAnimationAndNeverDuringATransition) {
    Names clicks;
    auto& dialog = dynamic_cast<Dialog&>(Layer("P"));
    dialog.listener = {&dialog, [&clicks](Dialog&, Object& button) { clicks.push_back(button.Name()); }};
    m_Stack->PushLayer("P");
    // Tapped while the dialog is still entering, so this adds no click.
    Tap(dialog.Child("quick"));
    Wait(kTransition);

    // The first tap on "slow" starts its press animation and the second adds no click. "quick" has
    // no such animation, so its click arrives first although it was tapped last.
    for (const char* name : {"slow", "slow", "quick"}) Tap(dialog.Child(name));
    Wait(kTransition);
    EXPECT_EQ(clicks, (Names{"quick", "slow"}));
}

TEST_F(LayerStack, MaskPanelsLeaveAHoleAroundTheirTarget) {
    Push({"Q"});
    auto& dialog = dynamic_cast<Dialog&>(Layer("Q"));
    Object& target = Layer("A").GetObject().AddChild("target");
    target.SetOffsets({100, 200}, {300, 260});
    dialog.AddMaskAround(target, {10, 10});

    // The target spans (100, 200) to (300, 260), and the margin of 10 makes the hole (90, 190) to
    // (310, 270). The panels come in the order above, left, right, below. Those at the sides are
    // only as high as the hole, so no two overlap on the 1080 by 1920 canvas, whose origin is its
    // centre.
    const Rect expected[] = {
        {{-540, 270}, {540, 960}}, {{-540, 190}, {90, 270}}, {{310, 190}, {540, 270}}, {{-540, -960}, {540, 190}}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog.GetObject().Child(i).RectIn(dialog.GetObject()), expected[i]) << i;
    EXPECT_EQ(dialog.Child<Image>("submask").GetColor(), ColorUtil::HexToColor("#99000000"));
}

}  // namespace
}  // namespace lexivo
