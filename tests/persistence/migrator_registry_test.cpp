/*
 * Checks that the registry finds the registered migrators, lets the container inject them and
 * files their steps under the record type each one names. The sample migrators cover a two-step
 * migration, a one-step migration, a second migrator for a type already taken and one whose type
 * lookup throws. The test then runs the listed steps by hand, feeding each result into the next,
 * and looks in the log for the two that were left out.
 */
#include "persistence/save/migrator_registry.h"

#include <gmock/gmock.h>

#include "common/factory/object_creator.h"
#include "engine/inject/container.h"
#include "engine/inject/injector.h"
#include "engine/json/json_value.h"
#include "engine/reflect/type_registry.h"
#include "support/log_capture.h"

using Velmora::Factory::ObjectCreator;
using Velmora::SaveProgress::IMigrator;
using Velmora::SaveProgress::MigrationStep;
using Velmora::SaveProgress::MigratorRegistry;

namespace MigratorTest {

struct Garage : Object {};
struct Lap : Object {};
struct Unmigrated : Object {};

/// Something the container owns, to show that migrators get their services.
struct Renamer : Object {
    std::string To = "Cars";
};

class GarageMigrator : public Object, public IMigrator {
public:
    GarageMigrator() { made++; }
    // The container's Renamer arrives here, after construction; until then the pointer is null and
    // the first step cannot run.
    void Inject(Injector& inject) override { inject(_renamer); }
    const Type& DataType() const override { return TypeOf<Garage>(); }
    std::vector<MigrationStep> Steps() override {
        // The step captures its migrator and reads the new member name only when it runs, so the
        // migrator must live as long as the step list.
        return {[this](JsonValue json) {
                    json[_renamer->To] = json["Slots"];
                    json.erase("Slots");
                    return json;
                },
                [](JsonValue json) {
                    json["Doors"] = 2;
                    return json;
                }};
    }
    // Static, so the count covers all instances and can be read without having one.
    static inline int made = 0;

private:
    Renamer* _renamer = nullptr;
};

/// A second migrator for the same record is a mistake: the first one registered keeps the record.
class GarageMigratorAgain : public Object, public IMigrator {
public:
    const Type& DataType() const override { return TypeOf<Garage>(); }
    std::vector<MigrationStep> Steps() override {
        // If this step ever ran on a Garage, the record would be lost, so a wrong choice between
        // the two migrators shows in the result.
        return {[](JsonValue) { return JsonValue(); }};
    }
};

/// Stands for a migrator whose record class was never registered.
class LostMigrator : public Object, public IMigrator {
public:
    const Type& DataType() const override { throw KeyNotFoundException("no record class Lost"); }
    std::vector<MigrationStep> Steps() override { return {}; }
};

class LapMigrator : public Object, public IMigrator {
public:
    const Type& DataType() const override { return TypeOf<Lap>(); }
    std::vector<MigrationStep> Steps() override {
        return {[](JsonValue json) {
            // Whole-number division: 4000 becomes 4, and "Millis" stays in the record.
            json["Seconds"] = json["Millis"].get<int>() / 1000;
            return json;
        }};
    }
};

}  // namespace MigratorTest

namespace {

using namespace MigratorTest;

TEST(MigratorRegistry, MakesEveryRegisteredMigratorOnceWithItsServicesAndListsItsSteps) {
    // The order matters: GarageMigrator has to be added before GarageMigratorAgain to be the one
    // that keeps Garage.
    TypeRegistry::Add<Renamer>("MigratorTest.Renamer");
    TypeRegistry::Add<GarageMigrator>("MigratorTest.GarageMigrator");
    TypeRegistry::Add<GarageMigratorAgain>("MigratorTest.GarageMigratorAgain");
    TypeRegistry::Add<LostMigrator>("MigratorTest.LostMigrator");
    TypeRegistry::Add<LapMigrator>("MigratorTest.LapMigrator");
    LogCapture log;
    Container container;
    container.Bind<ObjectCreator>();
    container.Bind<Renamer>();
    container.Bind<MigratorRegistry>();
    auto& registry = container.Resolve<MigratorRegistry>();

    const auto& methods = registry.Methods();
    // A second call returns the same map, and the count below shows that it made no migrator
    // again.
    EXPECT_EQ(&registry.Methods(), &methods);
    EXPECT_EQ(GarageMigrator::made, 1);
    EXPECT_FALSE(methods.contains(&TypeOf<Unmigrated>()));
    ASSERT_EQ(methods.at(&TypeOf<Garage>()).size(), 2u);
    ASSERT_EQ(methods.at(&TypeOf<Lap>()).size(), 1u);

    JsonValue garage = JsonValue::parse(R"({"Slots":[1]})");
    // {"Slots":[1]} becomes {"Cars":[1]} after the first step and gains "Doors":2 in the second.
    for (const MigrationStep& step : methods.at(&TypeOf<Garage>())) garage = step(std::move(garage));
    EXPECT_EQ(garage, JsonValue::parse(R"({"Cars":[1],"Doors":2})"));
    EXPECT_EQ(methods.at(&TypeOf<Lap>())[0](JsonValue::parse(R"({"Millis":4000})")),
              JsonValue::parse(R"({"Millis":4000,"Seconds":4})"));

    EXPECT_TRUE(
        log.Contains("[SaveProgress] Migrator MigratorTest.GarageMigratorAgain is left out: "
                     "MigratorTest.Garage has its migrations already."));
    EXPECT_TRUE(log.Contains("[SaveProgress] Migrator MigratorTest.LostMigrator is left out: no record class Lost"));
}

}  // namespace
