/*
 * Passes the chosen tutorial to the injected manager, and does nothing when none is set.
 */
#include "features/tutorial/tutorial_test.h"

#include "engine/inject/injector.h"
#include "features/tutorial/tutorial_manager.h"

void TutorialTest::Inject(Injector& inject) {
    Component::Inject(inject);
    inject(_tutorialManager);
}

void TutorialTest::Execute() {
    if (config) _tutorialManager->ExecuteTutorial(*config);
}
