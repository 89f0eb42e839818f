/*
 * Checks how players are put into weighted table experiments: the hash of an id, the audience test
 * and the group pick as plain functions, then the manager that stores the outcome and announces
 * changes. The fixture indexes and binds a provider holding two experiments, and after that
 * injects and initialises the manager. Tests look at the preference store, the recorded events and
 * the text made for analytics.
 */
#include "services/online-tables/table_experiment_manager.h"

#include "engine/device/device.h"
#include "engine/reflect/type_registry.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "services/online-tables/table_experiment.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TableExperimentGroup Group(std::string name, int weight, std::string suffix = "") {
    TableExperimentGroup group;
    group.GroupName = std::move(name);
    group.GroupWeight = weight;
    group.TableSuffix = std::move(suffix);
    return group;
}

Experiment MakeExperiment(std::string name, float percent) {
    Experiment experiment;
    experiment.ExperimentName = std::move(name);
    experiment.IsActive = true;
    experiment.AudiencePercent = percent;
    return experiment;
}

TEST(StableHash, RunsOverUtf16Units) {
    // The hash starts at 23 and multiplies by 31 before adding a unit, so "abc" gives ((23 * 31 +
    // 97) * 31 + 98) * 31 + 99 = 781547. The result wraps to 32 bits, as "abcexp" shows.
    for (auto [text, hash] : {std::pair<std::string_view, std::int32_t>{"abc", 781547},
                              {"", 23},
                              {"abcexp", 1808331090},
                              // One unit for é, two for the emoji's surrogate pair.
                              {"\xC3\xA9", 23 * 31 + 0xE9},
                              {"\xF0\x9F\x9A\x95", (23 * 31 + 0xD83D) * 31 + 0xDE95}})
        EXPECT_EQ(TableExperimentManager::StableHash(text), hash) << text;
}

TEST(ExperimentAudience, ComparesThePercentageWithTheRemaindersSize) {
    struct Case {
        float percent;
        std::int32_t hash;
        bool in;
    };
    // 781547 leaves 47 when divided by 100, which is below 47.5 but not below 47, so the bound
    // itself is outside. INT32_MIN has no positive counterpart in 32 bits, while its remainder,
    // -48, does.
    for (auto [percent, hash, in] : {Case{47.5f, 781547, true},
                                     {47, 781547, false},
                                     {100, -5, true},
                                     // A negative hash is no longer always inside: 0 percent takes nobody.
                                     {0, -781547, false},
                                     {0, INT32_MIN, false},
                                     {47.5f, -781547, true},
                                     {47, -781547, false}})
        EXPECT_EQ(TableExperimentManager::InAudience(percent, hash), in) << percent << " " << hash;
}

TEST(ExperimentGroups, PickByWeightOfTheHash) {
    Experiment experiment;
    experiment.Groups = {Group("A", 50), Group("B", 50)};
    // The hash is 1808331090, which leaves 90 of the total weight 100. That is past the 50 of A
    // and so falls to B, while 10 stays within A.
    EXPECT_EQ(TableExperimentManager::PickGroup(experiment, TableExperimentManager::StableHash("abcexp")), "B");
    EXPECT_EQ(TableExperimentManager::PickGroup(experiment, 10), "A");
    // Weights that add up to zero leave nothing to divide by, so the answer is "local", the same
    // as for an empty list.
    experiment.Groups = {Group("A", 0), Group("B", 0)};
    EXPECT_EQ(TableExperimentManager::PickGroup(experiment, 10), "local");
    experiment.Groups.clear();
    EXPECT_EQ(TableExperimentManager::PickGroup(experiment, 10), "local");
}

class TableExperimentManagerTest : public EngineTest {
protected:
    void SetUp() override {
        // Device takes ownership of the store; the raw pointer stays behind so that tests can read
        // and change what the manager saved.
        Device::Install(std::unique_ptr<IPreferences>(preferences = new MemoryPreferences));
        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto table = std::make_unique<TableExperiment>();
        // Taken before the table is moved into the collection. It points at the live config, so a
        // test can end an experiment while the manager runs.
        experiments = table.get();
        // At 100 percent nobody is left out, so the group in exp depends on the weights alone. At
        // 47 percent small leaves out the player "abc".
        Experiment exp = MakeExperiment("exp", 100);
        exp.Groups = {Group("A", 50, "_a"), Group("B", 50, "_b")};
        Experiment small = MakeExperiment("small", 47);
        small.Groups = exp.Groups;
        table->Experiments = {exp, small};
        collection->Configs.push_back(std::move(table));
        provider.Index(collection);
        Engine::Services().BindExisting(provider);
        Engine::Services().Inject(manager);
        Await(manager.Initialize());
        // Added after Initialize, so the list holds only what the tests themselves cause.
        manager.OnExperimentGroupChanged().Add([this](const ExperimentEvent& event) { events.push_back(event); });
    }

