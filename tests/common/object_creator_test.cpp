/*
 * Runs object creation, injection, template copies, destruction and per-class singletons against a
 * live engine. The fixture binds its services while its members are being initialised, so a test
 * body starts with a ready creator and with the one Wallet that injected pointers are compared
 * with. Objects die at a frame's end or with their scene, so the tests step the engine or load
 * another scene before they look again. They look through a Ref, which turns false once its object
 * is gone.
 */
#include "common/factory/object_creator.h"

#include <gmock/gmock.h>

#include "common/factory/singleton.h"
#include "engine/inject/injector.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

using namespace Velmora::Factory;

namespace {

struct Wallet : Object {
    int cash = 0;
};

/// Something made with its services filled.
struct Fare : Object {
    void Inject(Injector& inject) override { inject(wallet); }
    Wallet* wallet = nullptr;
};

// The wallet is required, the fare optional: Fare is registered as a type but not bound as a
// service, and a Passenger is also made where no Fare is handed over.
struct Passenger : Component {
    void Inject(Injector& inject) override {
        inject(wallet);
        inject.Optional(fare);
    }
    Wallet* wallet = nullptr;
    Fare* fare = nullptr;
};

// One class for each test: once an engine has quit, a singleton class answers none for the rest of the process.
struct TimerManager : Singleton<TimerManager> {};
struct CityTimers : Singleton<CityTimers> {};
struct LevelManager : Singleton<LevelManager> {
    // Ties the instance to the scene that holds it, where CityTimers keeps the inherited answer
    // and lives on.
    bool DontDestroy() const override { return false; }
};
struct RatePrompt : Singleton<RatePrompt> {};

class ObjectCreatorTest : public EngineTest {
protected:
    // Static because it runs from the initialiser of `creator`, before the fixture's own members
    // exist.
    static Container& Bound() {
        Container& services = Engine::Services();
        services.Bind<Wallet>();
        services.Bind<ObjectCreator>();
        TypeRegistry::Add<Fare>();
        return services;
    }

    /// Loads a scene that holds what `build` makes, and waits until it has entered.
    void LoadScene(const std::string& name, std::function<void(Scene&)> build) {
        // The name must be registered before it can be loaded; the load then finishes over the
        // frames that StepUntil runs.
        Scenes::Register(name, std::move(build));
        auto load = Scenes::Load(name);
        ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
    }

    // Must stay above `wallet`: members initialise in this order, and Bound() makes the binding
    // that the next line resolves.
    IObjectCreator& creator = Bound().Resolve<IObjectCreator>();
    Wallet& wallet = Engine::Services().Resolve<Wallet>();
    // The component sits on a child, not on the root, so finding it in a copy means searching
    // below the root.
    Template passenger{"Passenger", [](SceneObject& root) { root.AddChild("Body").Add<Passenger>(); }};
};

}  // namespace

TEST_F(ObjectCreatorTest, CreatesAndInjectsPlainObjects) {
    EXPECT_EQ(creator.CreateInjectedInstance<Fare>()->wallet, &wallet);
    auto byType = creator.CreateInjectedInstance(TypeOf<Fare>());
    // The class is known only at run time here, so the result comes back as a base. Casting to a
    // reference throws on a wrong class instead of giving null.
    EXPECT_EQ(dynamic_cast<Fare&>(*byType).wallet, &wallet);

    // Made without the creator, so its wallet is null until InjectInstance fills it.
    Fare late;
    creator.InjectInstance(late);
    EXPECT_EQ(late.wallet, &wallet);
}

TEST_F(ObjectCreatorTest, InstantiatesTemplatesUnderAParentWithExtrasAndPositions) {
    SceneObject& street = Scenes::NewObject("Street");
    Fare fare;
    Passenger& made = creator.Instantiate<Passenger>(passenger, street, {&fare});
    // The owner is "Body", its parent the copied root, and the root's parent the street.
    EXPECT_EQ(made.Owner().Parent()->Parent().Get(), &street);
    EXPECT_EQ(made.wallet, &wallet);
    EXPECT_EQ(made.fare, &fare);

    SceneObject& placed = creator.Instantiate(passenger, street, Vec3(3, 0, 4));
    EXPECT_EQ(placed.Position(), Vec3(3, 0, 4));
    EXPECT_EQ(placed.Rotation(), NoRotation);
    // The template holds no TimerManager, so there is no component to return.
    EXPECT_THROW(creator.Instantiate<TimerManager>(passenger, street), NullReferenceException);
}

