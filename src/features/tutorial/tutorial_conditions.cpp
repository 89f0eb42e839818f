/*
 * Answers whether a tutorial is completed and how the current level's number compares with a
 * stored one. IsMet works the answer out anew at each call. AddListener runs the same IsMet after
 * the matching event and hands the result, true or false, to the action. The subscription goes
 * into the caller's disposable; its callback holds a bare pointer to the processor, which must
 * outlive it.
 */
#include "features/tutorial/tutorial_conditions.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "features/tutorial/tutorial_manager.h"
#include "gameplay/level/level_manager.h"

namespace Velmora::Conditions::Default {

void IsTutorialCompletedConditionProcessor::Inject(Injector& inject) {
    DefaultConditionProcessor<IsTutorialCompletedConditionData>::Inject(inject);
    inject(_tutorialManager);
}

bool IsTutorialCompletedConditionProcessor::IsMet(Blackboard::Blackboard*) {
    // A condition without a tutorial is an error here, not an unmet condition.
    if (!Data || !Data->TutorialConfig) throw NullReferenceException("The condition names no tutorial.");
    return _tutorialManager->IsTutorialCompleted(*Data->TutorialConfig);
}

void IsTutorialCompletedConditionProcessor::AddListener(std::function<void(bool)> action,
                                                        IGroupedDisposable& disposable) {
    // IsMet ignores its blackboard, so the callback can pass null.
    DisposableActions::AddTo(DisposableActions::AddListener(_tutorialManager->TutorialComplete(),
                                                            [this, action] { action(IsMet(nullptr)); }),
                             disposable);
}

}  // namespace Velmora::Conditions::Default

namespace Velmora::Conditions::Custom {

bool LoadLevelNumConditionProcessor::IsMet(Blackboard::Blackboard*) {
    Ref<LevelManager> level = LevelManager::Instance();
    if (!level || !Data) return false;
    const int number = level->currentLevelNumber;
    // With LevelNumber 3 and Greater, level 3 gives false and level 4 gives true.
    switch (Data->Comprasion) {
        case Comprasion::Equals: return number == Data->LevelNumber;
        case Comprasion::Greater: return number > Data->LevelNumber;
        case Comprasion::Less: return number < Data->LevelNumber;
    }
    // Reached only by a stored value outside the three enumerators.
    return false;
}

// The number sent with the event is dropped; IsMet reads currentLevelNumber instead.
void LoadLevelNumConditionProcessor::AddListener(std::function<void(bool)> action, IGroupedDisposable& disposable) {
    DisposableActions::AddTo(DisposableActions::AddListener(LevelManager::LoadLevelAction(),
                                                            [this, action](int) { action(IsMet(nullptr)); }),
                             disposable);
}

}  // namespace Velmora::Conditions::Custom
