/*
 * Builds the toast that system messages appear in and registers its two variants as templates.
 * Each template runs BuildSystemMessagePopup on a fresh root, with the flag choosing the pill's
 * colour, and the SystemMessagePopup added last gets the pill, its group and its label to work
 * with.
 */
#include "content/screens/ui/toast_popup.h"

#include "content/screens/ui/screen_parts.h"
#include "engine/assets/addressables.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "flow/ui/system_message_config.h"
#include "flow/ui/system_message_popup.h"

namespace ScreensUi {

namespace {

// Twice the settings popup's 50, so a toast lies over it.
constexpr int SortOrder = 100;

}  // namespace

void BuildSystemMessagePopup(SceneObject& root, bool attention) {
    root.Add<RectTransform>();
    root.Add<Canvas>().sortOrder = SortOrder;
    UiImage& pill = RoundedPanel(root, "Message", {0.5f, 0.5f}, {920, 170}, {0, 0},
                                 attention ? Colours::Attention : Colours::Toast);
    // It rises from a little below the middle of the screen to a little above it.
    pill.Owner().Get<RectTransform>()->SetAnchoredPosition({0, -150});
    // Half the pill's height of 170, which makes its ends full half circles.
    pill.cornerRadius = 85;
    pill.raycastTarget = false;
    auto& group = pill.Owner().Add<CanvasGroup>();
    // Starts invisible, and touches pass through to the screen below for as long as the toast is
    // up.
    group.alpha = 0;
    group.blocksRaycasts = false;
    Label& text = OutlinedText(pill.Owner(), "Text", "", {0.5f, 0.5f}, {840, 140}, {0, 0}, 60);

    auto& popup = root.Add<UI::InfoDialog::SystemMessagePopup>();
    popup.msgTransform = pill.Owner();
    popup.canvasGroup = group;
    popup.text = text;
}

void RegisterSystemMessageTemplates() {
    // A default config supplies the addresses, so they aren't spelled out a second time here.
    const UI::InfoDialog::SystemMessageConfig defaults;
    Addressables::Current().RegisterTemplate(
        defaults.GeneralPopup,
        Template("SystemMessagePopup", [](SceneObject& root) { BuildSystemMessagePopup(root, false); }));
    Addressables::Current().RegisterTemplate(
        defaults.AttentionPopup,
        Template("AttentionMessagePopup", [](SceneObject& root) { BuildSystemMessagePopup(root, true); }));
}

}  // namespace ScreensUi
