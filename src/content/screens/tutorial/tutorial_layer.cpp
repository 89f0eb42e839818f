/*
 * Builds two canvas layers for the tutorials, one just below and one just above the sort order of
 * an isolated element, so that such an element stands between the dimming and the pointers. The
 * dimming and both pointers start transparent and are shown through fade groups. Tag marks
 * elements of other screens with shared tag configurations.
 */
#include "content/screens/tutorial/tutorial_layer.h"

#include <map>
#include <memory>

#include "content/screens/ui/screen_parts.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/tutorial/tutorial_fade.h"
#include "features/tutorial/tutorial_manager.h"
#include "features/tutorial/tutorial_pointer.h"
#include "features/tutorial/tutorial_pointer_move.h"
#include "flow/ui/fade_group.h"
#include "framework/tags/tag_component.h"

namespace TutorialScreens {

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float FingerSize = 170;

/// Hidden at first; `blocks` says whether it stops touches while shown.
Game::UI::Components::FadeGroup& Faded(SceneObject& object, bool blocks) {
    auto& group = object.Add<CanvasGroup>();
    group.alpha = 0;
    // Off until the group is shown, whatever `blocks` says: that choice goes to the fade group
    // below, so an invisible layer does not catch touches.
    group.blocksRaycasts = false;
    auto& fade = object.Add<Game::UI::Components::FadeGroup>();
    fade.duration = FadeSeconds;
    fade.blockRaycasts = blocks;
    return fade;
}

/// A finger whose tip is at the object's origin, pointing up, over a soft shadow.
SceneObject& Finger(SceneObject& parent, std::string name) {
    SceneObject& pointer = parent.AddChild(std::move(name));
    // A rectangle of no size, so that the pointer's position is a single point, the one the finger
    // points at.
    pointer.Add<RectTransform>().Anchor({0.5f, 0.5f}, {0, 0});
    SceneObject& finger = pointer.AddChild("Finger");
    // The picture's middle is 93.5 below the origin and half its height is 85, so its top edge
    // comes 8.5 under the point.
    widgets::Place(finger, widgets::Anchor::Centre, {FingerSize, FingerSize}, {0, -FingerSize * 0.55f});
    ::Label& label = widgets::Label(finger, "👆", widgets::TextStyle::Title);
    // Both sizes are set, to 136, so that the style's own maximum does not hold the finger
    // smaller.
    label.settings.size = label.settings.maxSize = FingerSize * 0.8f;
    label.raycastTarget = false;
    return pointer;
}

}  // namespace

void BuildTutorialLayer(SceneObject& parent) {
    SceneObject& fade = ScreensUi::ScreenLayer(parent, "TutorialFade", TutorialManager::IsolatedSortOrder - 1);
    ScreensUi::Dimmer(fade);
    Faded(fade, true);
    fade.Add<TutorialFade>();

    // Above the raised element, and never in the way of the finger that follows it.
    SceneObject& pointers = ScreensUi::ScreenLayer(parent, "TutorialPointers", TutorialManager::IsolatedSortOrder + 1);
    SceneObject& pointer = Finger(pointers, "TutorialPointer");
    Faded(pointer, false);
    pointer.Add<TutorialPointer>();
    SceneObject& mover = Finger(pointers, "TutorialPointerMove");
    Faded(mover, false);
    mover.Add<TutorialPointerMove>().moveEase = Ease::InOutSine;
}

void Tag(SceneObject& element, const std::string& tag) {
    static std::map<std::string, std::shared_ptr<const Velmora::Tags::TagConfig>> tags;
    // A reference into the map, so that the configuration made on the next line is kept there.
    // Elements with the same tag then share one configuration, which lasts as long as the program.
    auto& shared = tags[tag];
    if (!shared) shared = std::make_shared<Velmora::Tags::TagConfig>(tag);
    element.Add<Velmora::Tags::TagComponent>().tags.push_back(shared);
}

}  // namespace TutorialScreens
