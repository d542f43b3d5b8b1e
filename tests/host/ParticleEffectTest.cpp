/*
 * Runs a particle effect with a fixed step of 0.1 s, so particle counts and ages can be worked out
 * by hand. The fixture puts one effect on an object and gives it a rate, lifetime and speed; tests
 * change these fields before Play and then step the driver, which is when particles are born,
 * moved and aged. Stop ends emission but leaves live particles, while Clear removes them, so a
 * test that starts over needs both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/ParticleEffect.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

using namespace host;

namespace {

class ParticleEffectTest : public ::testing::Test {
protected:
    World world;
    headless::HeadlessDriver driver{world, 0.1f};
    SceneObject* spray = nullptr;
    ParticleEffect* effect = nullptr;

    void SetUp() override {
        world.RegisterScene("S", [this](Scene& s, World&) {
            spray = &s.CreateRoot("spray");
            effect = &spray->AddComponent<ParticleEffect>();
            effect->emissionRate = 10.0f;  // one particle per 0.1 s frame
            // Halfway between two frame times, so rounding in the summed age can't shift a
            // particle's death to a neighbouring frame.
            effect->lifetime = 0.55f;
            effect->startSpeed = 2.0f;
        });
        world.LoadSceneNow("S");
    }
};

}  // namespace

TEST_F(ParticleEffectTest, EmitsWhilePlayingAndParticlesLiveOutTheirLifetimeAfterStop) {
    driver.Step(3);
    EXPECT_TRUE(effect->particles().empty()) << "nothing before Play";
    effect->Play();
    EXPECT_TRUE(effect->isPlaying());
    driver.Step(3);
    EXPECT_EQ(effect->particles().size(), 3u);

    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
    // A particle has age 0 at the end of the frame it is born in, so the three are now 0.2, 0.1
    // and 0 s old. Two more frames make the oldest 0.4 s, still under 0.55. The four frames after
    // that bring the youngest to 0.6 s, and none is left.
    driver.Step(2);
    EXPECT_EQ(effect->particles().size(), 3u) << "stop ends emission, not the particles in the air";
    driver.Step(4);
    EXPECT_TRUE(effect->particles().empty()) << "each lived 0.55 s";
}

TEST_F(ParticleEffectTest, StandsStillAtTimeScaleZero) {
    effect->Play();
    driver.Step(2);
    // This is a copy, so it keeps the old positions and ages for comparison while the effect goes
    // on.
    const auto before = effect->particles();
    ASSERT_FALSE(before.empty());

    world.time().SetTimeScale(0.0f);
    driver.Step(20);
    ASSERT_EQ(effect->particles().size(), before.size()) << "no emission, no ageing";
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(effect->particles()[i].position, before[i].position);
        EXPECT_EQ(effect->particles()[i].age, before[i].age);
    }

    world.time().SetTimeScale(1.0f);
    driver.Step();
    EXPECT_NE(effect->particles()[0].position, before[0].position);
}

TEST_F(ParticleEffectTest, ParticlesLeaveFromWhereTheObjectIsWhenSimulatedAlongItsForwardCone) {
    effect->emissionRate = 0.0f;
    effect->burst = 20;
    effect->spreadAngle = 10.0f;
    effect->Play();
    // Placed after Play, as a pooled effect is: the burst still starts here.
    spray->SetPosition(Vec3(5, 0, 0));
    spray->SetEulerAngles(Vec3(0, 90, 0));  // forward is +x
    driver.Step();
    ASSERT_EQ(effect->particles().size(), 20u);
    const float cosSpread = std::cos(glm::radians(10.0f));
    for (const auto& p : effect->particles()) {
        // Within 10 degrees of forward means a dot product of at least cos(10°), about 0.985. The
        // small margin is for rounding at the edge of the cone.
        EXPECT_GE(glm::dot(glm::normalize(p.velocity), Vec3(1, 0, 0)), cosSpread - 1e-4f);
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        // Compared exactly: a newborn particle has not moved yet in its first frame.
        EXPECT_EQ(p.position, Vec3(5, 0, 0));
    }
}

TEST_F(ParticleEffectTest, GravityBendsTheFlightAndColourBlendsOverLife) {
    effect->emissionRate = 0.0f;
    effect->burst = 1;
    effect->spreadAngle = 0.0f;
    effect->gravity = Vec3(0, -10, 0);
    effect->lifetime = 1.0f;
    effect->startColor = Vec4(1, 1, 1, 1);
    effect->endColor = Vec4(1, 1, 1, 0);
    effect->Play();
    driver.Step(1);  // born
    driver.Step(5);  // 0.5 s old
    const auto& p = effect->particles().at(0);
    // After 0.5 s: y speed is -10 * 0.5 = -5, z is 2 * 0.5 = 1, and alpha is halfway from 1 to 0
    // as the lifetime is 1 s. The drop in y is checked by sign alone, since its exact value
    // depends on how the steps are integrated.
    EXPECT_NEAR(p.velocity.y, -5.0f, 1e-4f);
    EXPECT_NEAR(p.position.z, 1.0f, 1e-4f);
    EXPECT_LT(p.position.y, 0.0f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
}

TEST_F(ParticleEffectTest, RespectsTheParticleLimitAndAnEmissionDuration) {
    effect->maxParticles = 4;
    effect->burst = 10;
    effect->lifetime = 10.0f;
    effect->Play();
    driver.Step(3);
    // The burst of 10 is cut to 4, and the steady rate adds nothing while the limit is reached.
    EXPECT_EQ(effect->particles().size(), 4u);

    effect->Stop();
    // With a lifetime of 10 s the four old particles would otherwise still be there and spoil the
    // count below.
    effect->Clear();
    effect->maxParticles = 100;
    effect->burst = 0;
    effect->duration = 0.35f;  // three whole frames of emission, then half of one
    effect->Play();
    driver.Step(10);
    EXPECT_FALSE(effect->isPlaying()) << "a timed emission ends by itself";
    // Ten per second for 0.35 s comes to 3.5 particles, and the half one is not emitted.
    EXPECT_EQ(effect->particles().size(), 3u);
}

TEST_F(ParticleEffectTest, PlayWhilePlayingDoesNotRestartAndSwitchingOffClears) {
    effect->burst = 5;
    effect->emissionRate = 0.0f;
    effect->lifetime = 10.0f;
    effect->Play();
    driver.Step();
    effect->Play();
    driver.Step();
    EXPECT_EQ(effect->particles().size(), 5u) << "a second Play sends no second burst";

    spray->SetActive(false);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(effect->particles().empty());
    // The call is ignored, not remembered: playing later, when the object comes back on, is due to
    // playOnEnable.
    effect->Play();
    EXPECT_FALSE(effect->isPlaying()) << "an inactive effect does not play";

    effect->playOnEnable = true;
    spray->SetActive(true);
    EXPECT_TRUE(effect->isPlaying());
}

TEST_F(ParticleEffectTest, TheSameSeedGivesTheSameSpray) {
    auto run = [this](std::uint64_t seed) {
        // Seeding comes before Play and Step because the directions are drawn from the world's
        // generator. Stop and Clear put the effect back to idle and empty, so that Play sends a
        // new burst.
        world.random().Seed(seed);
        effect->Stop();
        effect->Clear();
        effect->spreadAngle = 45.0f;
        effect->burst = 8;
        effect->Play();
        driver.Step();
        return effect->particles();
    };
    const auto first = run(7);
    const auto again = run(7);
    const auto other = run(8);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].velocity, again[i].velocity);
    EXPECT_NE(first[0].velocity, other[0].velocity);
}
