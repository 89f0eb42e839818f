/*
 * Checks how a Ref behaves while its target lives and after it is destroyed, across conversions to
 * base classes and interfaces, and how Objects get their ids. The tests own their targets through
 * unique_ptr, so a reset makes every link stale at a known point.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/exceptions.h"
#include "engine/core/ref.h"

namespace Velmora {

struct Wheel : Object {
    int spokes = 5;
};

}  // namespace Velmora

struct IRollable {
    virtual ~IRollable() = default;
};

struct Ball : Object, IRollable {};

TEST(Ref, TestsFalseAndThrowsNamingTheTypeOnceItsTargetIsGone) {
    auto wheel = std::make_unique<Velmora::Wheel>();
    Ref<Velmora::Wheel> ref = *wheel;
    Ref<Object> base = ref;
    // Read before the reset, since the stale link must still report this id.
    const int id = wheel->GetInstanceID();
    EXPECT_EQ(ref->spokes, 5);
    wheel.reset();

    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(ref.Id(), id);
    EXPECT_TRUE(ref == nullptr);
    try {
        (void)ref->spokes;
        FAIL() << "a stale link was followed";
    } catch (const NullReferenceException& error) {
        // The message names the type with a dot between namespace and class, not with the C++
        // colons.
        EXPECT_NE(std::string(error.what()).find("Velmora.Wheel"), std::string::npos) << error.what();
    }
    EXPECT_THROW(*Ref<Velmora::Wheel>(), NullReferenceException);
}

TEST(Ref, ReachesInterfacesAndComparesByTarget) {
    auto ball = std::make_unique<Ball>();
    // IRollable does not derive from Object, so the link must notice the target's end through an
    // interface pointer alone.
    Ref<IRollable> rollable = static_cast<IRollable*>(ball.get());
    EXPECT_TRUE(rollable);
    EXPECT_EQ(rollable.As<Ball>().Get(), ball.get());
    // Casting to a type the target does not have gives an empty link and does not throw.
    EXPECT_FALSE(Ref<Object>(*ball).As<Velmora::Wheel>());
    EXPECT_TRUE(Ref<Ball>(*ball) == Ref<Ball>(ball.get()));
    EXPECT_FALSE(Ref<Ball>(*ball) == Ref<Ball>());
    ball.reset();
    EXPECT_FALSE(rollable);
    EXPECT_THROW(*rollable, NullReferenceException);
}

TEST(Object, IdsAreNeverReusedAndCopiesGetTheirOwn) {
    Velmora::Wheel first;
    const Velmora::Wheel copy = first;  // NOLINT(performance-unnecessary-copy-initialization): the copy is the point
    int previous = 0;
    {
        Velmora::Wheel gone;
        previous = gone.GetInstanceID();
    }
    Velmora::Wheel later;
    EXPECT_NE(copy.GetInstanceID(), first.GetInstanceID());
    EXPECT_GT(later.GetInstanceID(), previous);
}
