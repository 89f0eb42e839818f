#pragma once

#include "common/factory/singleton.h"

namespace Velmora::Ads {

/// Adds up the seconds the player spends driving levels, which pace interstitials. The level flow starts a stretch at
/// a level's first touch and adds it when the level ends or a revive is granted; a completed ad starts the sum again.
/// Time is real time since start-up, whatever the game's time scale.
class TimerManager final : public Singleton<TimerManager> {
public:
    float AdTimer() const { return _adTimer; }
    void SetAdTimer(float seconds) { _adTimer = seconds; }
    /// `AdTimer` and the running stretch.
    float CurrentAdTimer() const;
    bool IsRecording() const { return _isRecording; }

    void RecordTime();
    /// Adds the time since the last `RecordTime`, even when no stretch is running.
    void IncreaseTime();
    void ResetAdTimer();

private:
    float _adTimer = 0;
    float _recordedTime = 0;
    bool _isRecording = false;
};

}  // namespace Velmora::Ads
