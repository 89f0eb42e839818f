/*
 * Checks what happens to save files when the application's version changes in either direction.
 * Process receives a key and its parsed file, compares the file's $appVersion with the running
 * version, and may write side copies named with .bak or .future. The first test covers older files
 * and a configured stable version, the second newer files that have to give way to their backup.
 */
#include "persistence/save/app_version_transition.h"

#include "persistence/progress_manager_fixture.h"
#include "persistence/save/stable_app_version_config.h"
#include "services/configs/config_provider.h"

using namespace SaveTests;

namespace {

// Offers the transition a single config, the stable version, and answers every other lookup with
// null or an empty list. It hands out the address of its own member, so it has to outlive the
// transition.
class StableOnly final : public Velmora::Configs::IConfigProvider {
public:
    Velmora::Configs::Config* Get(std::string_view) override { return nullptr; }
    Velmora::Configs::Config* TryGet(std::string_view) override { return nullptr; }
    Velmora::Configs::Config* TryGetSingleton(const Type& type) override {
        return type == TypeOf<StableAppVersionConfig>() ? &stable : nullptr;
    }
    std::vector<Velmora::Configs::Config*> GetAll(const Type&) override { return {}; }
    std::vector<Velmora::Configs::Config*> GetAll() override { return {}; }

    StableAppVersionConfig stable;
};

TEST(AppVersionTransition, WithAStableVersionOnlyItsFilesAreBackedUp) {
    std::map<std::string, std::string> disk = {
        {"Stable", R"({"$appVersion":"1.2.0"})"},
        {"Other", R"({"$appVersion":"1.1.0"})"},
        {"Same", R"({"$appVersion":"1.3.0"})"},
        {"Unversioned", R"({"Level":1})"},
    };
    disk["Other.bak"] = "earlier";
    MemoryLocalStorage local(disk);
    StableOnly configs;
    configs.stable.StableVersion = "1.2.0";
    AppVersionTransition transition(local, {}, &configs, AppVersion(1, 3, 0));
    // Loops over a copy, so nothing Process writes can disturb the iteration. Backups are skipped
    // because they are not saves in their own right.
    for (const auto& [key, text] : std::map(disk))
        if (!key.ends_with(".bak")) transition.Process(key, JsonValue::parse(text));
    // This file's 1.2.0 is the configured stable version, so its exact text becomes the backup.
    EXPECT_EQ(local.data.at("Stable.bak"), disk.at("Stable"));
    EXPECT_EQ(local.data.at("Other.bak"), "earlier") << "an existing backup stays as it was";
    // 1.3.0 is the running version itself, so there is no transition to back up for.
    EXPECT_FALSE(local.data.contains("Same.bak"));
    // A file without $appVersion is backed up too, although its version is unknown.
    EXPECT_TRUE(local.data.contains("Unversioned.bak"));
}

TEST(AppVersionTransition, ANewerFileGoesAsideAndItsBackupReturnsEverywhere) {
    std::map<std::string, std::string> disk = {
        {"Level", R"({"Level":7,"$appVersion":"2.0.0"})"},
        {"Level.bak", R"({"Level":3,"$appVersion":"1.0.0"})"},
        {"Broken", R"({"Level":9,"$appVersion":"2.0.0"})"},
        {"Broken.bak", "{not json"},
    };
    MemoryLocalStorage local(disk);
    MemoryExternalStorage cloud;
    AppVersionTransition transition(local, {&cloud}, nullptr, AppVersion(1, 0, 0));

    // The file is from 2.0.0 and the application is 1.0.0, so the backup with Level 3 replaces the
    // newer Level 7 locally and in the cloud.
    std::optional<JsonValue> level = transition.Process("Level", JsonValue::parse(disk.at("Level")));
    EXPECT_EQ((*level)["Level"], 3);
    // The marker exists in the returned JSON alone; the stored text below still equals the backup
    // exactly.
    EXPECT_EQ((*level)["$rollbackPending"], true);
    EXPECT_EQ(local.data.at("Level"), disk.at("Level.bak"));
    EXPECT_EQ(cloud.data.at("Level"), disk.at("Level.bak"));
    // The newer text is kept under .future, so a rollback does not lose it.
    EXPECT_EQ(cloud.data.at("Level.future"), disk.at("Level"));
    EXPECT_FALSE(local.data.contains("Level.bak"));
    EXPECT_THAT(cloud.removes, testing::Contains("Level.bak"));
    EXPECT_FALSE(transition.IsLoadedDegraded("Level"));

    std::optional<JsonValue> broken = transition.Process("Broken", JsonValue::parse(disk.at("Broken")));
    EXPECT_EQ((*broken)["Level"], 9) << "a backup that is not JSON counts as none";
    // With no usable backup the newer data itself is loaded, and the key counts as degraded until
    // its sidecar is consumed.
    EXPECT_TRUE(transition.IsLoadedDegraded("Broken"));
    transition.ConsumeFutureSidecar("Broken");
    EXPECT_FALSE(transition.IsLoadedDegraded("Broken"));
}

}  // namespace
