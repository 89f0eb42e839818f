/*
 * Defines small services that need one another through pointers, interfaces and a vector, then
 * checks how the container binds, makes, shares and injects them. A type names its needs in
 * Inject, and the container fills those fields when it makes the object or is asked to inject an
 * existing one. The tests work on the engine's own container, so each binds what it needs before
 * resolving, and services with hooks are called as Step runs frames. The global `made` counts
 * constructions, to show when and how often a service is built.
 */
#include <gmock/gmock.h>

#include "engine/core/exceptions.h"
#include "engine/inject/injector.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

using testing::HasSubstr;

namespace Velmora {

struct IWallet {
    virtual ~IWallet() = default;
};
struct IAdapter {
    virtual ~IAdapter() = default;
};
// Inherits IAdapter, so a service bound under its interfaces is found as a plain adapter too.
struct IAnalyticsAdapter : IAdapter {};

// Raised by the constructors of Wallet and Lazy and by nothing else.
int made = 0;

struct Wallet : Object, IWallet {
    Wallet() { made++; }
};

// Bank and Shop point at each other, so one must be declared before it is defined.
struct Shop;
/// Needs the shop, which needs it back.
struct Bank : Object {
    Shop* shop = nullptr;
    void Inject(Injector& inject) override { inject(shop); }
};
struct Shop : Object {
    Bank* bank = nullptr;
    IWallet* wallet = nullptr;
    void Inject(Injector& inject) override { inject(bank, wallet); }
};

struct TikTokAdapter : Object, IAnalyticsAdapter {};
struct MetricaAdapter : Object, IAnalyticsAdapter {};
struct Reporter : Object, IAdapter {};
struct Analytics : Object {
    // Receives each service bound under this interface, in binding order.
    std::vector<IAnalyticsAdapter*> adapters;
    Container* container = nullptr;
    void Inject(Injector& inject) override { inject(adapters, container); }
};

/// Is made when the container starts, and ticked each frame before the components' frame.
struct Clock : Object, IInitializable, ITickable {
    std::vector<std::string>* journal = nullptr;
    int ticks = 0;
    bool initialized = false;
    void Initialize() override { initialized = true; }
    void Tick() override { ticks++; }
};

struct Lazy : Object {
    Lazy() { made++; }
};

struct BackButton : Component {
    IWallet* wallet = nullptr;
    void Inject(Injector& inject) override { inject(wallet); }
};

struct Needy : Object {
    IWallet* wallet = nullptr;
    void Inject(Injector& inject) override { inject(wallet); }
};

struct Fare : Component {
    Wallet* wallet = nullptr;
    IAdapter* adapter = nullptr;
    void Inject(Injector& inject) override {
        inject(wallet);
        // Stays null when nothing provides an adapter, where a plain request would throw.
        inject.Optional(adapter);
    }
};

}  // namespace Velmora

using namespace Velmora;

class ContainerTest : public EngineTest {
protected:
    // The counter is global and would otherwise carry over from the test before.
    void SetUp() override { made = 0; }
    Container& services = Engine::Services();
};

TEST_F(ContainerTest, BindingFormsDecideUnderWhichTypesAServiceIsFound) {
    services.Bind<Wallet>();
    services.Bind<TikTokAdapter>(As::Interfaces);
    services.Bind<Reporter>(As::Self);
    services.BindTo<IAdapter, MetricaAdapter>();

    EXPECT_EQ(&services.Resolve<Wallet>(), &services.Resolve<IWallet>()) << "one shared instance";
    EXPECT_TRUE(services.HasBinding<IAnalyticsAdapter>());
    EXPECT_FALSE(services.HasBinding<TikTokAdapter>());
    EXPECT_TRUE(services.HasBinding<Reporter>());
    EXPECT_FALSE(services.HasBinding<Object>()) << "the root class is no contract";
    // One adapter counts through the IAdapter its interface inherits, the other through BindTo.
    // Reporter is bound as itself alone, so it is left out.
    EXPECT_EQ(services.ResolveAll<IAdapter>().size(), 2u);
    // BindTo registers the interface and not the class behind it.
    EXPECT_FALSE(services.HasBinding<MetricaAdapter>());
    // TryResolve answers null for an unbound type, where Resolve throws.
    EXPECT_EQ(services.TryResolve<Lazy>(), nullptr);
}

TEST_F(ContainerTest, ServicesAreMadeOnFirstRequestOnlyUnlessEagerOrHooked) {
    services.Bind<Lazy>();
    services.Bind<Wallet>().Eager();
    services.Bind<Clock>();
    services.Start();
    // Clock is made at the start as well, for its hooks, but does not count itself.
    EXPECT_EQ(made, 1) << "only the eager wallet";
    Clock& clock = services.Resolve<Clock>();
    EXPECT_TRUE(clock.initialized);
    services.Resolve<Lazy>();
    services.Resolve<Lazy>();
    // The wallet and one Lazy: the second request got the same object.
    EXPECT_EQ(made, 2);

    Step(3);
    EXPECT_EQ(clock.ticks, 3);
}

TEST_F(ContainerTest, TransientBindingsMakeOneForEveryRequest) {
    services.Bind<Lazy>().Transient();
    EXPECT_NE(&services.Resolve<Lazy>(), &services.Resolve<Lazy>());
    EXPECT_EQ(made, 2);
}

TEST_F(ContainerTest, ServicesMayReferToEachOther) {
    services.Bind<Bank>();
    services.Bind<Shop>();
    services.Bind<Wallet>();
    // Making the bank makes the shop, which asks for the bank while that is still being filled in.
    // It must get that same object, or the two would make each other without end.
    Bank& bank = services.Resolve<Bank>();
    ASSERT_NE(bank.shop, nullptr);
    EXPECT_EQ(bank.shop->bank, &bank);
    EXPECT_EQ(bank.shop->wallet, &services.Resolve<IWallet>());
}

