/*
 * Passes show and hide to the fade group found on its own object at creation; without one, both do
 * nothing.
 */
#include "features/tutorial/tutorial_fade.h"

#include "engine/scene/scene_object.h"
#include "flow/ui/fade_group.h"

void TutorialFade::OnCreate() {
    _fadeGroup = Owner().Get<Game::UI::Components::FadeGroup>();
}

void TutorialFade::Show() {
    if (_fadeGroup) _fadeGroup->Show();
}

void TutorialFade::Hide() {
    if (_fadeGroup) _fadeGroup->Hide();
}
