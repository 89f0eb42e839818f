/*
 * Runs one garage page, its kind set by subGarageType. RepresentButtonForFirstTime prepares the
 * buttons and sorts their positions into LockedChar and UnlockedChar; the roulette draws from
 * LockedChar. Ownership and selection live in the skins manager, which StateOf reads whenever
 * buttons are redrawn. UnlockChar selects a usable car, UnlockRandomChar starts the roulette
 * routine, and HandleOpenCashCar takes in cars opened through the garage manager. After a change
 * the page calls back into Garage, so that the shown car and the buttons follow.
 */
#include "collection/garage/sub_garage_control.h"

#include <algorithm>

#include "collection/garage/button_control.h"
#include "collection/garage/car_display_panel_control.h"
#include "collection/garage/garage_control.h"
#include "collection/garage/garage_manager.h"
#include "collection/skins/character_skins_manager.h"
#include "common/events/observable_extensions.h"
#include "engine/async/wait.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "features/vip/vip_canvas_control.h"
#include "features/vip/vip_manager.h"
#include "flow/home/home_panel_control.h"
#include "flow/level/show_sprite.h"
#include "gameplay/car/car_info.h"
#include "monetization/analytics/game_analytics_interfaces.h"

using namespace Velmora::DisposableActions;

namespace {

// The result points into `info` and is good only while that lives. It is null without an info or
// for a type outside the enum.
const std::vector<carData>* CarsOf(const CarInfo* info, SubGarageType type) {
    if (!info) return nullptr;
    switch (type) {
        case SubGarageType::Cash: return &info->CashUnlockCars;
        case SubGarageType::Chest: return &info->ChestUnlockCar;
        case SubGarageType::Percentage: return &info->PercentageUnlockCar;
        case SubGarageType::legendary: return &info->VipUnlockCar;
        case SubGarageType::RaceMode: return &info->RaceUnlockCar;
    }
    return nullptr;
}

}  // namespace

void SubGarageControl::Inject(Injector& inject) {
    inject(_characterSkinsManager, _garageManager, _gameAnalytics);
    inject.Optional(_vipManager);
}

void SubGarageControl::OnDestroy() {
    _disposables.Dispose();
}

// The skins manager takes a group together with an id, so the same id can name different cars on
// different kinds of page.
std::string SubGarageControl::Group() const {
    switch (subGarageType) {
        case SubGarageType::Cash: return CharacterSkinsManager::CashChar;
        case SubGarageType::Chest: return CharacterSkinsManager::ChestChar;
        case SubGarageType::Percentage: return CharacterSkinsManager::PercentageChar;
        case SubGarageType::legendary: return CharacterSkinsManager::VIPChar;
        case SubGarageType::RaceMode: return CharacterSkinsManager::RaceModeChar;
    }
    return {};
}

ButtonState SubGarageControl::StateOf(int id) const {
    const std::string group = Group();
    const bool selected = _characterSkinsManager->GetSelected() == std::pair{group, id};
    // Legendary cars are never asked about one by one: an active VIP opens them all, and without
    // it even the selected car shows as locked.
    if (subGarageType == SubGarageType::legendary) {
        if (!_vipManager || !_vipManager->IsVipActive()) return ButtonState::isLocked;
        return selected ? ButtonState::isSelected : ButtonState::isUnlocked;
    }
    if (selected) return ButtonState::isSelected;
    return _characterSkinsManager->IsUnlocked(group, id) ? ButtonState::isUnlocked : ButtonState::isLocked;
}

