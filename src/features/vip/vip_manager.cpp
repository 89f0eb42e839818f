/*
 * Works out whether the perks are on from two sources, ad-free mode and the granted subscription,
 * and passes changes to listeners and the ad service. A subscription change goes through
 * SetVipAccessGranted, which raises the action and switches the ads; a change of ad-free mode goes
 * to UpdateAdsState, which touches the ads alone. Until Initialize has loaded the saved data, the
 * getters for it return defaults and the setters do nothing.
 */
#include "features/vip/vip_manager.h"

#include "common/events/observable_extensions.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "engine/inject/injector.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/ads/ads_for_organic_users_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "platform/store/purchase_store.h"

namespace Velmora::Vip {

void VipManager::Inject(Injector& inject) {
    inject(_progressManager, _adManager, _adsForOrganicUsers, _adFreeMode);
}

Task<> VipManager::Initialize() {
    _data = _progressManager->GetOrCreateValue<PersistentData>(std::string(SaveKey));
    DisposableActions::AddTo(
        DisposableActions::AddListener(_adFreeMode->ActiveChangedAction(), [this](bool) { UpdateAdsState(); }),
        _subscriptions);
    IPurchaseStore* store = PurchaseStore::Current();
    // With no store on the device, the platform settings' vip flag decides instead.
    _isVipAccessGranted = store ? store->Owns(PurchaseStore::VipSubscription) : Device::Settings().vip;
    // Asks for the combined state, so ad-free mode alone also announces VIP at start-up.
    if (IsVipActive()) GiveVIPAccess();
    // Catches up on an ad-free change from earlier in this run, which the listener above was
    // attached too late to hear.
    if (_adFreeMode->WasEverActive() && _adFreeMode->ChangedThisRun()) UpdateAdsState();
    return CompletedTask();
}

bool VipManager::IndicatorVIP() const {
    return _data && _data->IndicatorVIP;
}

void VipManager::SetIndicatorVIP(bool value) {
    if (!_data) return;
    _data->IndicatorVIP = value;
    SetDirty();
}

std::int64_t VipManager::VipGiftLastTimeBinary() const {
    return _data ? _data->VipGiftLastTimeBinary : 0;
}

void VipManager::SetVipGiftLastTimeBinary(std::int64_t value) {
    if (!_data) return;
    _data->VipGiftLastTimeBinary = value;
    SetDirty();
}

bool VipManager::IsVipActive() const {
    return _adFreeMode->IsActive() || _isVipAccessGranted;
}

void VipManager::SetVipAccessGranted(bool granted) {
    // Repeated reports of the same state are dropped, so listeners hear one call per change.
    if (granted == _isVipAccessGranted) return;
    _isVipAccessGranted = granted;
    if (granted)
        GiveVIPAccess();
    else
        TakeAwayVIPAccess();
}

void VipManager::BuyVipAccess() {
    IPurchaseStore* store = PurchaseStore::Current();
    if (!store || _isPurchasePending || IsVipActive()) return;
    _isPurchasePending = true;
    Log::Info("[VipManager] Asking the store for the VIP subscription");
    // Holds the `_self` cell weakly. The cell dies with this service, so a late answer finds
    // nothing to lock and returns.
    store->Purchase(PurchaseStore::VipSubscription, [weak = std::weak_ptr(_self)](bool bought) {
        auto self = weak.lock();
        if (!self) return;
        VipManager& manager = **self;
        // Cleared on either answer, so a declined purchase can be tried again.
        manager._isPurchasePending = false;
        if (!bought) {
            Log::Info("[VipManager] The VIP subscription was not bought");
            return;
        }
        manager.SetVipAccessGranted(true);
    });
}

void VipManager::GiveVIPAccess() {
    Log::Info("Giving VIP Access");
    _vipChangeActiveAction.Invoke(true);
    _adManager->SetBannerEnabled(false, false);
    _adManager->SetInterstitialEnabled(false, false);
}

void VipManager::TakeAwayVIPAccess() {
    Log::Info("Revoking VIP");
    _vipChangeActiveAction.Invoke(false);
    const bool enabled = _adsForOrganicUsers->IsEnableAds();
    Log::Info("[VipManager] Ads after VIP ended: {}", enabled ? "True" : "False");
    SetAds(enabled);
}

void VipManager::UpdateAdsState() {
    // Both conditions must hold: if ad-free mode ends while the subscription is held, the ads stay
    // off.
    SetAds(!IsVipActive() && _adsForOrganicUsers->IsEnableAds());
}

void VipManager::SetAds(bool enabled) {
    _adManager->SetBannerEnabled(enabled, false);
    _adManager->SetInterstitialEnabled(enabled, false);
}

void VipManager::SetDirty() {
    _progressManager->SetDirty(std::string(SaveKey));
}

}  // namespace Velmora::Vip
