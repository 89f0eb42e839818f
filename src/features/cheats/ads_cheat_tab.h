#pragma once

#include <optional>
#include <string>

#include "common/events/composite_disposable.h"
#include "features/cheats/cheat_tab.h"
#include "features/cheats/debug_gui.h"

namespace Velmora::Ads {
class AdManagerWithCustomTimer;
}

namespace Quorrel::Cheats {

/// Shows or hides an overlay in the top right corner that counts down to the next interstitial ad.
class AdsCheatTab final : public CheatTab {
public:
    static constexpr float OVERLAY_WIDTH_FRACTION = 0.4f;
    static constexpr float OVERLAY_MARGIN = 12;
    static constexpr float FONT_SIZE_FRACTION = 1.0f / 22;
    static constexpr int MIN_FONT_SIZE = 26;
    static constexpr int MAX_FONT_SIZE = 64;

    std::string Name() const override { return "Ads"; }
    void Initialize() override;
    void Inject(Injector& inject) override;

    bool OverlayShown() const { return _overlayShown; }
    void ToggleOverlay();
    /// "inter 12.5" while the cooldown runs, "inter ready" in green once it has passed.
    std::string BuildText() const;
    /// A twenty-second of the screen's shorter side, kept readable on small and large screens.
    static int FontSizeFor(int width, int height);
    /// The overlay's label style for a screen of that size: made again only when the font size changes, in white,
    /// marked up and on one line.
    const DebugGui::Style& EnsureStyle(int width, int height);

private:
    void DrawOverlay();

    Velmora::Ads::AdManagerWithCustomTimer* _adManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposables;
    bool _overlayShown = false;
    std::optional<DebugGui::Style> _style;
};

}  // namespace Quorrel::Cheats