TEST_F(ContainerTest, ResolveAllKeepsBindingOrderAndFindsTheContainerItself) {
    services.Bind<TikTokAdapter>();
    services.Bind<Reporter>();
    services.Bind<MetricaAdapter>();
    services.Bind<Analytics>();
    Analytics& analytics = services.Resolve<Analytics>();
    // Reporter is bound between the two but is no analytics adapter, so it is passed over.
    ASSERT_EQ(analytics.adapters.size(), 2u);
    EXPECT_EQ(analytics.adapters[0], &services.Resolve<TikTokAdapter>());
    EXPECT_EQ(analytics.adapters[1], &services.Resolve<MetricaAdapter>());
    EXPECT_EQ(analytics.container, &services);
    // A request for one service is refused when several fit, rather than picking the first.
    EXPECT_THROW(services.Resolve<IAdapter>(), InvalidOperationException) << "three are bound as an adapter";
}

TEST_F(ContainerTest, TypesNamedAtRunTimeAreBoundAndResolved) {
    // Find knows a type by name once it has been added here.
    TypeRegistry::Add<Wallet>();
    const Type* wallet = TypeRegistry::Find("Velmora.Wallet");
    ASSERT_NE(wallet, nullptr);
    services.Bind(*wallet);
    // Binding by run-time type registers the interfaces too, as Bind<Wallet>() does, and both lead
    // to one object.
    EXPECT_EQ(&services.Resolve(*wallet), &services.Resolve(TypeOf<IWallet>()));
    // An interface cannot be constructed, so there is nothing to bind.
    EXPECT_THROW(services.Bind(TypeOf<IWallet>()), ArgumentException);
}

TEST_F(ContainerTest, AnUnboundTypeIsNamedInTheError) {
    try {
        services.Resolve<IWallet>();
        // Without this the test would pass when nothing is thrown.
        FAIL();
    } catch (const KeyNotFoundException& error) {
        EXPECT_THAT(error.what(), HasSubstr("Velmora.IWallet"));
    }
    Needy needy;
    try {
        services.Inject(needy);
        FAIL();
    } catch (const KeyNotFoundException& error) {
        // The message names both the object being injected and the type it lacks.
        EXPECT_THAT(error.what(), HasSubstr("Velmora.Needy"));
        EXPECT_THAT(error.what(), HasSubstr("Velmora.IWallet"));
    }
}

TEST_F(ContainerTest, ServicesBoundAfterTheStartAreMadeAndCalledToo) {
    services.Start();
    services.Bind<Clock>();
    // No second Start is needed: the clock is made and initialized in time to be ticked in both
    // frames.
    Step(2);
    Clock& clock = services.Resolve<Clock>();
    EXPECT_TRUE(clock.initialized);
    EXPECT_EQ(clock.ticks, 2);
}

TEST_F(ContainerTest, ExistingObjectsAreBoundWithoutInjection) {
    auto wallet = std::make_shared<Wallet>();
    services.BindInstance(wallet);
    Needy needy;
    services.Inject(needy);
    EXPECT_EQ(needy.wallet, wallet.get());
    Shop shop;
    // Bound by reference, the shop stays on the test's stack. Its empty bank shows that the
    // container did not fill it in; no Bank is bound, so trying would have thrown.
    services.BindExisting(shop, As::Self);
    EXPECT_EQ(shop.bank, nullptr);
    EXPECT_EQ(&services.Resolve<Shop>(), &shop);
}

TEST_F(ContainerTest, AComponentServiceGoesOnANewObjectThatSurvivesSceneLoads) {
    Scenes::Register("Level", [](Scene& scene) { scene.Add("Road"); });
    SceneObject& installer = Scenes::NewObject("Installer");
    // The button's object becomes a child of this one and stays through the load along with it.
    installer.KeepAcrossScenes();
    services.Bind<Wallet>();
    services.Bind<BackButton>().OnNewObject("BackButton", installer);
    BackButton& button = services.Resolve<BackButton>();
    EXPECT_EQ(button.Owner().Name(), "BackButton");
    EXPECT_EQ(button.Owner().Parent().Get(), &installer);
    EXPECT_EQ(button.wallet, &services.Resolve<IWallet>());
    EXPECT_TRUE(button.IsLive());
    Scenes::Load("Level");
    Step(2);
    EXPECT_EQ(&services.Resolve<BackButton>(), &button);

    services.Bind<Fare>();
    // The wallet it needs is bound, so what is missing is the object: this binding has no
    // OnNewObject.
    EXPECT_THROW(services.Resolve<Fare>(), InvalidOperationException) << "a component needs an object to live on";
}

TEST_F(ContainerTest, ComponentsAreInjectedWithExtrasAheadOfTheBindings) {
    services.Bind<Wallet>();
    const Template fare("Fare", [](SceneObject& root) { root.Add<Fare>(); });
    Wallet own;
    Reporter reporter;
    // Extras are matched by type: `own` wins over the bound wallet, and `reporter` fills the
    // adapter, for which there is no binding at all.
    SceneObject& placed = Instantiate(fare, {.extras = {&own, &reporter}});
    EXPECT_EQ(placed.Get<Fare>()->wallet, &own);
    EXPECT_EQ(placed.Get<Fare>()->adapter, &reporter);
    // The extras belonged to that one call, so this copy gets the shared wallet.
    SceneObject& plain = Instantiate(fare);
    EXPECT_EQ(plain.Get<Fare>()->wallet, &services.Resolve<Wallet>());
    EXPECT_EQ(plain.Get<Fare>()->adapter, nullptr) << "an optional field stays empty";
}
