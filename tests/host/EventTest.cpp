#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Event.h"

using host::Event;

namespace {

struct Listener {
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
    e.Remove(&first);
    e.Raise(2);
    EXPECT_EQ(out, std::vector<std::string>{"late2"});
}
