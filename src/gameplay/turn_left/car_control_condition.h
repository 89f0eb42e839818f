#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"

class GameCanvasControl;
namespace Velmora::UnitsExtensions {
class GameUnit;
}

/// Whether the player may send the current car: the level has started, a quarter of a second has passed since (or
/// since a revive), no car has crashed, and the car is not through yet.
class CarControlCondition {
public:
    /// Seconds after the start, or a revive, before a touch counts.
    static constexpr float GameStartedDelay = 0.25f;

    explicit CarControlCondition(Ref<GameCanvasControl> gameCanvasControl);
    ~CarControlCondition();

    bool CanControl(const Velmora::UnitsExtensions::GameUnit* car) const;
    void RegisterAccident() { _hasAnyCarAccident = true; }
    /// The revive: no accident, and the delay starts again.
    void ResetAccident();

private:
    Ref<GameCanvasControl> _gameCanvasControl;
    bool _hasAnyCarAccident = false;
    /// Game time of the start or the revive.
    float _gameStartedTime = 0;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
