#include "engine/ui/ui_model.h"

#include "engine/ui/ui_painter.h"

namespace {
UiModel::Drawer& InstalledDrawer() {
    static UiModel::Drawer drawer;
    return drawer;
}
}  // namespace

void UiModel::SetDrawer(Drawer drawer) {
    InstalledDrawer() = std::move(drawer);
}

void UiModel::Paint(UiPainter& painter, const UiRect& rect) {
    if (!model) return;
    PixelRect bounds = ScreenBounds(UiPaintState{.toPixels = painter.state.toPixels}, rect);
    std::optional<PixelRect> clip = painter.state.clip;
    float alpha = painter.state.alpha * color.a;
    // The model may be gone by the time the renderer gets here; follow the links only then.
    painter.Custom([model = model, camera = camera, bounds, clip, alpha] {
        if (!model || !InstalledDrawer()) return;
        InstalledDrawer()({*model, camera.Get(), bounds, clip, alpha});
    });
}
