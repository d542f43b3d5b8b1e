/*
 * Checks the order in which a world calls component hooks, and what object changes do to that
 * order. Probes write their hooks to one shared journal, so a comparison of its lines covers the
 * order between components as well as the calls themselves. A typical test loads a scene from a
 * builder, clears the journal to drop the loading hooks, then steps the headless driver or changes
 * an object and compares what was added. Callbacks on a probe let a test create, switch or destroy
 * things in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/SceneObject.h"
#include "host/Template.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

using namespace host;

namespace {

// Records every hook as "<object>.<tag>:<hook>".
struct Journal {
    std::vector<std::string> lines;
    void Clear() { lines.clear(); }
};

// A component that logs its hooks and then runs an optional callback. The line is written before
// the callback, so hooks that the callback sets off in other probes appear after the one that
// caused them.
class Probe : public Component {
public:
    Probe(Journal& j, std::string label) : j_(j), label_(std::move(label)) {}
    std::function<void(Probe&)> onCreate, onEnable, onFirstFrame, onFrame;
    int frames = 0;

protected:
    void OnCreate() override { Note("create"); if (onCreate) onCreate(*this); }
    void OnEnable() override { Note("enable"); if (onEnable) onEnable(*this); }
    void OnDisable() override { Note("disable"); }
    void OnFirstFrame() override { Note("first"); if (onFirstFrame) onFirstFrame(*this); }
    // The count goes up before the callback runs, so a callback that reads it sees the current
    // frame included.
    void OnFrame() override { ++frames; Note("frame"); if (onFrame) onFrame(*this); }

private:
    void Note(const char* hook) { j_.lines.push_back(label_ + ":" + hook); }
    Journal& j_;
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
protected:
    World world;
    // The driver is built on the world, so the world has to be declared before it.
    headless::HeadlessDriver driver{world};
    Journal j;

    // The builder has finished by the time this returns, which is why tests can use pointers
    // captured inside it straight away.
    void Load(SceneBuilder b) {
        world.RegisterScene("S", std::move(b));
        world.LoadSceneNow("S");
    }
};

}  // namespace

TEST_F(LifecycleTest, SceneBuildRunsCreateAndEnablePerComponentParentsFirst) {
    Load([&](Scene& s, World&) {
        SceneObject& a = s.CreateRoot("a");
        a.AddComponent<Probe>(j, "a1");
        a.AddComponent<Probe>(j, "a2");
        SceneObject& b = a.CreateChild("b");
        b.AddComponent<Probe>(j, "b1");
        SceneObject& hidden = a.CreateChild("hidden");
        // Switched off before the probe is added, so h1 gets neither create nor enable while the
        // scene is built.
        hidden.SetActive(false);
        hidden.AddComponent<Probe>(j, "h1");
    });
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a1:create", "a1:enable", "a2:create", "a2:enable",
                                                 "b1:create", "b1:enable"}));
    j.Clear();
    driver.Step();
    // First-frame hooks run as a complete pass before the frame pass starts; the two aren't
    // interleaved per component.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a1:first", "a2:first", "b1:first", "a1:frame",
                                                 "a2:frame", "b1:frame"}));
    j.Clear();
    // The inactive object's component is created only on first activation.
    world.activeScene()->Find("hidden")->SetActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"h1:create", "h1:enable"}));
}

TEST_F(LifecycleTest, ActivationPropagatesAndRespectsOwnFlags) {
    Probe* inner = nullptr;
    Probe* off = nullptr;
    Load([&](Scene& s, World&) {
        SceneObject& top = s.CreateRoot("top");
        SceneObject& mid = top.CreateChild("mid");
        inner = &mid.CreateChild("inner").AddComponent<Probe>(j, "inner");
        SceneObject& sleeping = mid.CreateChild("sleeping");
        sleeping.SetActive(false);
        off = &sleeping.AddComponent<Probe>(j, "off");
    });
    driver.Step();
    j.Clear();
    SceneObject* top = world.activeScene()->Find("top");
    top->SetActive(false);
    // The probe on the sleeping object logs nothing, since it was already inactive through its own
    // object's flag.
    EXPECT_EQ(j.lines, std::vector<std::string>{"inner:disable"});
    EXPECT_FALSE(inner->isActiveAndEnabled());
    j.Clear();
    driver.Step();
    EXPECT_TRUE(j.lines.empty()) << "no every-frame hooks while inactive";
    top->SetActive(true);
    EXPECT_EQ(j.lines, std::vector<std::string>{"inner:enable"});
    // Turning the top on doesn't override the flag of an object further down: sleeping was
    // switched off itself, so it remains off.
    EXPECT_FALSE(off->isActiveAndEnabled());
    // A component switched off by itself stays off when its object turns on.
    inner->SetEnabled(false);
    top->SetActive(false);
    top->SetActive(true);
    // The last line is still the one written by SetEnabled(false). Had the toggle of the top
    // enabled the probe again, an enable line would follow it.
    EXPECT_EQ(j.lines.back(), "inner:disable");
}

TEST_F(LifecycleTest, FirstFrameRunsOnceBeforeEveryFrameAndLateComersWaitAFrame) {
    Probe* spawned = nullptr;
    Load([&](Scene& s, World&) {
        Probe& p = s.CreateRoot("spawner").AddComponent<Probe>(j, "spawner");
        p.onFrame = [&](Probe& self) {
            // The pointer doubles as a guard: without it another object would be spawned on each
            // later frame and the expected journal would no longer match.
            if (!spawned) spawned = &self.world().CreateObject("late").AddComponent<Probe>(j, "late");
        };
    });
    driver.Step();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->frames, 0) << "created during the update phase: nothing this frame";
    j.Clear();
    driver.Step();
    // The late probe's first-frame hook comes ahead of the spawner's frame hook, although the
    // spawner is older, because the first-frame pass precedes the frame pass.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"late:first", "spawner:frame", "late:frame"}));
    driver.Step(3);
    // One frame from the step above plus three here.
    EXPECT_EQ(spawned->frames, 4);
}

TEST_F(LifecycleTest, ChangesDuringHooksNeitherSkipNorRepeatOthers) {
    Probe* first = nullptr;
    Probe* second = nullptr;
    Probe* third = nullptr;
    Load([&](Scene& s, World&) {
        first = &s.CreateRoot("1").AddComponent<Probe>(j, "1");
        second = &s.CreateRoot("2").AddComponent<Probe>(j, "2");
        third = &s.CreateRoot("3").AddComponent<Probe>(j, "3");
    });
    driver.Step();
    // The first one turns the second off and on again: the second must not run twice, and
    // the third must still run.
    first->onFrame = [&](Probe&) {
        second->SetEnabled(false);
        second->SetEnabled(true);
    };
    const int before2 = second->frames, before3 = third->frames;
    driver.Step();
    // Being switched off and on in the middle of the pass costs the second probe its turn in this
    // frame. It keeps its count now and is back in the pass on the next step, where the count
    // rises by one.
    EXPECT_EQ(second->frames, before2);
    EXPECT_EQ(third->frames, before3 + 1);
    first->onFrame = nullptr;
    driver.Step();
    EXPECT_EQ(second->frames, before2 + 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndWeakRefsThenReadAbsent) {
    Ref<SceneObject> objRef;
    Ref<Probe> probeRef;
    Ref<SceneObject> childRef;
    Load([&](Scene& s, World&) {
        SceneObject& o = s.CreateRoot("victim");
        probeRef = Ref<Probe>(&o.AddComponent<Probe>(j, "victim"));
        childRef = Ref<SceneObject>(&o.CreateChild("child"));
        objRef = Ref<SceneObject>(&o);
    });
    driver.Step();
    j.Clear();
    Probe& killer = world.CreateObject("killer").AddComponent<Probe>(j, "killer");
    killer.onFrame = [&](Probe&) {
        // The driver steps twice. In the second frame the victim is already gone, so the reference
        // is empty and must not be dereferenced.
        if (!objRef) return;
        world.Destroy(*objRef);
        EXPECT_TRUE(objRef) << "still there for the rest of the frame";
    };
    driver.Step(2);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(probeRef);
    // The child was not destroyed by name; it goes together with its parent, as does the
    // component.
    EXPECT_FALSE(childRef);
    EXPECT_NE(std::find(j.lines.begin(), j.lines.end(), "victim:disable"), j.lines.end());
    EXPECT_EQ(world.activeScene()->Find("victim"), nullptr);
}

TEST_F(LifecycleTest, TemplatesMakeFreshTreesWithTheirOwnIdentity) {
    // The function is run for each instance, not when the template is made: the journal, which
    // isn't cleared in this test, ends up with exactly two create and enable pairs for two
    // instances.
    auto tmpl = Template::Make("Effect", [&](SceneObject& root) {
        root.CreateChild("spark");
        root.AddComponent<Probe>(j, "fx");
    });
    Load([](Scene& s, World&) { s.CreateRoot("holder"); });
    SceneObject* holder = world.activeScene()->Find("holder");
    SceneObject& a = world.Instantiate(*tmpl, holder);
    SceneObject& b = world.Instantiate(*tmpl, holder);
    EXPECT_NE(&a, &b);
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
    EXPECT_NE(a.GetInstanceID(), tmpl->GetInstanceID());
    EXPECT_EQ(a.name(), "Effect");
    EXPECT_NE(a.FindChild("spark"), nullptr);
    EXPECT_EQ(&a.parent()->root(), holder);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"fx:create", "fx:enable", "fx:create", "fx:enable"}));
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    Load([](Scene& s, World&) {
        SceneObject& p = s.CreateRoot("parent");
        // Offset, turn and scale are all different from the identity, so a conversion that leaves
        // one of them out gives a wrong position.
        p.SetLocalPosition({10, 0, 0});
        p.SetLocalEulerAngles({0, 90, 0});
        p.SetLocalScale({2, 2, 2});
        s.CreateRoot("kid").SetLocalPosition({1, 2, 3});
    });
    SceneObject* parent = world.activeScene()->Find("parent");
    SceneObject* kid = world.activeScene()->Find("kid");
    kid->SetParent(parent);
    EXPECT_NEAR(glm::distance(kid->position(), Vec3(1, 2, 3)), 0.0f, 1e-4f);
    // A world scale of 1 under a parent scaled by 2 means the kid's local scale has become 0.5.
    EXPECT_NEAR(kid->lossyScale().x, 1.0f, 1e-5f);
    kid->SetParent(nullptr);
    EXPECT_NEAR(glm::distance(kid->position(), Vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_EQ(kid->parent(), nullptr);
    // With false the local values stay and the world placement changes. Local (1,2,3) is scaled to
    // (2,4,6), turned 90 degrees about y to (6,4,-2) and moved by 10 in x, giving (16,4,-2). The
    // kid was made a root just before, so its local position was (1,2,3) again.
    kid->SetParent(parent, false);
    EXPECT_NEAR(glm::distance(kid->localPosition(), Vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(kid->position(), parent->TransformPoint({1, 2, 3})), 0.0f, 1e-4f);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    Probe* p = nullptr;
    Load([&](Scene& s, World&) {
        s.CreateRoot("closed").SetActive(false);
        p = &s.CreateRoot("wanderer").AddComponent<Probe>(j, "w");
    });
    j.Clear();
    // Neither object's own flag changes here; the probe is disabled purely because its new
    // ancestor is inactive.
    world.activeScene()->Find("wanderer")->SetParent(world.activeScene()->Find("closed"));
    EXPECT_EQ(j.lines, std::vector<std::string>{"w:disable"});
    EXPECT_FALSE(p->isActiveAndEnabled());
}
