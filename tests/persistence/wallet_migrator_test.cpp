/*
 * Checks the step that brings a wallet save of the old flat form into the form with Current,
 * Earned and Spent. The first test calls the step directly on JSON pairs; the second takes it from
 * the registry a container resolves, so a step that works but is never registered fails too.
 */
#include "persistence/save/wallet_migrator.h"

#include <gmock/gmock.h>

#include "common/factory/object_creator.h"
#include "engine/inject/container.h"
#include "engine/json/json_value.h"
#include "engine/reflect/type_registry.h"
#include "persistence/save/register_merge_types.h"

using Velmora::Factory::ObjectCreator;
using Velmora::SaveProgress::MigratorRegistry;
using Velmora::SaveProgress::WalletMigrator;

namespace {

JsonValue J(std::string_view text) {
    return JsonValue::parse(text);
}

TEST(WalletMigrator, TurnsEachOldWalletIntoCurrentEarnedAndSpent) {
    struct Case {
        const char* before;
        const char* after;
    };
    // An old balance counts as all earned: cash 8 gives Current 8, Earned 8 and an empty Spent. An
    // empty wallet gets three empty parts, while a missing Wallets, or one that is an array,
    // leaves the save as it was.
    const Case cases[] = {
        {R"({"Wallets":{"meta":{"cash":8,"gems":2}}})",
         R"({"Wallets":{"meta":{"Current":{"cash":8,"gems":2},"Earned":{"cash":8,"gems":2},"Spent":{}}}})"},
        // Wallets in the new form stay as they are; anything but an object is dropped.
        {R"({"Wallets":{"meta":{"Current":{"cash":8},"Earned":{"cash":15},"Spent":{"cash":7}},"old":{},"bad":3},
            "Other":1})",
         R"({"Wallets":{"meta":{"Current":{"cash":8},"Earned":{"cash":15},"Spent":{"cash":7}},
            "old":{"Current":{},"Earned":{},"Spent":{}}},"Other":1})"},
        {R"({"Other":1})", R"({"Other":1})"},
        {R"({"Wallets":[1]})", R"({"Wallets":[1]})"},
    };
    for (const Case& c : cases) EXPECT_EQ(WalletMigrator::ToVersion1(J(c.before)), J(c.after)) << c.before;
}

struct WalletRecordStandIn : Object {};

TEST(WalletMigrator, IsTheWalletRecordsOneStepOnceTheWalletServiceRegistersIt) {
    if (!TypeRegistry::Find(WalletMigrator::DataTypeName))
        TypeRegistry::Add<WalletRecordStandIn>(WalletMigrator::DataTypeName);
    // The steps are keyed by the type's address, so the record must be the registry's own entry,
    // not a copy.
    const Type& record = *TypeRegistry::Find(WalletMigrator::DataTypeName);
    Velmora::SaveProgress::RegisterMergeTypes();
    Container container;
    container.Bind<ObjectCreator>();
    container.Bind<MigratorRegistry>();

    const auto& steps = container.Resolve<MigratorRegistry>().Methods().at(&record);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0](J(R"({"Wallets":{"meta":{"cash":8}}})")),
              J(R"({"Wallets":{"meta":{"Current":{"cash":8},"Earned":{"cash":8},"Spent":{}}}})"));
}

}  // namespace