TEST_F(ObjectCreatorTest, PersistentCopiesOutliveTheirScene) {
    LoadScene("Street", [](Scene&) {});
    SceneObject& kept = creator.InstantiatePersistent(passenger, nullptr);
    SceneObject& lost = creator.Instantiate(passenger, nullptr);
    // The second load destroys `lost`, and the plain reference then dangles; only the Refs may be
    // asked afterwards.
    Ref<SceneObject> keptRef = kept, lostRef = lost;
    LoadScene("Garage", [](Scene&) {});
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(lostRef);
}

TEST_F(ObjectCreatorTest, InjectsAnObjectThatExistsWithEverythingBelowIt) {
    SceneObject& bus = Scenes::NewObject("Bus");
    Passenger& seated = bus.AddChild("Seat").Add<Passenger>();
    // Cleared so that the check below can only pass if InjectSceneObject, called on the parent,
    // reaches the child's component.
    seated.wallet = nullptr;
    creator.InjectSceneObject(bus);
    EXPECT_EQ(seated.wallet, &wallet);
}

TEST_F(ObjectCreatorTest, DestroysOnlyWhatIsThere) {
    SceneObject& cone = Scenes::NewObject("Cone");
    Ref<Object> link = cone;
    ObjectCreator::Destroy(link);
    Step();
    EXPECT_FALSE(link);
    // A Ref whose object has gone and a plain null are both accepted without an exception.
    ObjectCreator::Destroy(link);
    ObjectCreator::Destroy(nullptr);
}

TEST_F(ObjectCreatorTest, SingletonIsMadeOnceOnANewObjectNamedAfterItsClass) {
    const int before = SceneObject::LiveCount();
    Ref<TimerManager> first = TimerManager::Instance();
    EXPECT_EQ(TimerManager::Instance(), first);
    // Two calls of Instance() add one object between them.
    EXPECT_EQ(SceneObject::LiveCount(), before + 1);
    EXPECT_EQ(first->Owner().Name(), TypeOf<TimerManager>().Name());

    // The component goes with its owner at the frame's end, and the next Instance() then makes
    // another.
    first->Owner().Destroy();
    Step();
    Ref<TimerManager> second = TimerManager::Instance();
    EXPECT_TRUE(second);
    EXPECT_NE(second, first);
}

TEST_F(ObjectCreatorTest, SingletonFindsTheOneInTheSceneAndLaterCopiesRemoveThemselves) {
    LoadScene("City", [](Scene& scene) { scene.Add("Timers").Add<CityTimers>(); });
    Ref<CityTimers> found = Scenes::FindComponent<CityTimers>();
    EXPECT_EQ(CityTimers::Instance(), found);

    LoadScene("Harbour", [](Scene& scene) { scene.Add("More timers").Add<CityTimers>(); });
    // The first one outlived its scene, so it still answers although Harbour brought a copy.
    EXPECT_EQ(CityTimers::Instance(), found);
    Step();  // the copy's object goes at the frame's end
    EXPECT_EQ(Scenes::FindComponents<CityTimers>().size(), 1u);
}

TEST_F(ObjectCreatorTest, ASingletonThatDoesNotSurviveGoesWithItsScene) {
    LoadScene("Turn left", [](Scene& scene) { scene.Add("Level").Add<LevelManager>(); });
    Ref<LevelManager> level = LevelManager::Instance();
    LoadScene("Menu", [](Scene&) {});
    EXPECT_FALSE(level);
    // With the scene's instance gone, asking again makes a different one.
    EXPECT_NE(LevelManager::Instance(), level);
}

TEST_F(ObjectCreatorTest, SingletonAnswersNoneOnceTheApplicationQuits) {
    Ref<RatePrompt> prompt = RatePrompt::Instance();
    engine.Quit();
    // Quitting does not itself destroy the object; it is Instance() that stops answering.
    EXPECT_TRUE(prompt);
    EXPECT_FALSE(RatePrompt::Instance());
}
