#include "engine/ui/canvas.h"

#include "engine/ui/ui_system.h"

void Canvas::OnCreate() {
    UiSystem::Current();
}
