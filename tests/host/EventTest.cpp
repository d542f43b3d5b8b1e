/*
 * Checks the order, removal and lifetime rules of Event handlers. Handlers are added under an
 * owner pointer and run in the order added; they leave through Remove, or through a Subscription
 * that takes its own handler off when ended or destroyed. Several tests change the list while a
 * raise is running, to fix which handlers that raise still reaches. Listeners write their name and
 * the raised value, so the output shows both who ran and when.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Event.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

using host::Event;

namespace {

struct Listener {
    // Not owned, and may be null as long as neither method is called.
    std::vector<std::string>* out;
    std::string name;
    void Hear(int v) { out->push_back(name + std::to_string(v)); }
    void Other(int v) { out->push_back(name + "o" + std::to_string(v)); }
};

}  // namespace

TEST(EventTest, HandlersRunInOrderAddedDuplicatesRunTwiceRemoveTakesLastCopy) {
    std::vector<std::string> out;
    Listener a{&out, "a"}, b{&out, "b"};
    Event<int> e;
    e.Raise(0);  // nobody listening: nothing happens
    e.Add(&a, &Listener::Hear);
    e.Add(&b, &Listener::Hear);
    e.Add(&a, &Listener::Hear);
    e.Add(&a, &Listener::Other);
    e.Raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "a1", "ao1"}));
    out.clear();
    e.Remove(&a, &Listener::Hear);
    e.Raise(2);
    // The third entry was removed, not the first. Taking the first copy would have left "b2" ahead
    // of "a2".
    EXPECT_EQ(out, (std::vector<std::string>{"a2", "b2", "ao2"}));
    e.Remove(&b, &Listener::Other);  // never added: no change
    EXPECT_EQ(e.handlerCount(), 3u);
}

TEST(EventTest, ARaiseWalksTheListAsItWasWhenItBegan) {
    std::vector<std::string> out;
    Listener late{&out, "late"}, victim{&out, "victim"};
    Event<int> e;
    Listener first{&out, "first"};
    e.Add(&first, [&](int v) {
        out.push_back("first" + std::to_string(v));
        e.Remove(&victim, &Listener::Hear);
        e.Add(&late, &Listener::Hear);
    });
    e.Add(&victim, &Listener::Hear);
    e.Raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"first1", "victim1"}));
    out.clear();
    // A lambda cannot be named again for removal, so the handler is taken off by its owner alone.
    // Left in place, it would add a second "late" during the next raise.
    e.Remove(&first);
    e.Raise(2);
    EXPECT_EQ(out, std::vector<std::string>{"late2"});
}

namespace {

class Hearer : public host::Component {
public:
    int heard = 0;
    void Hear(int) { ++heard; }
};

}  // namespace

TEST(EventTest, ASubscriptionEndsItsHandlerWhenEndedOrDestroyed) {
    std::vector<std::string> out;
    Listener a{&out, "a"}, b{&out, "b"};
    Event<int> e;
    host::Subscription first = e.Subscribe(&a, &Listener::Hear);
    {
        host::Subscription scoped = e.Subscribe(&b, &Listener::Hear);
        // Ending one copy leaves another added for the same handler.
        e.Add(&a, &Listener::Hear);
        e.Raise(1);
    }
    e.Raise(2);
    // Two equal handlers are listed at this point, and ending the subscription takes off just one,
    // so the third raise gives a single "a3".
    first.End();
    EXPECT_FALSE(first.active());
    e.Raise(3);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "a1", "a2", "a2", "a3"}));
    // Moving hands the handler over; the moved-from one ends nothing.
    host::Subscription moved = e.Subscribe(&b, &Listener::Other);
    host::Subscription taker = std::move(moved);
    moved.End();
    EXPECT_EQ(e.handlerCount(), 2u);
    // Assigning over an active subscription ends the handler it held.
    taker = host::Subscription();
    EXPECT_EQ(e.handlerCount(), 1u);
}

TEST(EventTest, ASubscriptionEndedDuringARaiseStillRunsButADestroyedOneDoesNot) {
    std::vector<std::string> out;
    Listener ended{&out, "ended"}, destroyed{&out, "destroyed"};
    Event<int> e;
    Listener first{&out, "first"};
    // Held by pointer so that the handler below can destroy one in the middle of a raise while
    // merely ending the other.
    auto endedSub = std::make_unique<host::Subscription>();
    auto destroyedSub = std::make_unique<host::Subscription>();
    e.Add(&first, [&](int v) {
        out.push_back("first" + std::to_string(v));
        if (endedSub) endedSub->End();
        destroyedSub.reset();
    });
    *endedSub = e.Subscribe(&ended, &Listener::Hear);
    *destroyedSub = e.Subscribe(&destroyed, &Listener::Hear);
    e.Raise(1);
    // Ending acts like Remove: the running raise still reaches the handler. Destroying silences it
    // at once, even within the same raise.
    EXPECT_EQ(out, (std::vector<std::string>{"first1", "ended1"}));
    out.clear();
    e.Raise(2);
    EXPECT_EQ(out, std::vector<std::string>{"first2"});
}

TEST(EventTest, SubscriptionsOutlivingTheirEventEndHarmlessly) {
    host::Subscriptions all;
    Listener a{nullptr, "a"};
    {
        Event<int> e;
        all.Add(e.Subscribe(&a, &Listener::Hear));
        all.Add(e.Subscribe(&a, [](int) {}));
        EXPECT_EQ(e.handlerCount(), 2u);
        all.EndAll();
        EXPECT_EQ(e.handlerCount(), 0u);
        // This one is left active when the event goes out of scope, so the last EndAll has to cope
        // with an event that no longer exists. It also shows that the collection can be filled
        // again after EndAll.
        all.Add(e.Subscribe(&a, &Listener::Hear));
    }
    all.EndAll();
    EXPECT_EQ(all.size(), 0u);
}

TEST(EventTest, AComponentsHandlersAreSkippedOnceItIsDestroyed) {
    host::World world;
    headless::HeadlessDriver driver(world);
    host::SceneObject& object = world.CreateObject("hearer");
    Hearer& hearer = object.AddComponent<Hearer>();
    // Kept in memory past its destruction, to see that nothing calls it.
    const std::shared_ptr<host::Object> keep = hearer.shared_from_this();
    Event<int> e;
    // Added plainly, with no one to take them off again.
    e.Add(&hearer, &Hearer::Hear);
    // The lambda is tied to the component only by the owner pointer passed first, yet it has to be
    // skipped just like the member function.
    e.Add(&hearer, [&hearer](int v) { hearer.Hear(v); });
    e.Raise(1);
    EXPECT_EQ(hearer.heard, 2);
    world.Destroy(object);
    driver.Step();
    // The handlers are still listed, but they read their component as absent.
    EXPECT_EQ(e.handlerCount(), 2u);
    e.Raise(2);
    EXPECT_EQ(hearer.heard, 2);
}
