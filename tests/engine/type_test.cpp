/*
 * Checks the type descriptions that C++ classes get at run time, and the registry that stores them
 * under names. The small classes below form a chain with two side interfaces, so the first two
 * tests can read names, bases and kinship from the classes alone. The last test adds some of them
 * to the registry, then looks them up, lists them and creates objects; its checks depend on the
 * order of those calls.
 */
#include <gtest/gtest.h>

#include "engine/core/exceptions.h"
#include "engine/reflect/type_registry.h"

namespace Velmora::Time {

struct IClock {
    virtual ~IClock() = default;
};
struct ISaved {
    virtual ~ISaved() = default;
};
struct Service : Object {};
// The order of this base list matters: Bases() is compared with it index by index.
struct TimeManager : Service, IClock, ISaved {
    struct Settings {};
};
struct NightManager : TimeManager {};
struct Abstract : Object {
    virtual void Run() = 0;
};

}  // namespace Velmora::Time

using namespace Velmora::Time;

TEST(Type, NamesClassesWithDotsBetweenScopes) {
    EXPECT_EQ(TypeOf<TimeManager>().Name(), "Velmora.Time.TimeManager");
    EXPECT_EQ(TypeOf<TimeManager::Settings>().Name(), "Velmora.Time.TimeManager.Settings");
    EXPECT_EQ(TypeOf<TimeManager::Settings>().ShortName(), "Settings");
    EXPECT_EQ(TypeOf<Object>().Name(), "Object");
    EXPECT_EQ(&TypeOf<TimeManager>(), &Type::Of(typeid(TimeManager)));
}

TEST(Type, ReadsBasesAndInterfacesWithoutRegistration) {
    const Type& manager = TypeOf<TimeManager>();
    ASSERT_EQ(manager.Bases().size(), 3u);
    EXPECT_EQ(manager.Bases()[0], &TypeOf<Service>());
    EXPECT_EQ(manager.Bases()[1], &TypeOf<IClock>());
    EXPECT_EQ(manager.Bases()[2], &TypeOf<ISaved>());
    // Ancestors go depth first: Service, the first base of TimeManager, brings in Object before
    // IClock and ISaved follow.
    const Type& night = TypeOf<NightManager>();
    EXPECT_EQ(night.Ancestors(), (std::vector<const Type*>{&manager, &TypeOf<Service>(), &TypeOf<Object>(),
                                                           &TypeOf<IClock>(), &TypeOf<ISaved>()}));
    EXPECT_TRUE(night.IsA(TypeOf<IClock>()));
    EXPECT_TRUE(night.IsA(night));
    EXPECT_FALSE(manager.IsA(night));
    // The dynamic type of an object, reached through its base.
    NightManager object;
    EXPECT_EQ(&static_cast<Object&>(object).GetType(), &night);
}

TEST(TypeRegistry, FindsAndCreatesWhatWasAdded) {
    // NightManager goes in ahead of its own base and a second time below; All() must list it once
    // and still before TimeManager.
    TypeRegistry::Add<NightManager>();
    TypeRegistry::Add<TimeManager>("Game.Clockwork");
    TypeRegistry::Add<Abstract>();
    TypeRegistry::Add<NightManager>();

    EXPECT_EQ(TypeRegistry::Find("Velmora.Time.NightManager"), &TypeOf<NightManager>());
    EXPECT_EQ(TypeRegistry::Find("Game.Clockwork"), &TypeOf<TimeManager>());
    EXPECT_EQ(TypeRegistry::NameOf(TypeOf<TimeManager>()), "Game.Clockwork");
    EXPECT_EQ(TypeRegistry::Find("NightManager"), nullptr);
    EXPECT_EQ(std::ranges::count(TypeRegistry::All(), &TypeOf<NightManager>()), 1);
    EXPECT_LT(std::ranges::find(TypeRegistry::All(), &TypeOf<NightManager>()),
              std::ranges::find(TypeRegistry::All(), &TypeOf<TimeManager>()));

    std::unique_ptr<Object> made = TypeOf<NightManager>().Create();
    EXPECT_NE(dynamic_cast<NightManager*>(made.get()), nullptr);
    EXPECT_FALSE(TypeOf<Abstract>().CanCreate());
    EXPECT_THROW(TypeOf<Abstract>().Create(), InvalidOperationException);
    // Service could be constructed, unlike Abstract, but it was not added above, and Create()
    // throws for it as well.
    EXPECT_THROW(TypeOf<Service>().Create(), InvalidOperationException);
    EXPECT_THROW(TypeRegistry::Add<Service>("Game.Clockwork"), DuplicateKeyException)
        << "a stored name names one class";
}