    MemoryPreferences* preferences = nullptr;
    Velmora::Configs::ConfigProvider provider;
    TableExperiment* experiments = nullptr;
    TableExperimentManager manager;
    std::vector<ExperimentEvent> events;
    const std::string abc = "abc";
};

TEST_F(TableExperimentManagerTest, DrawsAGroupOnceAndStoresIt) {
    // With false as the last argument nothing is drawn: the answer is empty and no key is written.
    // With true the draw is stored, even when it gives "local", but "local" raises no event.
    EXPECT_EQ(manager.GetUserGroup("exp", &abc, false), "");
    EXPECT_FALSE(preferences->HasKey("user_group_exp"));
    EXPECT_EQ(manager.GetUserGroup("exp", &abc, true), "B");
    EXPECT_EQ(manager.GetUserGroup("small", &abc, true), "local");
    EXPECT_EQ(manager.GetUserGroup("gone", &abc, true), "local");
    EXPECT_EQ(preferences->GetString("user_group_exp"), "B");
    EXPECT_EQ(preferences->GetString("user_group_small"), "local");
    EXPECT_THAT(events, ElementsAre(ExperimentEvent{"exp", "B", ExperimentEventType::Add}));
    EXPECT_EQ(manager.GetGroupForAnalitic(), "exp:B");

    // A later start reads the stored group back, whatever the hash would say now.
    preferences->SetString("user_group_exp", "A");
    TableExperimentManager later;
    Engine::Services().Inject(later);
    Await(later.Initialize());
    EXPECT_EQ(later.GetUserGroup("exp", &abc, false), "A");
}

TEST_F(TableExperimentManagerTest, ChangingGroupsAnnouncesWhatLeftAndWhatCame) {
    // Choosing the same group twice is announced once. Going to "local" gives just a Remove, and
    // coming from "local" just an Add.
    manager.ChangeUserGroup("exp", "A");
    manager.ChangeUserGroup("exp", "A");
    manager.ChangeUserGroup("exp", "local");
    manager.ChangeUserGroup("exp", "B");
    manager.RemoveUserFromExperiment("exp");
    EXPECT_THAT(events, ElementsAre(ExperimentEvent{"exp", "A", ExperimentEventType::Add},
                                    ExperimentEvent{"exp", "A", ExperimentEventType::Remove},
                                    ExperimentEvent{"exp", "B", ExperimentEventType::Add},
                                    ExperimentEvent{"exp", "B", ExperimentEventType::Remove}));
    EXPECT_EQ(preferences->GetString("user_group_exp"), "local");
}

TEST_F(TableExperimentManagerTest, CheckingForgetsGroupsOfExperimentsThatEnded) {
    manager.ChangeUserGroup("exp", "A");
    manager.ChangeUserGroup("small", "B");
    manager.ChangeUserGroup("old", "C");
    // Drops the Add events of the setup above, so that what remains comes from the check.
    events.clear();
    experiments->Experiments[0].IsActive = false;
    // exp is now inactive, so its key goes and a Remove is sent. old has no config entry, so its
    // key goes without an event. small is still active and keeps B, although a draw would have
    // left "abc" out.
    manager.CheckExperiments();
    EXPECT_THAT(events, ElementsAre(ExperimentEvent{"exp", "A", ExperimentEventType::Remove}));
    EXPECT_FALSE(preferences->HasKey("user_group_exp"));
    EXPECT_FALSE(preferences->HasKey("user_group_old"));
    EXPECT_EQ(preferences->GetString("user_group_small"), "B");
    EXPECT_EQ(manager.GetGroupForAnalitic(), "exp:A,old:C,small:B");
}

TEST_F(TableExperimentManagerTest, APlayerWithoutAnIdIsLocalBelowTheWholeAudience) {
    // Without an id the outcome at 100 percent may be either group, hence AnyOf. Below that the
    // player is "local", and neither case may log an error.
    EXPECT_EQ(manager.GetUserGroup("small", nullptr, true), "local");
    EXPECT_THAT(manager.GetUserGroup("exp", nullptr, true), testing::AnyOf("A", "B"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
