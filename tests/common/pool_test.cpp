/*
 * Checks a pool that hands back released objects before it makes new ones, and a MultiPool that
 * keeps one such pool per key. The pools pass raw pointers around while Factory owns the integers,
 * so Factory has to outlive their use, and the size of `made` tells how often a pool really had to
 * make something.
 */
#include "common/utility/pool.h"

#include <gmock/gmock.h>

#include "common/utility/multi_pool.h"
#include "engine/core/exceptions.h"

using namespace Velmora::Utility::Pooling;
using testing::ElementsAre;

namespace {

/// Hands out numbered objects, counting how many it made.
struct Factory {
    std::vector<std::unique_ptr<int>> made;

    std::function<int*()> Make(int first = 1) {
        // Numbers run on from `first`: Make(200) on an unused Factory gives 200, then 201. The
        // unique pointers keep handed-out addresses valid when the vector grows.
        return [this, first] { return made.emplace_back(std::make_unique<int>(first + int(made.size()))).get(); };
    }
};

}  // namespace

TEST(Pool, MakesOnlyWhenNothingIsFreeAndHandsOutTheFirstGivenBack) {
    Factory factory;
    Pool<int*> pool(factory.Make());
    int* a = pool.Get();
    int* b = pool.Get();
    int* c = pool.Get();
    EXPECT_EQ(factory.made.size(), 3u);
    EXPECT_EQ(pool.OccupiedCount(), 3);
    EXPECT_EQ(pool.FreeCount(), 0);

    pool.Release(c);
    pool.Release(a);
    EXPECT_THAT(pool.Free(), ElementsAre(c, a));
    EXPECT_THAT(pool.Occupied(), ElementsAre(b));
    // Free objects leave in the order they came back: c was released first, so it goes out before
    // a.
    EXPECT_EQ(pool.Get(), c);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(factory.made.size(), 3u);
}

TEST(Pool, IgnoresWhatItDidNotHandOutOrGotBackAlready) {
    Factory factory;
    Pool<int*> pool(factory.Make());
    int* a = pool.Get();
    int stranger = 0;
    pool.Release(&stranger);
    pool.Release(a);
    // Were the second release counted, the same object could be handed to two users.
    pool.Release(a);
    EXPECT_EQ(pool.FreeCount(), 1);
    EXPECT_EQ(pool.OccupiedCount(), 0);
}

TEST(Pool, AFailingFactoryLeavesItAsItWas) {
    Pool<int*> pool([]() -> int* { throw InvalidOperationException("no more cars"); });
    EXPECT_THROW(pool.Get(), InvalidOperationException);
    // The exception passes through Get, and nothing is recorded as occupied.
    EXPECT_EQ(pool.OccupiedCount(), 0);
}

TEST(MultiPool, KeepsAPoolAndTheFirstFactoryPerKey) {
    Factory police, taxis;
    MultiPool<std::string, int*> pools;
    pools.RegisterFactory("PoliceCar", police.Make(100));
    // Ignored, as the key has a factory already: the car below is 100, not 200.
    pools.RegisterFactory("PoliceCar", taxis.Make(200));
    pools.RegisterFactory("Taxi", taxis.Make(200));
    EXPECT_TRUE(pools.HasFactory("PoliceCar"));
    EXPECT_FALSE(pools.HasFactory("Bus"));

    int* car = pools.Get("PoliceCar");
    EXPECT_EQ(*car, 100);
    // Still the first number of `taxis`, because its ignored registration never ran.
    EXPECT_EQ(*pools.Get("Taxi"), 200);
    pools.Release("Taxi", car);  // never handed out under that key: ignored
    EXPECT_EQ(pools.Find("Taxi")->FreeCount(), 0);
    pools.Release("PoliceCar", car);
    EXPECT_EQ(pools.Get("PoliceCar"), car);
    EXPECT_EQ(police.made.size(), 1u);
}

TEST(MultiPool, RefusesKeysWithoutFactoryOrPool) {
    MultiPool<std::string, int*> pools;
    int car = 0;
    EXPECT_THROW(pools.Get("Bus"), KeyNotFoundException);
    pools.RegisterFactory("Bus", [&] { return &car; });
    // Registering makes no pool; the first Get does. A Release before that has nowhere to go,
    // throws, and leaves no pool behind.
    EXPECT_THROW(pools.Release("Bus", &car), KeyNotFoundException);
    EXPECT_EQ(pools.Find("Bus"), nullptr);
}
