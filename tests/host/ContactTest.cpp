/*
 * Steps a headless world frame by frame and checks which contacts the physics reports, to whom and
 * in which frame. Objects carry volumes, and a ContactProbe writes a line such as "a<b" to a
 * shared log when its object is told of a contact. A test changes the scene, steps the driver,
 * then takes the log and compares it. The order of a contact's two sides is not relied on, so such
 * lists are sorted first. Tests that loop over cases build a new World for each one, so no pair
 * carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/BoxVolume.h"
#include "host/CapsuleVolume.h"
#include "host/Physics.h"
#include "host/SceneObject.h"
#include "host/SphereVolume.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

using namespace host;

namespace {

// Writes "<receiver><<other object>" for every contact its object receives, and runs an
// optional reaction.
class ContactProbe : public Component {
public:
    explicit ContactProbe(std::vector<std::string>& log) : log_(log) {}
    std::function<void(ContactProbe&, ContactVolume&)> onContact;

protected:
    // The line is written before the reaction runs, so a reaction that switches off or destroys
    // something still leaves its own side in the log.
    void OnContact(ContactVolume& other) override {
        log_.push_back(object().name() + "<" + other.object().name());
        if (onContact) onContact(*this, other);
    }

private:
    // Borrowed, not owned. Several probes write to one list, so its order is the order of delivery
    // across objects.
    std::vector<std::string>& log_;
};

// Writes "update" in the every-frame phase.
class UpdateMarker : public Component {
public:
    explicit UpdateMarker(std::vector<std::string>& log) : log_(log) {}

protected:
    // Sharing the probes' log makes the place of "update" among the contact lines show which phase
    // ran first.
    void OnFrame() override { log_.push_back("update"); }

private:
    std::vector<std::string>& log_;
};

class ContactTest : public ::testing::Test {
protected:
    World world;
    // Built on world, so it has to be declared after it.
    headless::HeadlessDriver driver{world};
    std::vector<std::string> log;

    // With the default radius two balls overlap when their centres are less than 1 apart (0.5 +
    // 0.5). The world holds the object; the reference lets a test move or toggle it.
    SceneObject& Ball(const std::string& name, Vec3 at, float radius = 0.5f) {
        SceneObject& o = world.CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<SphereVolume>(radius);
        o.AddComponent<ContactProbe>(log);
        return o;
    }
    // The swap leaves the log empty, so the next call returns only what is written after this one.
    std::vector<std::string> StepAndTake() {
        driver.Step();
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    // The result is compared with sorted lists, so the names must be passed in alphabetical order:
    // Both("b", "a") would start with "b<a" and never match.
    static std::vector<std::string> Both(const std::string& a, const std::string& b) {
        return {a + "<" + b, b + "<" + a};
    }
    static std::vector<std::string> Sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

}  // namespace

TEST_F(ContactTest, EnterReachesBothObjectsOnceWhileTheyOverlap) {
    Ball("a", {0, 0, 0});
    Ball("b", {0.8f, 0, 0});
    EXPECT_EQ(Sorted(StepAndTake()), Both("a", "b"));
    // Still overlapping, and even moving within the overlap: nothing new.
    world.FindObject("b")->SetPosition({0.7f, 0.1f, 0});
    // The centres are now about 0.71 apart, still under 1, so the pair persists and three more
    // frames must stay silent.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(StepAndTake().empty());
}

TEST_F(ContactTest, EnterAgainOnlyAfterLeaving) {
    Ball("a", {0, 0, 0});
    SceneObject& b = Ball("b", {0.8f, 0, 0});
    StepAndTake();
    b.SetPosition({3, 0, 0});
    // Parting is silent, but the pair has to be forgotten here. Otherwise the return to 0.9 would
    // count as the old contact and go unreported.
    EXPECT_TRUE(StepAndTake().empty());
    b.SetPosition({0.9f, 0, 0});
    EXPECT_EQ(Sorted(StepAndTake()), Both("a", "b"));
}

// Radii 0.6 and 0.5 overlap below a distance of 1.1, so the mover starts well clear at x = 2. Each
// case closes the gap through a different kind of change, and the physics has to notice every one
// of them.
TEST_F(ContactTest, EachWayOfBeginningToOverlapIsSeen) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& mover)> act;
    };
    // The mover hangs below a holder and a pivot, 2 units from a fixed ball.
    const std::vector<Case> cases = {
        {"object moved",
         [](SceneObject& m) {
             // The pivot is at x = 1, so the mover lands at 0.5.
             m.SetLocalPosition({-0.5f, 0, 0});
         }},
        {"parent moved",
         [](SceneObject& m) {
             // The pivot goes from 1 to -1 and carries the mover from 2 to 0, although the mover's
             // own local position is unchanged.
             m.parent()->SetPosition({-1, 0, 0});
         }},
        {"ancestor scaled",
         [](SceneObject& m) { m.parent()->parent()->SetLocalScale(Vec3(0.3f)); }},
        {"radius grown", [](SceneObject& m) { m.GetComponent<SphereVolume>()->SetRadius(1.6f); }},
        {"centre offset",
         [](SceneObject& m) {
             // The object stays at 2 while the sphere's centre comes to 0.8.
             m.GetComponent<SphereVolume>()->SetCenter({-1.2f, 0, 0});
         }},
        {"re-parented", [](SceneObject& m) { m.SetParent(m.parent()->parent(), false); }},
    };
    // In the remaining cases, a holder scale of 0.3 brings the mover to x = 0.6, a radius of 1.6
    // reaches 2.2 together with the fixed 0.6, and hanging directly below the holder with its
    // local position kept puts the mover at x = 1.
    for (const auto& c : cases) {
        World w;
        headless::HeadlessDriver d(w);
        std::vector<std::string> lines;
        SceneObject& fixed = w.CreateObject("fixed");
        fixed.AddComponent<SphereVolume>(0.6f);
        // Only the fixed ball has a probe, so one contact gives exactly one line and needs no
        // sorting.
        fixed.AddComponent<ContactProbe>(lines);
        SceneObject& holder = w.CreateObject("holder");
        SceneObject& pivot = holder.CreateChild("pivot");
        pivot.SetLocalPosition({1, 0, 0});
        SceneObject& mover = pivot.CreateChild("mover");
        mover.SetLocalPosition({1, 0, 0});  // world x = 2
        mover.AddComponent<SphereVolume>(0.5f);
        d.Step();
        // If the two touched already, the change under test would add no new contact and the case
        // would prove nothing.
        ASSERT_TRUE(lines.empty()) << c.name;
        c.act(mover);
        d.Step();
        EXPECT_EQ(lines, std::vector<std::string>{"fixed<mover"}) << c.name;
    }
}

// The balls stay 0.5 apart throughout, so only the switching can start a new contact. It is done
// at three levels because a volume stops running when it, its object or a parent is switched off.
TEST_F(ContactTest, SwitchingOffAndOnWhileOverlappingReportsAgain) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& a, bool on)> toggle;
    };
    const std::vector<Case> cases = {
        {"own volume",
         [](SceneObject& a, bool on) { a.GetComponent<SphereVolume>()->SetEnabled(on); }},
        {"own object", [](SceneObject& a, bool on) { a.SetActive(on); }},
        {"parent object", [](SceneObject& a, bool on) { a.parent()->SetActive(on); }},
    };
    for (const auto& c : cases) {
        // The fixture's log outlives each case's world, so lines left by the previous case are
        // dropped.
        log.clear();
        World w;
        headless::HeadlessDriver d(w);
        SceneObject& parent = w.CreateObject("parent");
        SceneObject& a = parent.CreateChild("a");
        a.AddComponent<SphereVolume>(0.5f);
        a.AddComponent<ContactProbe>(log);
        SceneObject& b = w.CreateObject("b");
        b.SetPosition({0.5f, 0, 0});
        b.AddComponent<SphereVolume>(0.5f);
        b.AddComponent<ContactProbe>(log);
        d.Step();
        EXPECT_EQ(Sorted(log), Both("a", "b")) << c.name;
        log.clear();
        c.toggle(a, false);
        d.Step(2);
        EXPECT_TRUE(log.empty()) << c.name;
        c.toggle(a, true);
        d.Step();
        EXPECT_EQ(Sorted(log), Both("a", "b")) << c.name;
        log.clear();
        // Off and on within one frame counts as well.
        c.toggle(a, false);
        // No frame is stepped between the two calls, so comparing the state from step to step
        // would show no change. The switch itself has to end the pair.
        c.toggle(a, true);
        d.Step();
        EXPECT_EQ(Sorted(log), Both("a", "b")) << c.name;
    }
}

TEST_F(ContactTest, SwitchedOffVolumesAndInactiveObjectsTakePartInNothing) {
    SceneObject& a = Ball("a", {0, 0, 0});
    SceneObject& off = Ball("off", {5, 0, 0});
    SceneObject& hidden = Ball("hidden", {-5, 0, 0});
    off.GetComponent<SphereVolume>()->SetEnabled(false);
    hidden.SetActive(false);
    StepAndTake();
    // Both end up 0.2 from the first ball, which would be a contact if they were running.
    off.SetPosition({0.2f, 0, 0});
    hidden.SetPosition({-0.2f, 0, 0});
    EXPECT_TRUE(StepAndTake().empty());
    // Only running volumes are counted, so just the first ball's sphere is left.
    EXPECT_EQ(world.Get<Physics>().volumeCount(), 1u);
    // A live object touching them hears nothing either.
    a.SetPosition({0.1f, 0, 0});
    EXPECT_TRUE(StepAndTake().empty());
}

TEST_F(ContactTest, AVolumeSwitchedOffLeavesNoPairBehind) {
    // b's place in the physics is taken over by c; a must not think it still touches c.
    SceneObject& a = Ball("a", {0, 0, 0});
    SceneObject& b = Ball("b", {0.5f, 0, 0});
    StepAndTake();
    b.GetComponent<SphereVolume>()->SetEnabled(false);
    Ball("c", {10, 0, 0});
    EXPECT_TRUE(StepAndTake().empty());
    // This is 0.5 from the new ball at 10. A pair left over from the old occupant would make the
    // two look as if they already touched, and the report would be lost.
    a.SetPosition({9.5f, 0, 0});
    EXPECT_EQ(Sorted(StepAndTake()), Both("a", "c"));
}

TEST_F(ContactTest, MovesAreSeenWhileAnyVolumeOfTheObjectRuns) {
    Ball("a", {0, 0, 0});
    SceneObject& b = Ball("b", {5, 0, 0});
    BoxVolume& box = b.AddComponent<BoxVolume>(Vec3(0.2f));
    StepAndTake();
    // The sphere on the same object still runs, so switching off the box must not end the tracking
    // of the object's moves. If it did, the physics would go on placing the sphere at x = 5.
    box.SetEnabled(false);
    b.SetPosition({0.8f, 0, 0});
    EXPECT_EQ(Sorted(StepAndTake()), Both("a", "b"));
}

TEST_F(ContactTest, VolumesOnOneObjectDoNotReportEachOther) {
    SceneObject& a = Ball("a", {0, 0, 0});
    // The box shares the sphere's object and so overlaps it from the start, which makes silence
    // meaningful.
    a.AddComponent<BoxVolume>(Vec3(1.0f));
    EXPECT_TRUE(StepAndTake().empty());
}

TEST_F(ContactTest, EnterIsDeliveredBeforeTheUpdatePhaseOfTheSameFrame) {
    SceneObject& marker = world.CreateObject("marker");
    marker.AddComponent<UpdateMarker>(log);
    Ball("a", {0, 0, 0});
    SceneObject& b = Ball("b", {3, 0, 0});
    StepAndTake();
    // Moved between frames (as by the previous frame's late work): reported at the start of
    // the next frame, ahead of every-frame hooks.
    b.SetPosition({0.5f, 0, 0});
    auto lines = StepAndTake();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "update");
    // With the last line known to be "update", the two left are the contact lines, whose order is
    // not fixed.
    lines.pop_back();
    EXPECT_EQ(Sorted(lines), Both("a", "b"));
    // Moved during the update phase: reported in the next frame's contact phase.
    b.SetPosition({3, 0, 0});
    // Parts the balls and drops that frame's lines, so the next approach counts as a new contact.
    StepAndTake();
    struct Mover : Component {
        SceneObject* target = nullptr;
        void OnFrame() override {
            if (target) target->SetPosition({0.5f, 0, 0});
            // Makes the move happen once; later frames leave the target alone.
            target = nullptr;
        }
    };
    marker.AddComponent<Mover>().target = &b;
    driver.Step();  // the mover's first frame
    // Only "update" is there because this frame's contact phase had already passed when the ball
    // was moved.
    EXPECT_EQ(log, std::vector<std::string>{"update"});
    log.clear();
    lines = StepAndTake();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "update");
}

TEST_F(ContactTest, HooksThatSwitchThingsOffDuringDeliveryAreSafe) {
    struct Case {
        const char* name;
        // Done by whichever of a and b hears of their contact first.
        std::function<void(World&, SceneObject& self, SceneObject& other)> act;
        // Whether the side not yet told still hears in the same frame. Switching off or
        // deactivating drops the pending report at once, while an object marked for destruction
        // still gets its own.
        bool otherSideHears;
        // Whether the two report each other again later, which needs both volumes running and the
        // old pair forgotten.
        bool heardAgainNextFrame;
    };
    const std::vector<Case> cases = {
        {"disables the other's volume",
         [](World&, SceneObject&, SceneObject& o) {
             o.GetComponent<SphereVolume>()->SetEnabled(false);
         },
         false, false},
        {"disables its own volume",
         [](World&, SceneObject& s, SceneObject&) {
             s.GetComponent<SphereVolume>()->SetEnabled(false);
         },
         false, false},
        {"deactivates the other object",
         [](World&, SceneObject&, SceneObject& o) { o.SetActive(false); }, false, false},
        {"destroys the other object", [](World& w, SceneObject&, SceneObject& o) { w.Destroy(o); },
         true, false},
        // The pair it was told of is gone; the fresh registration finds it anew next frame.
        {"switches the other's volume off and on",
         [](World&, SceneObject&, SceneObject& o) {
             o.GetComponent<SphereVolume>()->SetEnabled(false);
             o.GetComponent<SphereVolume>()->SetEnabled(true);
         },
         false, true},
    };
    for (const auto& c : cases) {
        World w;
        headless::HeadlessDriver d(w);
        std::vector<std::string> lines;
        bool acted = false;
        for (const char* name : {"a", "b"}) {
            SceneObject& o = w.CreateObject(name);
            o.AddComponent<SphereVolume>(0.5f);
            o.AddComponent<ContactProbe>(lines).onContact = [&](ContactProbe& self,
                                                                ContactVolume& other) {
                // A contact with the third ball may come first and would aim the action at the
                // wrong object. The acted flag keeps it to one action, so the off-and-on case does
                // not repeat itself when the pair is found anew.
                if (acted || other.object().name() == "c") return;
                acted = true;
                c.act(w, self.object(), other.object());
            };
        }
        // A third ball overlaps both, so other pairs are delivered in the same batch.
        SceneObject& third = w.CreateObject("c");
        // It has no probe and writes nothing itself, though the others log their contact with it.
        third.AddComponent<SphereVolume>(0.5f);
        d.Step();
        // Lines that name the third ball are expected too, so only those between the first two are
        // counted.
        const size_t heard = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l == "a<b" || l == "b<a";
        });
        EXPECT_EQ(heard, c.otherSideHears ? 2u : 1u) << c.name;
        lines.clear();
        d.Step(2);
        const bool again = std::find(lines.begin(), lines.end(), "a<b") != lines.end();
        EXPECT_EQ(again, c.heardAgainNextFrame) << c.name;
    }
}

TEST_F(ContactTest, VolumesMadeDuringDeliveryReportFromTheNextFrame) {
    SceneObject& a = Ball("a", {0, 0, 0});
    Ball("b", {0.5f, 0, 0});
    ContactProbe* probe = a.GetComponent<ContactProbe>();
    ASSERT_NE(probe, nullptr);
    probe->onContact = [this](ContactProbe&, ContactVolume&) {
        // The hook runs again in the next frame, when its ball meets the new one. Without this
        // check it would then create a second "late".
        if (!world.FindObject("late")) Ball("late", {0, 0.3f, 0});
    };
    EXPECT_EQ(Sorted(StepAndTake()), Both("a", "b"));
    const auto next = Sorted(StepAndTake());
    // The new ball is 0.3 from one ball and about 0.58 from the other, so it touches both. The old
    // pair is not repeated.
    EXPECT_EQ(next, (std::vector<std::string>{"a<late", "b<late", "late<a", "late<b"}));
}

// Many volumes of every kind wandering, growing and switching on and off, against a reference
// that tests every pair directly each frame.
TEST_F(ContactTest, BroadPhaseAgreesWithTestingEveryPair) {
    // A fixed seed repeats the same run, so a failing frame can be reproduced with the same build.
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto rand = [&](float lo, float hi) { return lo + (hi - lo) * unit(rng); };

    std::vector<std::string> lines;
    // objects and volumes run in parallel: index i in both means the same body, and pairs are
    // stored as such indices. Names do not follow the index, because the huge box takes index 60
    // and "v60" then lands at 61.
    std::vector<SceneObject*> objects;
    std::vector<ContactVolume*> volumes;
    auto add = [&](int i) {
        SceneObject& o = world.CreateObject("v" + std::to_string(i));
        o.SetPosition({rand(-4, 4), rand(-4, 4), rand(-1, 1)});
        o.SetEulerAngles({rand(0, 360), rand(0, 360), 0});
        ContactVolume* v = nullptr;
        switch (i % 3) {
            case 0:
                v = &o.AddComponent<SphereVolume>(rand(0.1f, 0.4f));
                break;
            case 1:
                v = &o.AddComponent<BoxVolume>(
                    Vec3(rand(0.1f, 0.6f), rand(0.1f, 0.6f), rand(0.1f, 0.6f)));
                break;
            default:
                v = &o.AddComponent<CapsuleVolume>(rand(0.05f, 0.2f), rand(0.3f, 1.0f));
                break;
        }
        o.AddComponent<ContactProbe>(lines);
        objects.push_back(&o);
        volumes.push_back(v);
    };
    for (int i = 0; i < 60; ++i) add(i);
    // One huge box, kept apart from the grid.
    SceneObject& huge = world.CreateObject("huge");
    huge.SetPosition({30, 0, 0});
    volumes.push_back(&huge.AddComponent<BoxVolume>(Vec3(20, 20, 20)));
    huge.AddComponent<ContactProbe>(lines);
    objects.push_back(&huge);

    auto running = [&](size_t i) { return volumes[i]->isActiveAndEnabled(); };
    // Index pairs that overlapped in the last frame, smaller index first. A pair found now but
    // missing here is a new contact.
    std::set<std::pair<size_t, size_t>> before;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame == 60)
            for (int i = 60; i < 200; ++i) add(i);  // many more: the grid is sized again
        // The first frame is stepped as placed, so overlaps present from the start are checked as
        // new contacts.
        if (frame > 0) {
            for (size_t i = 0; i < objects.size(); ++i) {
                // One draw picks at most one action per object: below 0.25 it moves, to 0.28 it
                // toggles its object, to 0.30 its volume, to 0.32 it turns, and otherwise it
                // rests. A draw of 0.29 toggles the volume.
                const float r = unit(rng);
                if (r < 0.25f)
                    objects[i]->SetPosition(objects[i]->position() +
                                            Vec3(rand(-0.3f, 0.3f), rand(-0.3f, 0.3f), 0));
                else if (r < 0.28f)
                    objects[i]->SetActive(!objects[i]->activeSelf());
                else if (r < 0.30f)
                    volumes[i]->SetEnabled(!volumes[i]->enabled());
                else if (r < 0.32f)
                    objects[i]->Rotate({0, rand(0, 90), 0});
            }
            if (frame % 10 == 0) huge.SetPosition({rand(-25, 25), 0, 0});
        }
        // Pairs that lost a side since the last frame start over.
        for (auto it = before.begin(); it != before.end();)
            it = (!running(it->first) || !running(it->second)) ? before.erase(it) : std::next(it);
        lines.clear();
        driver.Step();
        // No component here moves anything during the step, so the shapes read after it are those
        // the physics worked with.
        std::set<std::pair<size_t, size_t>> now;
        for (size_t i = 0; i < volumes.size(); ++i)
            for (size_t j = i + 1; j < volumes.size(); ++j)
                if (running(i) && running(j) &&
                    volumes[i]->WorldShape().Overlaps(volumes[j]->WorldShape()))
                    now.insert({i, j});
        // A multiset ignores the order of delivery but keeps the count, so a contact reported
        // twice fails as surely as a missing one.
        std::multiset<std::string> expected;
        for (const auto& p : now)
            if (!before.count(p)) {
                expected.insert(objects[p.first]->name() + "<" + objects[p.second]->name());
                expected.insert(objects[p.second]->name() + "<" + objects[p.first]->name());
            }
        ASSERT_EQ(std::multiset<std::string>(lines.begin(), lines.end()), expected)
            << "frame " << frame;
        before = now;
    }
}