// Meant to run once for a page: a further call would add another listener on a cash page and make
// a further set of button objects.
void SubGarageControl::RepresentButtonForFirstTime() {
    if (subGarageType == SubGarageType::Cash)
        AddTo(AddListener(_garageManager->OnOpenCashCar(),
                          [self = Ref<SubGarageControl>(this)](int id) {
                              if (self) self->HandleOpenCashCar(id);
                          }),
              _disposables);
    const std::vector<carData>* cars = CarsOf(Garage ? Garage->carInfo.get() : nullptr, subGarageType);
    // Legendary and race pages keep the buttons already in CharButtons and number them by position
    // below.
    const bool made = subGarageType == SubGarageType::Cash || subGarageType == SubGarageType::Chest ||
                      subGarageType == SubGarageType::Percentage;
    if (made && buttonRow) {
        CharButtons.clear();
        // IndexMax is left out: 0 and 9 make the cars 0 to 8.
        for (int id = IndexMin; id < IndexMax; id++) {
            const Template& kind =
                subGarageType == SubGarageType::Cash && id == 1 && CharButtonTutorial ? CharButtonTutorial : CharButton;
            if (!kind) break;
            SceneObject& object = Instantiate(kind, *buttonRow);
            object.SetName(Group() + std::to_string(id));
            object.SetLocalScale(0.9f);
            Ref<ButtonControl> button = object.GetInChildren<ButtonControl>(Inactive::Include);
            if (!button) continue;
            button->CharId = id;
            CharButtons.push_back(button);
        }
    }
    // Both lists hold positions in CharButtons, not car ids. On a page with an IndexMin of 9,
    // position 0 is car 9.
    UnlockedChar.clear();
    LockedChar.clear();
    for (int position = 0; position < int(CharButtons.size()); position++) {
        ButtonControl& button = *CharButtons[std::size_t(position)];
        button.SGC = this;
        if (Garage) button.GrayScaleMat = Garage->GrayScaleMat;
        if (subGarageType == SubGarageType::legendary) {
            button.CharId = position;
            button.buttonType = ButtonType::LegendaryButton;
        } else if (subGarageType == SubGarageType::RaceMode) {
            button.CharId = position;
            button.buttonType = ButtonType::RaceMode;
        }
        // A car beyond the end of the list keeps the picture its button came with.
        if (cars && button.CharId >= 0 && button.CharId < int(cars->size()) && button.UnlockedGraphics)
            ShowSprite(*button.UnlockedGraphics, (*cars)[std::size_t(button.CharId)].CarSprite);
        button.buttonState = StateOf(button.CharId);
        if (subGarageType == SubGarageType::Cash && (button.CharId == 0 || button.CharId == 1)) {
            // The starter car and the second car, which the first won-car offer hands over, are never drawn by the
            // roulette and always look owned.
            if (button.buttonState != ButtonState::isSelected) button.buttonState = ButtonState::isUnlocked;
            // Car 1 goes into neither list, which is what keeps it out of the draw.
            if (button.CharId == 0) UnlockedChar.push_back(position);
        } else if (button.buttonState == ButtonState::isLocked) {
            LockedChar.push_back(position);
        } else {
            UnlockedChar.push_back(position);
        }
        button.RepresentButton();
    }
}

// Reads the states afresh but leaves the position lists alone, so code that unlocks a cash car
// must also take it out of LockedChar.
void SubGarageControl::RepresentAllButtons() {
    for (const Ref<ButtonControl>& button : CharButtons) {
        if (!button) continue;
        button->buttonState = StateOf(button->CharId);
        button->RepresentButton();
    }
}

void SubGarageControl::Refresh() {
    if (!Garage) return;
    Garage->ChangeCar();
    if (Garage->carDisplay) Garage->carDisplay->ChangeModel();
    Garage->represetAllTheButtons();
}

// Unlocks nothing itself: it selects a car that is already unlocked, or a legendary one under an
// active VIP. For a locked car the selection stays as it was.
void SubGarageControl::UnlockChar(int id) {
    const std::pair<std::string, int> before = _characterSkinsManager->GetSelected();
    const std::string group = Group();
    if (subGarageType == SubGarageType::legendary) {
        if (_vipManager && _vipManager->IsVipActive()) _characterSkinsManager->SetSelected(group, id);
        Refresh();
    } else if (_characterSkinsManager->IsUnlocked(group, id)) {
        _characterSkinsManager->SetSelected(group, id);
        Refresh();
    }
    const std::pair<std::string, int> after = _characterSkinsManager->GetSelected();
    // Comparing the two selections keeps a press on the car already selected out of the analytics.
    if (!after.first.empty() && after != before)
        _gameAnalytics->SkinChange(GarageControl::SkinName(after.first, after.second));
}

void SubGarageControl::UnlockRandomChar() {
    StartRoutine(SelectedCharAnimation());
}

