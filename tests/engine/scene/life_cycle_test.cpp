/*
 * Follows objects and components from creation to freed memory. Probe components write their hooks
 * into a journal that is global to the engine, and can run a plan of the test's from inside a
 * hook, so that objects are hidden or destroyed, or an exception is thrown, in the middle of a
 * frame. Step plays a frame, and TakeJournal then gives the notes made since it was last called.
 * The last tests look at engine globals and at listener lists.
 */
#include "engine/prelude.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

Journal TakeJournal() {
    return std::exchange(Global<Journal>(), {});
}

// Notes each hook as "name.hook", and runs what the test has planned for it.
class Probe : public Component {
public:
    std::map<std::string, std::function<void()>> plans;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook) {
        Global<Journal>().push_back(GetObject().Name() + "." + hook);
        // Runs after the note, so a plan that throws or destroys the probe still leaves its hook
        // in the journal.
        if (plans.contains(hook)) plans[hook]();
    }
};

// Takes a helper object down with it when its memory goes, and notes when its own goes.
class Keeper : public Component {
public:
    Ref<Object> helper;

    ~Keeper() override {
        Global<Journal>().push_back("freed");
        if (helper) helper->DestroyNow();
    }
};

class LifeCycle : public support::EngineTest {
protected:
    LifeCycle() { Register<Probe>("Probe"); }
};

TEST_F(LifeCycle, EveryCreateComesBeforeAnyStartAndHiddenObjectsWait) {
    AddFile("Probes.xml",
            R"(<object><probe name="a"><probe name="hidden" active="false"/></probe><probe name="b"/></object>)");
    m_Engine->LoadScene("Probes");
    // The inactive probe has no note at all, and starts wait for the next frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));

    Object& b = GetScene().Root().Find("b");
    // Hides b before its own start is due, so b gets neither start nor update until it is shown
    // again. It is not created a second time.
    GetScene().Root().Find("a").Get<Probe>().plans["start"] = [&] { b.SetActive(false); };
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.start", "b.disable", "a.update", "a.late"));

    b.SetActive(true);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("b.enable", "b.start", "a.update", "b.update", "a.late", "b.late"));
}

TEST_F(LifeCycle, WhatAppearsInAFrameStartsBeforeItIsDrawn) {
    Object& a =
        Load(R"(<probe name="a"><probe name="b" active="false"><probe name="c" active="false"/></probe></probe>)");
    // A chain within one frame: the update of a shows b, and the start of b shows c, whose start
    // must follow in the same Step.
    a.Get<Probe>().plans["update"] = [&] { a.Find("b").SetActive(true); };
    a.Find("b").Get<Probe>().plans["start"] = [&] { a.Find("b/c").SetActive(true); };
    Step();
    EXPECT_THAT(TakeJournal(), testing::Contains("c.start"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndNullsEveryHandle) {
    const Ref<Object> a = Load(R"(<probe name="a"><probe name="b"/><probe name="never" active="false"/></probe>)");
    const Ref<Probe> inner = a->Find("b").Get<Probe>();
    Step();
    TakeJournal();
    a->Destroy();
    // A second call changes nothing: the destroy hooks below are noted once. The inactive probe
    // was never created, so it has no hooks to end.
    a->Destroy();
    EXPECT_TRUE(a && inner);

    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.update", "b.update", "a.late", "b.late", "a.disable", "b.disable",
                                           "a.destroy", "b.destroy"));
    EXPECT_FALSE(a || inner);
    EXPECT_THROW(inner->IsEnabled(), std::logic_error);
    EXPECT_EQ(RootCanvas().ChildCount(), 0);
}

TEST_F(LifeCycle, AnyHookMayDestroyItsOwnParent) {
    for (const std::string hook : {"start", "update", "late", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        const Ref<Object> parent = Load(R"(<object><probe name="a"/><probe name="b"/></object>)");
        parent->Find("a").Get<Probe>().plans[hook] = [&] {
            // Once the parent is gone the handle is null, and following it would throw.
            if (parent) parent->DestroyNow();
        };
        // Makes the disable and destroy hooks run within this Step too. The object is then both
        // queued for destruction and taken down with its parent, yet must be destroyed once.
        parent->Find("a").Destroy();
        Step();
        const Journal journal = TakeJournal();
        EXPECT_FALSE(parent);
        EXPECT_EQ(std::ranges::count(journal, "a.destroy"), 1);
        EXPECT_EQ(std::ranges::count(journal, "b.destroy"), 1);
        Step();
        EXPECT_THAT(TakeJournal(), IsEmpty());
    }
}

TEST_F(LifeCycle, WhatIsDestroyedAsMemoryIsFreedGoesAtTheEndOfTheNextFrame) {
    Object& first = RootCanvas().AddChild("first");
    Object& second = RootCanvas().AddChild("second");
    first.Add<Keeper>().helper = second;
    second.Add<Keeper>();
    first.DestroyNow();
    // Frees the first object, whose Keeper destroys the second during the freeing. The second
    // one's memory waits for the next Step rather than going in the same sweep.
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("freed"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("freed"));
}

TEST_F(LifeCycle, AnExceptionEndsOneCallbackAndIsReportedWithItsPath) {
    Object& a = Load(R"(<probe name="a"><probe name="b"/></probe>)");
    a.Get<Probe>().plans["update"] = [] { throw std::runtime_error("boom"); };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(testing::StartsWith("/Canvas/a "), testing::EndsWith("boom"))));
    // Only the update of a is cut short: b still updates, and a still gets its late update.
    EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"b.update", "a.late"}));
}

TEST_F(LifeCycle, GlobalsEndWithTheEngine) {
    Global<Journal>().push_back("first run");
    Restart();
    EXPECT_THAT(Global<Journal>(), IsEmpty());
}

TEST_F(LifeCycle, ListenersSurviveChangesWhileTheyAreNotified) {
    Object& owners =
        Load(R"(<object><object name="a"/><object name="b"/><object name="c"/><object name="d"/></object>)");
    Listeners<> listeners;
    Journal heard;
    const auto listen = [&](const char* name) {
        listeners.Add(&owners.Find(name), [&heard, name] { heard.push_back(name); });
    };
    listeners.Add(&owners, [&] {
        // The callback removes itself and goes on using its captures, so the list must keep it
        // alive until it returns.
        listeners.Remove(&owners);
        listeners.Remove(&owners.Find("a"));
        owners.Find("b").DestroyNow();
        listen("d");
        throw std::runtime_error("boom");
    });
    for (const char* name : {"a", "b", "c"}) listen(name);

    // The first round reaches only c: a was removed, the owner of b is gone, and d was added
    // during the round. The second reaches c and d. The thrower has removed itself, so there is
    // one error.
    listeners.Notify();
    listeners.Notify();
    EXPECT_THAT(heard, ElementsAre("c", "c", "d"));
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace engine
