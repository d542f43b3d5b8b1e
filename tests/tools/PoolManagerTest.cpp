/*
 * Tests a pool that hands out effect instances made from a template and takes them back when their
 * time is up. The fixture's scene creates the manager; the first request for a template makes a
 * holder object for the spares, and later requests draw from it. Each effect carries a timer
 * component that gives it back through the static manager instance, so the tests advance frames
 * with a headless driver instead of waiting. Instances that are out have no parent, while returned
 * ones sit inactive under the holder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/SceneObject.h"
#include "host/Template.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"
#include "tools/DisableObject.h"
#include "tools/PoolManager.h"
#include "tools/PooledObject.h"

namespace {

constexpr float kEffectLife = 2.0f;

class PoolTest : public ::testing::Test {
protected:
    host::World world;
    // Built from the world above, so the two must keep this order.
    headless::HeadlessDriver driver{world};
    // Not owned: the object in the loaded scene holds the component, and the scene builder in
    // SetUp fills in this pointer.
    PoolManager* pool = nullptr;
    std::shared_ptr<host::Template> fall =
        host::Template::Make("Fall", [](host::SceneObject& root) {
            root.AddComponent<DisableObject>().timeToDisable = kEffectLife;
            root.CreateChild("Particles");
        });

    void SetUp() override {
        world.RegisterScene("Cut", [this](host::Scene& scene, host::World&) {
            pool = &scene.CreateRoot("Pools").AddComponent<PoolManager>();
        });
        // The registered builder runs during this load, so pool is null until the call returns.
        world.LoadSceneNow("Cut");
    }

    // The holder is found by the template's name followed by "Pool"; it can be relied on after the
    // first request.
    host::SceneObject* holder() const { return pool->object().FindChild("FallPool"); }
    // Looks the template up with at(), so it needs an entry for it: call Take first.
    size_t pooled() const { return pool->poolDictionary.at(fall->GetInstanceID()).size(); }
    // The amount matters for the first request: ten instances are made, one goes out and nine
    // remain.
    host::SceneObject& Take() { return pool->GetObjectFromPool(*fall, 10); }
};

TEST_F(PoolTest, FirstRequestFillsTheHolderAndHandsOutOneActiveRootInstance) {
    EXPECT_EQ(PoolManager::instance.get(), pool);
    host::SceneObject& out = Take();

    ASSERT_NE(holder(), nullptr);
    EXPECT_EQ(holder()->childCount(), 9u);
    EXPECT_EQ(pooled(), 9u);
    for (const auto& child : holder()->children()) {
        EXPECT_FALSE(child->activeSelf());
        const auto* pooledBy = child->GetComponent<PooledObject>();
        ASSERT_NE(pooledBy, nullptr);
        EXPECT_EQ(pooledBy->poolKey, fall->GetInstanceID());
        EXPECT_EQ(pooledBy->poolParent.get(), holder());
    }
    EXPECT_TRUE(out.activeInHierarchy());
    // An instance that is out is a root object, so moving or switching off the pool's holder does
    // not affect it.
    EXPECT_EQ(out.parent(), nullptr);
    EXPECT_EQ(out.name(), "Fall");
}

TEST_F(PoolTest, EleventhRequestWhileAllAreOutGrowsThePoolByOne) {
    std::vector<host::SceneObject*> out;
    for (int i = 0; i < 11; ++i) out.push_back(&Take());
    EXPECT_EQ(pooled(), 0u);
    EXPECT_EQ(holder()->childCount(), 0u);
    // Compares each pair once, proving that no instance was handed out twice while still in use.
    for (size_t i = 0; i < out.size(); ++i)
        for (size_t j = i + 1; j < out.size(); ++j) EXPECT_NE(out[i], out[j]);

    // Once their time is up all eleven come home, and the pool stays at eleven.
    driver.RunSeconds(kEffectLife + 0.1f);
    EXPECT_EQ(pooled(), 11u);
    EXPECT_EQ(holder()->childCount(), 11u);
    // Taking eleven again empties the pool exactly, which shows that the extra instance was kept
    // and is reused.
    for (int i = 0; i < 11; ++i) Take();
    EXPECT_EQ(holder()->childCount(), 0u);
    EXPECT_EQ(pooled(), 0u);
}

TEST_F(PoolTest, HandsOutTheInstanceHandedBackLast) {
    host::SceneObject& a = Take();
    host::SceneObject& b = Take();
    pool->ReturnObjectToPool(a);
    pool->ReturnObjectToPool(b);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(a.parent(), holder());
    // Hand-out is last in, first out: a then b went back, so b comes first and a second.
    EXPECT_EQ(&Take(), &b);
    EXPECT_EQ(&Take(), &a);
}

TEST_F(PoolTest, ReturnKeepsLocalValuesRelativeToTheHolder) {
    // Moved before the first request so that the holder sits at x = 10 when the instance returns.
    pool->object().SetPosition(host::Vec3(10.0f, 0.0f, 0.0f));
    host::SceneObject& out = Take();
    out.SetPosition(host::Vec3(1.0f, 2.0f, 3.0f));
    pool->ReturnObjectToPool(out);
    // The local position is kept through the change of parent, so the world position shifts by the
    // holder's: 10 + 1 = 11 on x.
    EXPECT_EQ(out.localPosition(), host::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(out.position(), host::Vec3(11.0f, 2.0f, 3.0f));
}

TEST_F(PoolTest, PausedGameReturnsNothingUntilPlayResumes) {
    host::SceneObject& out = Take();
    world.time().SetTimeScale(0.0f);
    // Ten seconds pass at time scale zero, five times the effect's life, yet the wait must not
    // advance.
    driver.RunSeconds(kEffectLife * 5);
    EXPECT_TRUE(out.activeSelf());
    EXPECT_EQ(pooled(), 9u);

    world.time().SetTimeScale(1.0f);
    driver.RunSeconds(kEffectLife + 0.1f);
    EXPECT_FALSE(out.activeSelf());
    EXPECT_EQ(pooled(), 10u);
}

TEST_F(PoolTest, SwitchingAnInstanceOffRestartsItsWait) {
    host::SceneObject& out = Take();
    // 1.5 of the 2 seconds pass before the switch. Another 1.5 bring the total to 3 but only 1.5
    // since the restart, so it is still out; the last 1.0 makes 2.5 and ends the wait.
    driver.RunSeconds(kEffectLife * 0.75f);
    out.SetActive(false);
    out.SetActive(true);
    driver.RunSeconds(kEffectLife * 0.75f);
    EXPECT_TRUE(out.activeSelf()) << "the first wait must have ended with the deactivation";
    driver.RunSeconds(kEffectLife * 0.5f);
    EXPECT_FALSE(out.activeSelf());
}

TEST_F(PoolTest, ObjectsFromOutsideThePoolAreDestroyed) {
    host::SceneObject& stranger = world.CreateObject("Stranger");
    // A Ref reads as empty once its object is destroyed, so it can be tested where a plain
    // reference would dangle.
    host::Ref<host::SceneObject> strangerRef(&stranger);
    pool->ReturnObjectToPool(stranger);

    // Marked, but for a pool this manager does not hold.
    host::SceneObject& forged = world.CreateObject("Forged");
    forged.AddComponent<PooledObject>().poolKey = -12345;
    host::Ref<host::SceneObject> forgedRef(&forged);
    pool->ReturnObjectToPool(forged);

    // The references are checked after a frame has run, which gives the destruction time to take
    // effect.
    driver.Step();
    EXPECT_FALSE(strangerRef);
    EXPECT_FALSE(forgedRef);
}

TEST_F(PoolTest, InitialAmountBelowOneCreatesOnDemandOnly) {
    host::SceneObject& out = pool->GetObjectFromPool(*fall, 0);
    EXPECT_TRUE(out.activeSelf());
    // The one instance made for the request went straight out, so the pool's entry exists but is
    // empty.
    EXPECT_EQ(pooled(), 0u);
    EXPECT_EQ(holder()->childCount(), 0u);
}

TEST_F(PoolTest, TimedHandBackWithoutAPoolManagerDestroysTheEffect) {
    host::SceneObject& loose = world.Instantiate(*fall);
    host::Ref<host::SceneObject> looseRef(&loose);
    world.Destroy(pool->object());
    driver.Step();
    // Makes sure the static instance is already empty before the timer runs out; otherwise the
    // hand-back would take the ordinary path.
    ASSERT_FALSE(PoolManager::instance);
    driver.RunSeconds(kEffectLife + 0.1f);
    EXPECT_FALSE(looseRef);
}

}  // namespace
