#pragma once

#include <string>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

class Button;
class IMergeAnalytics;
class Label;
class SceneObject;
namespace Controllers::Merge {
class IMergeManager;
}
namespace UI::InfoDialog {
class ISystemMessageManager;
}
namespace Velmora::Ads {
class IAdFreeMode;
class IAdManager;
}  // namespace Velmora::Ads

namespace GameUI::Merge {

class CellView;

/// The cover of a field cell that opens after a number of rewarded ads: it counts the ads watched (saved with the
/// board), offers the next one, opens the cell once the count is reached, and shakes its ad sign while the open
/// part of the field is full. In the ad-free game it opens its cell at once.
class AdLockedCellView final : public Component {
public:
    Ref<CellView> cellView;
    int needShowRewardCount = 1;
    /// The ad sign that shakes.
    Ref<SceneObject> noAdsRect;
    Ref<Label> countedText;
    /// Once an ad was watched: {0} ads watched, {1} ads needed.
    std::string progressUnlockTextPattern = "{0}/{1}";
    Ref<Button> adsButton;
    /// The turns of one shake, 0.1 s each.
    std::vector<Vec3> adIconTweenRotateVectors;

    void StopShakeAnimation();
    bool IsShaking() const;

    void Inject(Injector& inject) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static constexpr float ShakeDelay = 2;
    static constexpr float ShakeStepSeconds = 0.1f;

    void SetUp();
    void CheckLock();
    void ShowAd();
    void CheckShaking();
    void StartShake();

    Controllers::Merge::IMergeManager* _mergeManager = nullptr;
    Velmora::Ads::IAdManager* _adManager = nullptr;
    IMergeAnalytics* _mergeAnalytics = nullptr;
    UI::InfoDialog::ISystemMessageManager* _systemMessageManager = nullptr;
    Velmora::Ads::IAdFreeMode* _adFreeMode = nullptr;

    int _count = 0;
    Sequence _shake;
    bool _setUp = false;
    Velmora::DisposableActions::CompositeDisposable _subscriptions;
};

}  // namespace GameUI::Merge
