#include <gtest/gtest.h>

#include "engine/audio/spatial_settings.h"

TEST(SpatialSettings, RollsOffBetweenTheMinimumAndMaximumDistance) {
    SpatialSettings logarithmic{.blend = 1, .minDistance = 2, .maxDistance = 40, .rolloff = Rolloff::Logarithmic};
    SpatialSettings linear{.blend = 1, .minDistance = 2, .maxDistance = 42, .rolloff = Rolloff::Linear};
    for (auto [distance, logGain, linearGain] : {std::tuple{0.f, 1.f, 1.f},
                                                 {2.f, 1.f, 1.f},
                                                 {4.f, 0.5f, 0.95f},
                                                 {22.f, 2 / 22.f, 0.5f},
                                                 {40.f, 0.05f, 0.05f},
                                                 {1000.f, 0.05f, 0.f}}) {
        EXPECT_NEAR(logarithmic.Attenuation(distance), logGain, 1e-5f) << distance;
        EXPECT_NEAR(linear.Attenuation(distance), linearGain, 1e-5f) << distance;
    }
}

TEST(SpatialSettings, PlacesSoundsInTheListenersOwnSpace) {
    SpatialSettings placed{.blend = 1, .minDistance = 1, .maxDistance = 100};
    // To the listener's right in the world; after it turns right, the same sound is ahead.
    Placement right = placed.Place({4, 0, 0}, {0, 0, 0}, NoRotation);
    EXPECT_NEAR(right.gain, 0.25f, 1e-5f);
    EXPECT_NEAR(right.direction.x, 1, 1e-5f);
    Placement ahead = placed.Place({4, 0, 0}, {0, 0, 0}, Euler(0, 90, 0));
    EXPECT_NEAR(ahead.direction.z, 1, 1e-5f);

    // Flat sounds ignore the world; half-placed ones are between.
    EXPECT_EQ(SpatialSettings{}.Place({4, 0, 0}, {}, NoRotation).gain, 1);
    SpatialSettings half = placed;
    half.blend = 0.5f;
    Placement between = half.Place({4, 0, 0}, {}, NoRotation);
    EXPECT_NEAR(between.gain, 0.625f, 1e-5f);
    EXPECT_GT(between.direction.x, 0.5f);
    EXPECT_GT(between.direction.z, 0.5f);

    // On top of the listener it is heard ahead, at full volume.
    Placement here = placed.Place({1, 2, 3}, {1, 2, 3}, NoRotation);
    EXPECT_EQ(here.gain, 1);
    EXPECT_EQ(here.direction, Axis::Forward);
}
