#pragma once

#include <memory>

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "flow/home/car_turntable.h"

class Button;
class IHapticFeedbackManager;
struct CarInfo;
namespace Game::BackButton {
class IBackButtonManager;
}

/// The chest car just won, on a turntable between two shines, with the button that takes it. The car is already the
/// player's: the panel only presents it.
class ChestPrizeClaimPanelControl : public Component {
public:
    void DisplayBestPrize(int OfferCar);
    void OnClaimButtonPressed();

    void Inject(Injector& inject) override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<SceneObject> CarDisplayPanel;
    Ref<Button> ClaimButton;
    Ref<SceneObject> BackShine01, BackShine02;
    Ref<SceneObject> charHolder;
    std::shared_ptr<const CarInfo> carInfo;
    CarTurntable turntable;

private:
    void HandleBackButton();

    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _backButtonDisposable;
    Vec3 _holderScale{1};
};
