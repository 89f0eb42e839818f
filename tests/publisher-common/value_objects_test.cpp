/*
 * Checks small objects whose answers depend on time, on a one-time action or on the build. Timers
 * and the states built on them read a clock supplied by the test, so time moves by assignment and
 * nothing sleeps. The disposal test counts how often the release step runs, after a failure and
 * from several threads. The last test covers the choice of a factory by platform and an instance
 * shared through its base type.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/exceptions.h"
#include "publisher-common/availability/temporary.h"
#include "publisher-common/availability/unavailable.h"
#include "publisher-common/availability/undefined.h"
#include "publisher-common/disposable.h"
#include "publisher-common/expiration/lifetime.h"
#include "publisher-common/expiration/never.h"
#include "publisher-common/factories/platform_factory.h"
#include "publisher-common/templates/instance_template.h"
#include "publisher-common/timer.h"

using namespace Corvane::Common;
using namespace std::chrono_literals;

namespace {

/// A wall clock that the test sets, so that moving the system clock can be shown without waiting.
struct SetClock {
    // Starts far enough from zero that moving the clock back an hour stays after the epoch.
    Timer::Clock::time_point now = Timer::Clock::time_point(1'000'000s);
    Timer::Now Read() {
        // The function reads now through this on each call, so changes show up in timers already
        // made. The SetClock must outlive them.
        return [this] { return now; };
    }
};

TEST(TimerTest, CountsDownOnTheWallClockAndFollowsItWhenItMoves) {
    SetClock clock;
    // A duration of zero or less has elapsed from the start.
    for (auto duration : {0s, -5s}) EXPECT_TRUE(Timer(duration, clock.Read()).IsElapsed());

    Timer timer(10s, clock.Read());
    EXPECT_TRUE(timer.IsWorking());
    clock.now += 10s;
    // Exactly 10 s is enough: the end point itself counts as elapsed.
    EXPECT_TRUE(timer.IsElapsed());
    timer.Reset();
    EXPECT_TRUE(timer.IsWorking());
    // The reset at 1,000,010 s moved the end to 1,000,020 s. Going back an hour gives 996,410 s,
    // which is still working, and two hours forward gives 1,003,610 s, which is past the end.
    clock.now -= 1h;  // someone set the clock back
    EXPECT_TRUE(timer.IsWorking());
    clock.now += 2h;
    EXPECT_TRUE(timer.IsElapsed());

    EXPECT_TRUE(Timer(1h).IsWorking());
}

TEST(TimedStatesTest, LifetimeExpiresAndTemporaryBecomesUndefinedOnce) {
    SetClock clock;
    Expiration::Lifetime lifetime(5s, clock.Read());
    Availability::Temporary temporary(5s, clock.Read());
    EXPECT_FALSE(lifetime.IsExpired());
    EXPECT_TRUE(temporary.IsAvailable());
    EXPECT_FALSE(temporary.IsUndefined());
    // Lands exactly on the end of both durations, the first moment at which they count as over.
    clock.now += 5s;
    EXPECT_TRUE(lifetime.IsExpired());
    EXPECT_FALSE(temporary.IsAvailable());
    EXPECT_TRUE(temporary.IsUndefined());

    EXPECT_TRUE(Expiration::Expired::Instance()->IsExpired());
    EXPECT_FALSE(Expiration::Never::Instance()->IsExpired());
    EXPECT_EQ(Expiration::Never::Instance(), Expiration::Never::Instance());
    using namespace Availability;
    // The tuples hold raw pointers, so they rely on Instance keeping its object alive. Unavailable
    // and Undefined both answer false to IsAvailable, and IsUndefined tells them apart.
    for (auto [state, undefined, available] :
         {std::tuple<const IAvailability*, bool, bool>{Available::Instance().get(), false, true},
          {Unavailable::Instance().get(), false, false},
          {Undefined::Instance().get(), true, false}}) {
        EXPECT_EQ(state->IsUndefined(), undefined);
        EXPECT_EQ(state->IsAvailable(), available);
    }
}

class Counted : public Disposable {
public:
    int disposals = 0;
    bool fail = false;

protected:
    void OnDispose() override {
        // Counted before the throw, so that a failed attempt shows up in the number too.
        ++disposals;
        if (fail) throw InvalidOperationException("release failed");
    }
};

TEST(DisposableTest, DisposesOnceEvenWhenTheFirstTryFails) {
    Counted failing;
    failing.fail = true;
    EXPECT_THROW(failing.Dispose(), InvalidOperationException);
    // The object counts as disposed although its release threw, so the second Dispose does nothing
    // and there is no retry.
    EXPECT_TRUE(failing.IsDisposed());
    failing.Dispose();
    EXPECT_EQ(failing.disposals, 1);

    Counted shared;
    std::vector<std::thread> threads;
    // Eight threads race to dispose one object. The counter is a plain int, which is enough as
    // long as a single thread gets to OnDispose; it is read after the joins.
    for (int each = 0; each < 8; ++each) threads.emplace_back([&] { shared.Dispose(); });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(shared.disposals, 1);

    Disposable::Empty()->Dispose();
    EXPECT_EQ(Disposable::Empty(), Disposable::Empty());
    EXPECT_EQ(static_cast<EmptyDisposable&>(*Disposable::Empty()).ToString(), "EmptyDisposable { }");
}

struct Base {
    virtual ~Base() = default;
    virtual int Kind() const { return 0; }
};
struct Derived : Base {
    int Kind() const override { return 1; }
};

TEST(FactoriesTest, ThePhoneBuildPicksTheAndroidFactory) {
    using namespace Factories;
    // Each factory returns its own name, so the created string tells which one was picked.
    const auto make = [](std::string name) {
        return std::make_shared<LambdaFactory<std::string>>([name] { return name; });
    };
    EXPECT_EQ(PlatformFactory<std::string>(make("android"), make("ios"), make("editor")).Create(), "android");
    // Checked at compile time: the expectation above holds for a build with exactly these flags.
    static_assert(Platform::IsAndroid && !Platform::IsIos && !Platform::IsEditor);

    Base& shared = Templates::InstanceTemplate<Derived, Base>::Instance();
    // The reference is of type Base, so a 1 proves that a Derived was created behind it.
    EXPECT_EQ(shared.Kind(), 1);
    EXPECT_EQ(&shared, (&Templates::InstanceTemplate<Derived, Base>::Instance()));
}

}  // namespace
