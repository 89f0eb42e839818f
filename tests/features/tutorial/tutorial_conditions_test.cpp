/*
 * Tests the tutorial condition that compares the loaded level's number with a given one.
 * Conditions are built from data by the condition manager, asked directly through IsMet, and heard
 * through a listener that is told after a level load. The car types must be registered before a
 * level is activated, and the level's number must be set before the load is announced.
 */
#include "features/tutorial/tutorial_conditions.h"

#include "common/events/composite_disposable.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/level/level_manager.h"
#include "tutorial_fixture.h"

using namespace TutorialTests;
using Velmora::Conditions::Custom::Comprasion;
using Velmora::Conditions::Custom::LoadLevelNumConditionData;

namespace {

class TutorialConditionsTest : public TutorialFixture {
protected:
    Velmora::Conditions::IConditionProcessor& Level(Comprasion comparison, int number) {
        auto data = std::make_shared<LoadLevelNumConditionData>();
        data->Comprasion = comparison;
        data->LevelNumber = number;
        return *Engine::Services().Resolve<Velmora::Conditions::IConditionManager>().BuildConditionProcessor(data);
    }
};

}  // namespace

TEST_F(TutorialConditionsTest, ALevelNumberIsComparedWithTheLoadedLevelAndAskedAgainAfterEachLoad) {
    // The level looks for the player's car among the units.
    GameplayCar::RegisterTypes();
    Start();
    auto& less = Level(Comprasion::Less, 5);
    auto& equals = Level(Comprasion::Equals, 2);
    auto& greater = Level(Comprasion::Greater, 2);
    // With no level loaded the answer is no for all three comparisons. The number is not taken as
    // 0, which would satisfy Less than 5.
    for (auto* condition : {&less, &equals, &greater}) EXPECT_FALSE(condition->IsMet(nullptr)) << "no level is loaded";

    SceneObject& holder = Scenes::NewObject("Level");
    // The holder is inactive while the manager is added, so the level wakes at the SetActive
    // below.
    holder.SetActive(false);
    LevelManager& level = holder.Add<LevelManager>();
    holder.SetActive(true);
    std::vector<bool> heard;
    Velmora::DisposableActions::CompositeDisposable group;
    less.AddListener([&](bool met) { heard.push_back(met); }, group);
    for (int number = 1; number <= 6; number++) {
        level.currentLevelNumber = number;
        // IsMet already follows the new number here, before the load is announced.
        EXPECT_EQ(less.IsMet(nullptr), number < 5) << number;
        EXPECT_EQ(equals.IsMet(nullptr), number == 2) << number;
        EXPECT_EQ(greater.IsMet(nullptr), number > 2) << number;
        LevelManager::LoadLevelAction().Invoke(number);
    }
    // The listener hears once per load, even when the answer is the same as before. Level 5 is not
    // less than 5, so the last two are false.
    EXPECT_THAT(heard, testing::ElementsAre(true, true, true, true, false, false));
    group.Dispose();
    LevelManager::LoadLevelAction().Invoke(7);
    EXPECT_EQ(heard.size(), 6u) << "a disposed group hears no more";
}