// Returns positions taken from `locked`: the last is the car won, those before it are highlights.
// Three locked cars give min(15, 20) = 15 steps and so 16 draws; four or more give 21. The entries
// of `locked` must differ, or the highlight could stay in place.
std::vector<int> SubGarageControl::RouletteDraws(const std::vector<int>& locked, RandomGenerator& random) {
    if (locked.empty()) return {};
    const int count = int(locked.size());
    std::vector<int> draws{locked[std::size_t(random.Range(0, count))]};
    // A single car has no other to move to, so it wins without highlights.
    if (count == 1) return draws;
    const int steps = std::min(5 * count, 20);
    for (int step = 0; step < steps; step++) {
        // Evenly among the others, so that the highlight always moves.
        int next = random.Range(0, count - 1);
        // With {2, 5, 7} and 5 drawn last, the index is 0 or 1. Index 1 would repeat 5 and becomes
        // 2, so 2 and 7 have equal chances.
        if (locked[std::size_t(next)] == draws.back()) next = count - 1;
        draws.push_back(locked[std::size_t(next)]);
    }
    return draws;
}

Routine SubGarageControl::SelectedCharAnimation() {
    if (LockedChar.empty() || subGarageType != SubGarageType::Cash) {
        // The garage is told of the end on this way out too, though nothing was drawn.
        if (Garage) Garage->EndOfCharacterUlock();
        co_return;
    }
    _rouletteRunning = true;
    // The winner is settled before the first highlight; the animation only plays the list back.
    const std::vector<int> draws = RouletteDraws(LockedChar, Random());
    float wait = 0.1f;
    // The bound leaves out the winner. Waits grow from 0.1 s by 0.01 s, so 15 highlights end on a
    // wait of 0.24 s and take about 2.55 s.
    for (std::size_t highlight = 0; highlight + 1 < draws.size(); highlight++) {
        if (Ref<ButtonControl> button = CharButtons[std::size_t(draws[highlight])]) button->PlaySelectionAnimation();
        co_await Seconds(wait);
        wait += 0.01f;
    }
    const int drawn = draws.back();
    // Removes the entry equal to this position, not the one at this index. CharButtons keeps its
    // size, so the other positions stay valid.
    std::erase(LockedChar, drawn);
    Ref<ButtonControl> winner = CharButtons[std::size_t(drawn)];
    const int id = winner ? winner->CharId : 0;
    const std::string group = Group();
    // Ownership and selection are stored before the redraws below, because StateOf reads both.
    _characterSkinsManager->Unlock(group, id);
    _characterSkinsManager->SetSelected(group, id);
    const std::string name = GarageControl::SkinName(group, id);
    if (Garage) {
        Garage->ChangeCar();
        if (Garage->carDisplay) Garage->carDisplay->ChangeModel();
    }
    _gameAnalytics->SkinChange(name);
    if (Garage) {
        Garage->RefreshCashDisplays();
        Garage->represetAllTheButtons();
    }
    // Cleared before the garage hears of the end, so whatever that call reaches finds the roulette
    // over.
    _rouletteRunning = false;
    if (Garage) Garage->EndOfCharacterUlock();
    if (winner) winner->PlayUnlockAnimation();
    const auto [unlockType, cost] = UnlockReport(subGarageType, CharacterPrice);
    _gameAnalytics->SkinUnlock(name, unlockType, cost);
}

// Gives the unlock's kind and cost for the analytics. The cash page alone reports the price passed
// in, so 500 gives "soft_random" and 500; a type outside the enum is reported like cash.
std::pair<std::string, int> SubGarageControl::UnlockReport(SubGarageType type, int cashPrice) {
    switch (type) {
        case SubGarageType::Cash: return {"soft_random", cashPrice};
        case SubGarageType::Chest: return {"key", 3};
        case SubGarageType::Percentage: return {"win_level", 0};
        case SubGarageType::legendary: return {std::string(Velmora::Vip::VipCanvasControl::VipCarsUnlockType), 0};
        case SubGarageType::RaceMode: return {"race", 0};
    }
    return {"soft_random", cashPrice};
}

// Looks for the button with this car id, since LockedChar needs its position. A page without such
// a button does nothing, not even the unlock. The car is unlocked but not selected.
void SubGarageControl::HandleOpenCashCar(int id) {
    for (int position = 0; position < int(CharButtons.size()); position++) {
        if (!CharButtons[std::size_t(position)] || CharButtons[std::size_t(position)]->CharId != id) continue;
        // Takes the car out of the roulette's reach; a position not in the list changes nothing.
        std::erase(LockedChar, position);
        _characterSkinsManager->Unlock(CharacterSkinsManager::CashChar, id);
        if (Garage) Garage->represetAllTheButtons();
        if (auto home = HomePanelControl::Instance()) home->ButtonState();
        return;
    }
}
