#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/scene/component.h"

/// The local network's banner: a slim strip along the bottom of the screen, under the full-screen ads and over the
/// game. Screens keep their buttons above `Height`.
class AdBannerView final : public Component {
public:
    /// In canvas units.
    static constexpr float Height = 90;
    static constexpr int SortOrder = 32766;

    /// A new banner on an object of its own, kept across scene loads.
    static AdBannerView& Show(Color background, std::function<void()> onClicked);

    void Click();

private:
    std::function<void()> _onClicked;
};
