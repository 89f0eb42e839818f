#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/async/routine.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class ButtonControl;
enum class ButtonState;
class GarageControl;
class ICharacterSkinsManager;
class IGarageManager;
namespace Analytics {
class IGameAnalytics;
}
namespace Velmora::Vip {
class IVipManager;
}

/// The kinds of panel, in the order their colours and captions are listed.
enum class SubGarageType { Cash, Chest, Percentage, legendary, RaceMode };

/// One page of the garage: the cars of one group (a range of them for the cash pages) as a row of buttons, and the
/// roulette that hands out a random locked cash car.
class SubGarageControl : public Component {
public:
    /// The skin group its cars belong to.
    std::string Group() const;
    /// How a roulette's unlock on a page of this type is reported: the unlock type and the cost.
    static std::pair<std::string, int> UnlockReport(SubGarageType type, int cashPrice);
    /// Makes the buttons and draws them, once, when the garage is created.
    void RepresentButtonForFirstTime();
    /// Redraws every button from the skin collection.
    void RepresentAllButtons();
    /// Selects the car if it is owned, then refreshes the car, the preview and the panels.
    void UnlockChar(int id);
    /// Starts the roulette on this panel.
    void UnlockRandomChar();
    /// A cash car opened by a reward: owned now, not selected.
    void HandleOpenCashCar(int id);
    bool IsRouletteRunning() const { return _rouletteRunning; }
    /// The roulette's cars among the locked positions: the highlights in order (five a locked car, at most twenty,
    /// none for a single car), then the winner. No car follows itself.
    static std::vector<int> RouletteDraws(const std::vector<int>& locked, RandomGenerator& random);

    /// The garage's own end: a page never shown has had no `OnCreate`, so its `OnDestroy` does not come.
    void DisposeSubscriptions() { _disposables.Dispose(); }

    void Inject(Injector& inject) override;
    void OnDestroy() override;

    SubGarageType subGarageType = SubGarageType::Cash;
    /// The ids shown are `IndexMin` up to `IndexMax` - 1.
    int IndexMin = 0, IndexMax = 0;
    std::vector<Ref<ButtonControl>> CharButtons;
    /// Positions in `CharButtons`.
    std::vector<int> UnlockedChar, LockedChar;
    Ref<GarageControl> Garage;
    /// Where new buttons go.
    Ref<SceneObject> buttonRow;
    Template CharButton, CharButtonTutorial;
    /// Cash for a random car of this panel.
    int CharacterPrice = 1000;

private:
    Routine SelectedCharAnimation();
    void Refresh();
    ButtonState StateOf(int id) const;

    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    IGarageManager* _garageManager = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    Velmora::Vip::IVipManager* _vipManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposables;
    bool _rouletteRunning = false;
};
