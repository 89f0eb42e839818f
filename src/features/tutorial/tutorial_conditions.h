#pragma once

#include "common/conditions/condition_processor.h"
#include "engine/reflect/describe.h"

class ITutorialManager;
class TutorialConfig;

namespace Velmora::Conditions::Default {

class IsTutorialCompletedConditionProcessor;

/// Met once the tutorial has been done.
class IsTutorialCompletedConditionData final : public ConditionData<IsTutorialCompletedConditionProcessor> {
public:
    ::TutorialConfig* TutorialConfig = nullptr;

    BOOST_DESCRIBE_CLASS(IsTutorialCompletedConditionData, (), (TutorialConfig), (), ())
};

/// Asks again after every tutorial that ends.
class IsTutorialCompletedConditionProcessor final : public DefaultConditionProcessor<IsTutorialCompletedConditionData> {
public:
    void Inject(Injector& inject) override;
    bool IsMet(Blackboard::Blackboard* context) override;
    void AddListener(std::function<void(bool)> action, IGroupedDisposable& disposable) override;

private:
    ITutorialManager* _tutorialManager = nullptr;
};

}  // namespace Velmora::Conditions::Default

namespace Velmora::Conditions::Custom {

/// How the level's number stands against the condition's.
enum class Comprasion { Equals = 0, Greater = 1, Less = 2 };
BOOST_DESCRIBE_ENUM(Comprasion, Equals, Greater, Less)

class LoadLevelNumConditionProcessor;

/// The level being played compared with `LevelNumber`; never met while no level is loaded.
class LoadLevelNumConditionData final : public ConditionData<LoadLevelNumConditionProcessor> {
public:
    Custom::Comprasion Comprasion = Custom::Comprasion::Equals;
    int LevelNumber = 0;

    BOOST_DESCRIBE_CLASS(LoadLevelNumConditionData, (), (Comprasion, LevelNumber), (), ())
};

/// Asks again after every level that loads.
class LoadLevelNumConditionProcessor final : public DefaultConditionProcessor<LoadLevelNumConditionData> {
public:
    bool IsMet(Blackboard::Blackboard* context) override;
    void AddListener(std::function<void(bool)> action, IGroupedDisposable& disposable) override;
};

}  // namespace Velmora::Conditions::Custom
