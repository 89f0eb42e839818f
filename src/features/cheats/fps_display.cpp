/*
 * Keeps a running average of the frame time and draws it as text while the component is enabled.
 * Enabling hands a draw callback to the GUI helper, each frame moves the average, and disabling
 * disposes what was registered.
 */
#include "features/cheats/fps_display.h"

#include <fmt/format.h>

#include "engine/core/frame_time.h"
#include "engine/core/screen.h"
#include "features/cheats/debug_gui.h"
#include "flow/ui/draw_gui_helper.h"

namespace Quorrel::Cheats {

std::string FPSDisplay::Text() const {
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}

void FPSDisplay::OnEnable() {
    Ref<FPSDisplay> self = this;
    if (Ref<Game::DrawGUI::DrawGUIHelper> helper = Game::DrawGUI::DrawGUIHelper::Instance())
        helper->DrawGUI(
            [self] {
                if (self) self->Draw();
            },
            _disposables);
}

void FPSDisplay::OnFrame() {
    // Closes a tenth of the gap each frame: from 0.010 s, a frame of 0.020 s gives 0.011 s.
    deltaTime += (FrameTime::UnscaledDelta() - deltaTime) * 0.1f;
}

void FPSDisplay::OnDisable() {
    _disposables.Dispose();
}

void FPSDisplay::Draw() {
    const int width = Screen::Width(), height = Screen::Height();
    const int fontSize = FontSizeFor(height);
    // At a height of 2000 the text starts at y 500 in size 40.
    DebugGui::Label({.x = 0, .y = float(height) / 2 - 500, .width = float(width), .height = float(fontSize)}, Text(),
                    {.fontSize = float(fontSize),
                     .color = {0, 0, 0.5f, 1},
                     .horizontal = HorizontalAlign::Center,
                     .vertical = VerticalAlign::Middle});
}

}  // namespace Quorrel::Cheats
