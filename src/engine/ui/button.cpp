/*
 * Turns pointer events into clicks and a sinking face. `_pressed` pairs each sinking with one
 * lift, whether release or disabling comes first.
 */
#include "engine/ui/button.h"

#include "engine/ui/rect_transform.h"

void Button::Click() {
    if (interactable && IsLive()) onClick();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable || _pressed) return;
    _pressed = true;
    // Moves relative to the current position, so `sinkDepth` must not change while pressed.
    if (face) face->SetAnchoredPosition(face->AnchoredPosition() - Vec2(0, sinkDepth));
}

void Button::OnPointerUp(const PointerEvent&) {
    Lift();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::OnDisable() {
    Lift();
}

void Button::Lift() {
    if (!_pressed) return;
    _pressed = false;
    if (face) face->SetAnchoredPosition(face->AnchoredPosition() + Vec2(0, sinkDepth));
}
