#include "monetization/ads/ad_free_mode.h"

#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "engine/inject/injector.h"
#include "persistence/save/progress_interfaces.h"

namespace Velmora::Ads {

void AdFreeMode::Inject(Injector& inject) {
    inject(_progressManager);
}

Task<> AdFreeMode::Initialize() {
    _record = _progressManager->GetOrCreateValue<PersistentData>(std::string(SaveKey));
    _isActive = Device::Settings().adFree;
    // A purchase or refund since the last run counts as a change of this run: the services that switched ads for the
    // old value switch them back.
    _changedThisRun = _record->IsActive != _isActive;
    Save();
    return CompletedTask();
}

void AdFreeMode::SetActive(bool isActive) {
    if (isActive == _isActive) return;
    _isActive = isActive;
    _changedThisRun = true;
    Save();
    _activeChangedAction.Invoke(isActive);
}

void AdFreeMode::Save() {
    if (!_record) return;
    _record->IsActive = _isActive;
    if (_isActive) _record->WasEverActive = true;
    _progressManager->SetDirty(std::string(SaveKey));
}

}  // namespace Velmora::Ads
