/*
 * Loads small object trees from markup, lets time run and checks animator states, their events,
 * particles and path tweens. In the animator tests the listener sits at the root, the animator on
 * its child chest and the lid below that, so events climb to an ancestor while keys can reach a
 * descendant. Wait moves the clock; what must happen at once is checked before it.
 */
#include "engine/animation/path_tween.h"
#include "engine/prelude.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Listener : Component {
    int ticks = 0;

    void Tick() { ++ticks; }
    // Destroys the root, and with it the animator that is making the call.
    void Vanish() { GetObject().DestroyNow(); }
    void Expose(Methods& methods) override {
        methods.Add("Tick", this, &Listener::Tick);
        methods.Add("Vanish", this, &Listener::Vanish);
    }
};

class Animation : public support::EngineTest {
protected:
    // Open starts from idle alone and runs on into glow, locked depends on a parameter, and gone
    // names no state that it must come from. In gone, Tick is due at the same 0.1 as Vanish, so
    // the animator meets its own destruction between two events.
    Object& LoadStates() {
        Register<Listener>("Listener");
        return Load(R"(<listener><object name="chest"><object name="lid" pos="10 0"/><Animator>
              <state name="idle"/>
              <state name="open" on="Open" from="idle" next="glow">
                <scale path="lid" keys="0: 2; 1: 4 linear"/>
                <offset path="lid" keys="0: 0 0; 1: 0 100 linear"/>
              </state>
              <state name="glow" loop="true" length="0.5"><event time="0" call="Tick"/></state>
              <state name="locked" when="locked=true"><opacity keys="0: 1; 0.1: 0.25"/></state>
              <state name="gone" on="Go"><event time="0.1" call="Vanish"/><event time="0.1" call="Tick"/></state>
            </Animator></object></listener>)");
    }
    const std::string& State() const { return m_Animator.CurrentClip()->name; }

    // Members are set in the order of declaration, and the two below are looked up in the tree
    // that this one loads.
    Ref<Object> m_Root = LoadStates();
    Animator& m_Animator = m_Root->Find("chest").Get<Animator>();
    Object& m_Lid = m_Root->Find("chest/lid");
};

TEST_F(Animation, AStateShowsAtOnceMovesInTimeAndPutsBackWhatItChanged) {
    m_Animator.SetTrigger("Open");
    EXPECT_EQ(m_Lid.Scale(), Vec2(2));
    Wait(0.5);
    EXPECT_NEAR(m_Lid.Scale().x, 3, 0.001f);
    // Halfway, the offset of 50 is added to the lid's own (10, 0).
    EXPECT_LT(Length(m_Lid.LocalToParent().origin - Vec2(10, 50)), 0.01f);
    // A move made during the state belongs to the lid, so the state's end must keep -30 and not
    // bring back the old 10.
    m_Lid.SetAnchoredPosition({-30, 0});
    Wait(0.5);
    EXPECT_EQ(State(), "glow");
    EXPECT_EQ(m_Lid.Scale(), Vec2(1));
    EXPECT_LT(Length(m_Lid.LocalToParent().origin - Vec2(-30, 0)), 0.01f);
}

TEST_F(Animation, TriggersAndParametersChooseTheState) {
    m_Animator.SetBool("locked", true);
    m_Animator.SetTrigger("Open");
    Wait(1);
    // The trigger and the parameter were both set, and the animator must end up in the parameter's
    // state.
    EXPECT_EQ(State(), "locked");
    EXPECT_EQ(m_Animator.GetObject().Opacity(), 0.25f);
    // A misspelt trigger is an error rather than being silently ignored.
    EXPECT_THROW(m_Animator.SetTrigger("Opne"), std::runtime_error);

    m_Animator.SetBool("locked", false);
    // Switching off puts the opacity back. The trigger set meanwhile must wait, and open can
    // follow it only if the animator is in idle again.
    m_Root->SetActive(false);
    EXPECT_EQ(m_Animator.GetObject().Opacity(), 1);
    m_Animator.SetTrigger("Open");
    m_Root->SetActive(true);
    EXPECT_EQ(State(), "open");
}

TEST_F(Animation, EventsReachAnAncestorOnceALoopAndMayDestroyTheAnimator) {
    m_Animator.Play("glow");
    Wait(1.75);
    // The loop lasts 0.5 seconds and fires at its start: at 0, 0.5, 1 and 1.5.
    EXPECT_EQ(m_Root->Get<Listener>().ticks, 4);
    m_Animator.SetTrigger("Go");
    Wait(1);
    EXPECT_FALSE(m_Root);
}

using Effects = support::EngineTest;

TEST_F(Effects, ParticlesKeepTheirLimitAndDieOut) {
    auto& particles =
        Load(R"(<particles burst="5" rate="100" duration="1" max="20" lifetime="0.5"/>)").Get<ParticleSystem>();
    EXPECT_EQ(particles.ParticleCount(), 5);
    Wait(0.4);
    // By now 5 + 40 particles were due and none is old enough to die, so it is the limit that
    // holds the number at 20.
    EXPECT_EQ(particles.ParticleCount(), 20);
    Wait(1.2);
    // At 1.6 seconds all are gone: births stop at 1, and a life lasts 0.5.
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(Effects, AParticleIsStretchedOnlyWhenItsTemplateAsks) {
    // 10 wide, flying up at 100: a stretched particle is 10 * 2 + 100 * 0.1 long and points up.
    for (const auto& [stretch, drawn] : {std::pair{"false", Vec2(10, 10)}, {"true", Vec2(10, 30)}}) {
        const std::string xml = fmt::format(R"(<particles burst="1" startSize="10" speed="100" direction="90"
            lengthScale="2" velocityScale="0.1" stretch="{}"/>)",
                                            stretch);
        const Rect box = FirstParticleOnCanvas(Load(xml).Get<ParticleSystem>());
        EXPECT_NEAR(box.Width(), drawn.x, 0.001f) << stretch;
        EXPECT_NEAR(box.Height(), drawn.y, 0.001f) << stretch;
    }
}

TEST_F(Effects, APathTweenPassesThroughItsPoints) {
    Object& coin = RootCanvas().AddChild("coin");
    const std::vector<Vec2> points{{-1, 0}, {2, 3}, {4, -5}};
    // The plain component only hosts the routine. Time is shared out by point, not by distance:
    // the middle one is reached at 0.5 although the second leg is longer.
    coin.Add<Component>().StartRoutine(MoveAlongPath(coin, points, 1, Ease::Linear));
    for (const Vec2 point : points) {
        EXPECT_LT(Length(coin.WorldPosition() - point), 0.001f);
        Wait(0.5);
    }
}

}  // namespace
}  // namespace engine
