#pragma once

#include <memory>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "monetization/ads/ad_free_mode_interfaces.h"

namespace Velmora::SaveProgress {
class IProgressManager;
}

namespace Velmora::Ads {

/// Whether the player has bought the game without ads: the store's answer as the device gives it (`adFree` in
/// `platform.json`), read at start-up, and what the purchase flow reports later. Saves under "AdFreeMode" whether the
/// mode was ever active and what it was when the game last ran.
class AdFreeMode final : public Object, public IAdFreeMode, public IInitializableAsync {
public:
    static constexpr std::string_view SaveKey = "AdFreeMode";

    class PersistentData : public Object {
    public:
        bool WasEverActive = false;
        /// The mode as the last run left it.
        bool IsActive = false;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (WasEverActive, IsActive), (), ())
    };

    void Inject(Injector& inject) override;
    /// Reads the device's answer and the record; comes before the services that read the mode.
    Task<> Initialize() override;

    bool IsActive() const override { return _isActive; }
    DisposableActions::DisposableAction<bool>& ActiveChangedAction() override { return _activeChangedAction; }
    bool WasEverActive() const override { return _record && _record->WasEverActive; }
    bool ChangedThisRun() const override { return _changedThisRun; }

    /// A purchase or a refund during the run.
    void SetActive(bool isActive);

private:
    void Save();

    SaveProgress::IProgressManager* _progressManager = nullptr;
    std::shared_ptr<PersistentData> _record;
    DisposableActions::DisposableAction<bool> _activeChangedAction;
    bool _isActive = false;
    bool _changedThisRun = false;
};

}  // namespace Velmora::Ads
