// The clippings of a cut: sized as asked, thrown off and falling, and one snip per burst the
// pool hands out (none while the pool is being filled, none with sound effects off).
#include <gtest/gtest.h>

#include "content/scenes/HairFallEffects.h"
#include "content/sound/CutSounds.h"
#include "host/AudioClip.h"
#include "host/AudioSource.h"
#include "host/ParticleEffect.h"
#include "host/SceneObject.h"
#include "host/Template.h"
#include "host/World.h"
#include "menus/SoundController.h"
#include "platform/headless/HeadlessDriver.h"
#include "tools/PoolManager.h"

namespace {

// Runs bursts of hair clippings through an object pool in a headless world and checks what they
// look like and sound like. Effect builds the template, Take draws an instance from the pool and
// places it at height 1, and Snips adds up the plays over the voices of the sound object, so it
// does not matter which voice was used. The members are initialised in the order they are
// declared: the world comes first because the driver, the pool and the sounds are made from it,
// and the constructor body then adds a clip to play.
class HairFall : public ::testing::Test {
protected:
    HairFall() {
        sounds.snips.push_back(
            std::make_shared<host::AudioClip>("snip", 8000, 1, std::vector<float>(800, 0.1f)));
    }

    std::shared_ptr<host::Template> Effect(float size) {
        return HairFallEffects::Make("Fall", 5, size, 1.5f, host::Vec4(0.3f, 0.2f, 0.1f, 1.0f),
                                    HairFallEffects::Look(world), &sounds);
    }

    host::SceneObject& Take(const host::Template& effect) {
        host::SceneObject& fall = pool.GetObjectFromPool(effect, 10);
        fall.SetPosition({0.0f, 1.0f, 0.0f});
        return fall;
    }

    unsigned Snips() const {
        unsigned n = 0;
        for (auto* voice : sounds.object().GetComponents<host::AudioSource>()) n += voice->playCount();
        return n;
    }

    host::World world;
    headless::HeadlessDriver driver{world};
    PoolManager& pool = world.CreateObject("PoolManager").AddComponent<PoolManager>();
    CutSounds& sounds = world.CreateObject("CutSounds").AddComponent<CutSounds>();
};

TEST_F(HairFall, ClippingsHaveTheGivenSizeAndFall) {
    for (const float size : {0.004f, 0.02f}) {
        SCOPED_TRACE(size);
        host::SceneObject& fall = Take(*Effect(size));
        driver.Step(2);
        const auto& effect = *fall.GetComponent<host::ParticleEffect>();
        // The count is asserted before the loops, since a loop over no particles would pass
        // without checking anything.
        ASSERT_EQ(effect.particles().size(), 5u);
        for (const auto& p : effect.particles()) EXPECT_FLOAT_EQ(p.size, size);
        driver.RunSeconds(0.5f);
        for (const auto& p : effect.particles()) EXPECT_LT(p.position.y, 0.95f);
    }
}

TEST_F(HairFall, EachBurstTakenSnipsOnceAndABurstOfCutsSnipsOnce) {
    const auto effect = Effect(0.01f);
    Take(*effect);
    EXPECT_EQ(Snips(), 1u) << "the ten made for the pool are silent";
    Take(*effect);
    EXPECT_EQ(Snips(), 1u) << "a second cut in the same moment";
    // Game time has to pass before the third burst, because bursts of one moment share a snip: the
    // sum goes 1, 1, 2.
    driver.RunSeconds(0.2f);
    Take(*effect);
    EXPECT_EQ(Snips(), 2u);
}

TEST_F(HairFall, NoSnipWithSoundEffectsOff) {
    // The switch is turned off before the burst is taken, as taking it is what sets off the snip.
    world.CreateObject("Sound").AddComponent<SoundController>().isSoundOn = false;
    Take(*Effect(0.01f));
    EXPECT_EQ(Snips(), 0u);
}

}  // namespace
