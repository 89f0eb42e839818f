/*
 * Forwards presses and releases to the current game canvas control, and drops them while there is
 * none.
 */
#include "content/screens/level/tap_area.h"

#include "flow/level/game_canvas_control.h"

void TapArea::OnPointerDown(const PointerEvent&) {
    if (auto canvas = GameCanvasControl::Instance()) canvas->OnPinterDown();
}

void TapArea::OnPointerUp(const PointerEvent&) {
    if (auto canvas = GameCanvasControl::Instance()) canvas->OnPointerUp();
}
