#pragma once

#include <cstdint>
#include <memory>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Velmora::Ads {
class IAdFreeMode;
class IAdManager;
}  // namespace Velmora::Ads
namespace Velmora::SaveProgress {
class IProgressManager;
}
namespace Controllers {
class IAdsForOrganicUsersManager;
}

namespace Velmora::Vip {

class IVipManager {
public:
    virtual ~IVipManager() = default;

    /// True when VIP access is granted, false when it is withdrawn.
    virtual DisposableActions::DisposableAction<bool>& VipChangeActiveAction() = 0;
    /// The home screen's garage badge after a grant.
    virtual bool IndicatorVIP() const = 0;
    virtual void SetIndicatorVIP(bool value) = 0;
    /// The local time of the last daily gift, as a date's 64-bit form; 0 for none.
    virtual std::int64_t VipGiftLastTimeBinary() const = 0;
    virtual void SetVipGiftLastTimeBinary(std::int64_t value) = 0;
    virtual bool IsVipActive() const = 0;
};

/// The VIP perks: while the game is ad-free or the player holds the VIP subscription, banner and interstitial ads are
/// off, the VIP cars are in the garage and a daily gift is due. The subscription is the device store's: it says at
/// start-up whether the player holds it, and sells it when the player asks. Saves the garage badge and the last gift
/// time under "VipManager".
class VipManager final : public Object, public IVipManager, public IInitializableAsync {
public:
    static constexpr std::string_view SaveKey = "VipManager";

    class PersistentData : public Object {
    public:
        bool IndicatorVIP = false;
        std::int64_t VipGiftLastTimeBinary = 0;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (IndicatorVIP, VipGiftLastTimeBinary), (), ())
    };

    void Inject(Injector& inject) override;
    /// Comes after the ad-free mode, the ad service and the ad switches.
    Task<> Initialize() override;

    DisposableActions::DisposableAction<bool>& VipChangeActiveAction() override { return _vipChangeActiveAction; }
    bool IndicatorVIP() const override;
    void SetIndicatorVIP(bool value) override;
    std::int64_t VipGiftLastTimeBinary() const override;
    void SetVipGiftLastTimeBinary(std::int64_t value) override;
    bool IsVipActive() const override;

    /// What the subscription reports when it starts or ends during the run.
    void SetVipAccessGranted(bool granted);
    bool IsVipAccessGranted() const { return _isVipAccessGranted; }
    /// Asks the store for the subscription; the perks start when the store says it is bought. Nothing while the
    /// perks are on or a purchase is open.
    void BuyVipAccess();
    bool IsPurchasePending() const { return _isPurchasePending; }

    void GiveVIPAccess();
    void TakeAwayVIPAccess();
    void UpdateAdsState();

private:
    void SetAds(bool enabled);
    void SetDirty();

    SaveProgress::IProgressManager* _progressManager = nullptr;
    Ads::IAdManager* _adManager = nullptr;
    Controllers::IAdsForOrganicUsersManager* _adsForOrganicUsers = nullptr;
    Ads::IAdFreeMode* _adFreeMode = nullptr;
    std::shared_ptr<PersistentData> _data;
    DisposableActions::DisposableAction<bool> _vipChangeActiveAction;
    DisposableActions::CompositeDisposable _subscriptions;
    bool _isVipAccessGranted = false;
    bool _isPurchasePending = false;
    // The store answers in a later frame, possibly after this service has gone.
    std::shared_ptr<VipManager*> _self = std::make_shared<VipManager*>(this);
};

}  // namespace Velmora::Vip
