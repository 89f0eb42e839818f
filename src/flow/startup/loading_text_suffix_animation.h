#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;

namespace Game {

/// Dots that run behind the loading text: none, one, two and three, half a second each.
class LoadingTextSuffixAnimation final : public Component {
public:
    /// The suffix shown at this many seconds of the clock.
    static const char* SuffixAt(double seconds);

    void OnStart() override;

    Ref<Label> text;

private:
    static constexpr double CycleSeconds = 2;

    Routine Animate();
};

}  // namespace Game
