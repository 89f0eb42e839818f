/*
 * Sums stretches of unscaled time, each opened by RecordTime and closed by IncreaseTime. The
 * stored sum changes only on closing, so a reader who needs the running stretch too must use
 * CurrentAdTimer.
 */
#include "monetization/ads/timer_manager.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"

namespace Velmora::Ads {
namespace {

float Now() {
    return float(FrameTime::UnscaledNow());
}

bool IsDebugBuild() {
    return Device::HasApplication() && Device::Application().IsDebug();
}

}  // namespace

float TimerManager::CurrentAdTimer() const {
    // With 40 seconds stored and a stretch begun at 100, a call at 112 gives 40 + 12 = 52.
    return _isRecording ? _adTimer + (Now() - _recordedTime) : _adTimer;
}

void TimerManager::RecordTime() {
    _recordedTime = Now();
    _isRecording = true;
    if (IsDebugBuild()) Log::Info("[TimerManager] RecordTime");
}

void TimerManager::IncreaseTime() {
    _adTimer += Now() - _recordedTime;
    _isRecording = false;
    if (IsDebugBuild()) Log::Info("[TimerManager] IncreaseTime {}", _adTimer);
}

void TimerManager::ResetAdTimer() {
    _adTimer = 0;
    if (IsDebugBuild()) Log::Info("[TimerManager] ResetAdTimer");
}

}  // namespace Velmora::Ads
