#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "flow/home/car_turntable.h"

class Button;
class GameOverCanvasControl;
class ICharacterSkinsManager;
class IHapticFeedbackManager;
class ITutorialManager;
class TutorialConfig;
struct CarInfo;
namespace Velmora::Ads {
class IAdManager;
class IAdFreeMode;
}  // namespace Velmora::Ads
namespace Analytics {
class IGameAnalytics;
}
namespace UI::InfoDialog {
class ISystemMessageManager;
}
namespace Game::BackButton {
class IBackButtonManager;
}

/// The car won by the unlock bar: it turns on a turntable, and the player takes it for an ad or gives it up. Before the
/// merge-board tutorial is done it hands over the second cash car for free instead. The result screen opens it by
/// activating its object, and it goes back to the result screen, or straight to the next level, when it is done.
class PercentageCarClaimPanelControl : public Component {
public:
    static Ref<PercentageCarClaimPanelControl> Instance() { return _instance; }

    void OnGetItButtonPressed();
    void OnLooseItuttonPressed();
    void OnContinueButtonPressed();
    void HandleBackButton();

    /// The car on offer: its group and its index there.
    const std::string& CarType() const { return _carType; }
    int CarIndexToOffer() const { return _carIndexToOffer; }
    bool CarUnlocked() const { return _carUnlocked; }

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Fired each time the panel closes.
    Velmora::DisposableActions::DisposableAction<> OnClosed;

    /// Hidden once the car is claimed; they must hold both the get-it and the lose-it button.
    std::vector<Ref<SceneObject>> vanishObjcts;
    Ref<SceneObject> DisplayPanel;
    Ref<Button> GetItButton, LooseItButton, ContinueButton;
    Ref<SceneObject> view, waitView;
    Ref<SceneObject> charHolder;
    std::shared_ptr<const CarInfo> carInfo;
    /// The get-it button's two faces: with the ad sign, and free.
    Ref<SceneObject> _rewardGetIt, _freeGetIt;
    Ref<SceneObject> newCarText, congratsText;
    /// None counts as done: without a merge board there is no tutorial to wait for.
    const TutorialConfig* mergeTutorial = nullptr;
    Ref<GameOverCanvasControl> gameOverCanvasControl;
    CarTurntable turntable;

private:
    static constexpr const char* PulseTween = "ClaimPanelGetItPulse";

    void Activate();
    void GiveTheCharacter();
    bool MergeTutorialDone() const;
    bool AdFree() const;
    void Haptic();
    void ReopenResult();

    static inline Ref<PercentageCarClaimPanelControl> _instance;

    ITutorialManager* _tutorialManager = nullptr;
    Velmora::Ads::IAdManager* _adManager = nullptr;
    Velmora::Ads::IAdFreeMode* _adFreeMode = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    UI::InfoDialog::ISystemMessageManager* _systemMessageManager = nullptr;
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;

    std::string _carType;
    int _carIndexToOffer = 0;
    bool _carUnlocked = false;
    /// The claim is under way: a second press cannot start it again.
    bool _claiming = false;
    bool _needSkipGameOverScreen = false;
    bool _leaving = false;
    Velmora::DisposableActions::CompositeDisposable _leaderboardCloseDisposable, _backButtonDisposable;
};
