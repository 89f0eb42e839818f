#pragma once

#include <string>

#include "common/events/composite_disposable.h"
#include "engine/scene/component.h"

namespace Quorrel::Cheats {

/// The frame time and rate across the middle of the screen, smoothed over about ten frames.
class FPSDisplay final : public Component {
public:
    /// Seconds.
    float deltaTime = 0;

    /// "16.7 ms (60 fps)".
    std::string Text() const;
    /// A fiftieth of the screen's height.
    static int FontSizeFor(int screenHeight) { return screenHeight * 2 / 100; }

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Draw();

    Velmora::DisposableActions::CompositeDisposable _disposables;
};

}  // namespace Quorrel::Cheats
