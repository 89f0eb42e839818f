#include "engine/ui/ui_model.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_painter.h"

void UiModel::Paint(UiPainter& painter, const UiRect& rect) {
    if (!model || !camera) return;
    _shown = painter.ScreenBounds(rect);
    if (_shown.width <= 0 || _shown.height <= 0) return;
    // The model may be gone by the time the renderer gets here; the links are followed only then.
    painter.Custom([model = model, camera = camera, shown = _shown] {
        if (Graphics* graphics = Graphics::Existing(); graphics && model && camera)
            graphics->DrawSubtree(*model, *camera, shown);
    });
}
