/*
 * Plays particle systems on the engine's stepped clock and checks how many particles live, where
 * they are and when a run counts as over. Two tests switch off the automatic start, so that Play
 * begins the run once the settings are in place; the last relies on that start.
 */
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, BurstsLiveTheirLifetimeAndStayWithinTheCap) {
    SceneObject& object = Scenes::NewObject("Burst");
    auto& burst = object.Add<ParticleSystem>();
    burst.playOnEnable = false;
    burst.duration = 0.3f;
    burst.maxParticles = 25;
    burst.lifetime = {0.5f, 0.5f};
    // Fifteen more than the cap, so only 25 come out.
    burst.burst = 40;
    burst.Play();
    EXPECT_EQ(burst.Particles().size(), 25u);
    EXPECT_TRUE(burst.IsAlive());
    // Past the duration of 0.3 but short of the lifetime of 0.5, so none has died yet; the next
    // step brings the time to 0.6.
    StepSeconds(0.4f);
    EXPECT_EQ(burst.Particles().size(), 25u);
    StepSeconds(0.2f);
    EXPECT_TRUE(burst.Particles().empty());
    EXPECT_FALSE(burst.IsAlive()) << "a one-off run ends after its duration once its particles are gone";
}

TEST_F(ParticleSystemTest, GameCodeCanSteerParticles) {
    SceneObject& object = Scenes::NewObject("Coins");
    auto& coins = object.Add<ParticleSystem>();
    coins.playOnEnable = false;
    coins.gravity = Vec3(0);
    coins.drag = 0;
    coins.lifetime = {5, 5};
    coins.burst = 4;
    coins.Play();
    // Pull every particle to a target and stop it there, as the coin burst flies into the car.
    const Vec3 target{3, 1, 2};
    // Particles() hands out the live particles, so writing here steers them. With no gravity, drag
    // or velocity they must stay exactly on the target.
    for (Particle& particle : coins.Particles()) {
        particle.position = target;
        particle.velocity = Vec3(0);
    }
    Step(3);
    ASSERT_EQ(coins.Particles().size(), 4u);
    for (const Particle& particle : coins.Particles()) EXPECT_EQ(particle.position, target);
    EXPECT_TRUE(coins.WorldBounds().Contains(target));

    // Ends the run at once, though the particles had most of their five seconds left.
    coins.Stop(true);
    EXPECT_FALSE(coins.IsAlive());
}

TEST_F(ParticleSystemTest, RateEmitsOverTimeAndGravityPulls) {
    SceneObject& object = Scenes::NewObject("Fountain");
    object.SetPosition({0, 5, 0});
    auto& fountain = object.Add<ParticleSystem>();
    fountain.burst = 0;
    fountain.rate = 30;
    fountain.duration = 10;
    // Without a starting speed only gravity can carry a particle below its source at height 5.
    fountain.speed = {0, 0};
    fountain.lifetime = {10, 10};
    // Set up after it was added: it starts in its first frame, with these settings.
    StepSeconds(1);
    EXPECT_TRUE(fountain.IsPlaying());
    // Thirty a second for one second, none dying within it; one either way allows for frame
    // timing.
    EXPECT_NEAR(double(fountain.Particles().size()), 30, 1);
    for (const Particle& particle : fountain.Particles()) EXPECT_LT(particle.position.y, 5.f);
}
