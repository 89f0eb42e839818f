/*
 * Sets the card's height anew each late frame from which parts are active.
 */
#include "content/screens/level/result_card_fit.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

void ResultCardFit::OnLateFrame() {
    bool tall = false;
    for (const Ref<SceneObject>& part : tallParts) tall = tall || (part && part->ActiveSelf());
    float height = fullHeight;
    // With the defaults, 500 alone or 750 with the slip.
    if (!tall) height = shortHeight + (loseSlip && loseSlip->ActiveSelf() ? slipHeight : 0);
    if (auto rect = Owner().Get<RectTransform>()) rect->sizeDelta.y = height;
}
