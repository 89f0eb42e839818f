#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace detail {

/// Plays its parts on one timeline. A part's own delay counts from its place in the sequence.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    void Add(float at, std::shared_ptr<TweenCore> part);
    /// Where the part added last begins.
    float LastStart() const { return _lastStart; }

protected:
    void Apply(float progress) override;
    void Restarted() override;

private:
    struct Part {
        float at;
        std::shared_ptr<TweenCore> tween;
    };

    std::vector<Part> _parts;
    float _lastStart = 0;
    double _time = -1;
};

}  // namespace detail
