/*
 * Sets up the tutorial tests: a config collection with an empty tutorial list inside, helpers that
 * fill it, and a start that binds the services, hooks up the listeners and waits for the manager
 * to initialize. The usual order is to add tutorials and seed the save first and to call Start
 * last, because tutorials whose condition already holds begin to play during it. Steps, analytics
 * calls and manager events all write to one journal, so a test can compare their order across
 * sources as a single list.
 */
#pragma once

// The tutorial runner on a save in memory, with the tutorials a test writes and a journal of what it reports.

#include <memory>
#include <string>
#include <vector>

#include "common/conditions/condition_manager.h"
#include "common/conditions/manual_condition.h"
#include "common/events/observable_extensions.h"
#include "common/register_types.h"
#include "common/yield/steps/action_instruction.h"
#include "common/yield/steps/wait_for_seconds_instruction.h"
#include "common/yield/yield_instructions_utility.h"
#include "engine/scene/scene_object.h"
#include "features/tutorial/register_tutorial_types.h"
#include "features/tutorial/tutorial_config.h"
#include "features/tutorial/tutorial_manager.h"
#include "framework/register_types.h"
#include "monetization/analytics/tutorial_analytics.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"
#include "support/memory_progress_manager.h"

namespace TutorialTests {

// Inline, so the test files that include this header share one journal. It outlives a single test,
// which is why the fixture's constructor clears it.
inline std::vector<std::string> journal;

// Writes analytics calls as "start First", while the manager's own events read "TutorialStart
// playing First", so the two sources stay apart in the journal.
class Reports final : public Object, public ITutorialAnalytics {
public:
    void ReportTutorialStart(const std::string& name) override { journal.push_back("start " + name); }
    void ReportTutorialFinish(const std::string& name) override { journal.push_back("finish " + name); }
};

class TutorialFixture : public EngineTest {
protected:
    TutorialFixture() {
        Common::RegisterTypes();
        Framework::RegisterTypes();
        Tutorial::RegisterTypes();
        journal.clear();
        collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto list = std::make_unique<TutorialList>();
        list->Id.Value = "7c1d0a00-0000-4000-8000-000000000000";
        // Taken before the move below, which empties the unique_ptr. The list keeps its address,
        // so this plain pointer holds as long as the collection owns the list.
        tutorials = list.get();
        collection->Configs.push_back(std::move(list));
        Step();
    }

    /// A tutorial of the given steps that may start when `condition` holds (always, without one).
    TutorialConfig& Add(const std::string& name,
                        std::vector<std::shared_ptr<Velmora::YieldInstructions::IYieldInstructionData>> steps = {},
                        std::shared_ptr<Velmora::Conditions::IConditionData> condition = nullptr) {
        auto config = std::make_unique<TutorialConfig>();
        // Counting from 10 keeps the suffix at two digits: the first tutorial ends in 10, the
        // second in 11, and tests that compare the saved ids rely on it. Ids keep their length for
        // up to ninety tutorials.
        config->Id.Value =
            "7c1d0a00-0000-4000-8000-0000000000" + std::to_string(10 + tutorials->TutorialConfigs.size());
        config->AssetName = name;
        config->ActivationCondition = std::move(condition);
        for (auto& step : steps) config->Steps.push_back({name + " step", std::move(step)});
        TutorialConfig& added = *config;
        // The list only points at the config and sets the playing order; ownership goes to the
        // collection on the next line.
        tutorials->TutorialConfigs.push_back(&added);
        collection->Configs.push_back(std::move(config));
        return added;
    }

    static std::shared_ptr<Velmora::YieldInstructions::IYieldInstructionData> Note(std::string line) {
        auto data = std::make_shared<Velmora::YieldInstructions::ActionInstructionData>();
        // The line is captured by value because the action runs long after this helper has
        // returned.
        data->Action = [line] { journal.push_back(line); };
        return data;
    }
    static std::shared_ptr<Velmora::YieldInstructions::IYieldInstructionData> Wait(float seconds) {
        auto data = std::make_shared<Velmora::YieldInstructions::WaitForSecondsYieldInstructionData>();
        data->Seconds = seconds;
        return data;
    }
    // Returns the concrete type, so a test can keep the pointer, change IsMet later and announce
    // the change itself.
    static std::shared_ptr<Velmora::Conditions::ManualConditionData> Switch(bool met) {
        auto data = std::make_shared<Velmora::Conditions::ManualConditionData>();
        data->IsMet = met;
        return data;
    }

    /// Binds the runner and what it needs, and starts it; the journal hears its two events too.
    TutorialManager& Start() {
        Container& services = Engine::Services();
        provider.Index(collection);
        // The deleter does nothing because progress is a member of the fixture; a normal one would
        // delete an object that was never allocated on its own.
        services.BindInstance(std::shared_ptr<MemoryProgressManager>(&progress, [](auto*) {}));
        services.BindExisting(provider);
        services.BindExisting(reports);
        services.Bind<Velmora::Conditions::ConditionManager>();
        Velmora::YieldInstructions::YieldInstructionsUtility::BindYieldInstructions(services,
                                                                                    Scenes::NewObject("Application"));
        services.Bind<TutorialManager>();
        TutorialManager& manager = services.Resolve<TutorialManager>();
        // Both listeners go in before Initialize, otherwise the events of tutorials that start
        // during it would be missed. This one also needs the playing config to be set already when
        // the event is raised.
        Velmora::DisposableActions::AddListener(manager.TutorialStart(), [&manager] {
            journal.push_back("TutorialStart playing " + manager.PlayingTutorialConfig()->AssetName);
        });
        Velmora::DisposableActions::AddListener(manager.TutorialComplete(), [&manager] {
            journal.push_back(std::string("TutorialComplete playing ") + (manager.IsPlaying() ? "yes" : "no"));
        });
        Await(manager.Initialize());
        return manager;
    }

    std::shared_ptr<Velmora::Configs::ConfigCollection> collection;
    TutorialList* tutorials = nullptr;
    Velmora::Configs::ConfigProvider provider;
    MemoryProgressManager progress;
    Reports reports;
};

}  // namespace TutorialTests
