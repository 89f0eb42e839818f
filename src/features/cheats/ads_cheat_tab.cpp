/*
 * Adds one button that switches a countdown overlay on and off. Switching on registers a draw
 * callback with the GUI helper and ties it to a disposable, and switching off disposes it. Each
 * draw reads the screen size afresh, picks a matching label style and builds the text from the ad
 * cooldown and timer.
 */
#include "features/cheats/ads_cheat_tab.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/inject/injector.h"
#include "features/cheats/debug_gui.h"
#include "flow/ui/draw_gui_helper.h"
#include "monetization/ads/ad_manager_with_custom_timer.h"
#include "monetization/ads/timer_manager.h"

namespace Quorrel::Cheats {

void AdsCheatTab::Inject(Injector& inject) {
    CheatTab::Inject(inject);
    inject(_adManager);
}

void AdsCheatTab::Initialize() {
    // Made now, so that the overlay has its drawing pass when it is first shown.
    Game::DrawGUI::DrawGUIHelper::Instance();
    AddButton("Show / Hide Overlay", [this] { ToggleOverlay(); });
}

void AdsCheatTab::ToggleOverlay() {
    _overlayShown = !_overlayShown;
    if (!_overlayShown) {
        _disposables.Dispose();
        return;
    }
    // The callback captures this, and its registration is held in _disposables, which the hiding
    // branch above disposes.
    if (Ref<Game::DrawGUI::DrawGUIHelper> helper = Game::DrawGUI::DrawGUIHelper::Instance())
        helper->DrawGUI([this] { DrawOverlay(); }, _disposables);
}

std::string AdsCheatTab::BuildText() const {
    Ref<Velmora::Ads::TimerManager> timer = Velmora::Ads::TimerManager::Instance();
    // A missing timer counts as zero elapsed, so the full cooldown is shown. With a cooldown of 30
    // and a timer at 17.5 the text is "inter 12.5".
    const float left = _adManager->InterstitialCooldown() - (timer ? timer->CurrentAdTimer() : 0.0f);
    if (left > 0) return fmt::format("inter {:.1f}", left);
    return "<color=#8ef05a>inter ready</color>";
}

int AdsCheatTab::FontSizeFor(int width, int height) {
    // A 1080 by 1920 screen gives 49.09, so 49; a shorter side of 440 gives 20, raised to 26, and
    // 2160 gives about 98, lowered to 64.
    const float size = float(std::min(width, height)) * FONT_SIZE_FRACTION;
    return std::clamp(int(std::nearbyint(size)), MIN_FONT_SIZE, MAX_FONT_SIZE);
}

const DebugGui::Style& AdsCheatTab::EnsureStyle(int width, int height) {
    const float fontSize = float(FontSizeFor(width, height));
    // Both sizes come from whole numbers, so the exact float comparison is reliable.
    if (!_style || _style->fontSize != fontSize)
        _style = DebugGui::Style{.fontSize = fontSize, .color = Colors::White, .richText = true, .wordWrap = false};
    return *_style;
}

void AdsCheatTab::DrawOverlay() {
    const int width = Screen::Width(), height = Screen::Height();
    const DebugGui::Style& style = EnsureStyle(width, height);
    const float areaWidth = float(width) * OVERLAY_WIDTH_FRACTION;
    // Anchored to the right edge: at width 1080 the area is 432 wide and starts at x 636, leaving
    // the margin of 12.
    DebugGui::Area area{.x = float(width) - areaWidth - OVERLAY_MARGIN,
                        .y = OVERLAY_MARGIN,
                        .width = areaWidth,
                        .height = float(height)};
    DebugGui::BoxedLabel(area, BuildText(), style);
}

}  // namespace Quorrel::Cheats
