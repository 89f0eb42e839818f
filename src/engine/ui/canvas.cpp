/*
 * Keeps the UI system's list of canvases in step with enabling.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/ui_system.h"

void Canvas::OnEnable() {
    UiSystem::Current().AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (Engine::Exists()) UiSystem::Current().RemoveCanvas(*this);
}
