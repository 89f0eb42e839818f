/*
 * Runs the garage screen around one number, `_selectedSubPanel`: the index of the page to rest on.
 * The arrows and the opening code change only that index or jump to it; each frame `OnFrame` then
 * eases the strip towards its page and `ButtonAtivity` redraws dots, arrows, unlock buttons,
 * panels and captions to match. A drag in progress stops this, as does a garage that has not yet
 * jumped to its first page. A random unlock locks the controls in `unlockRandomColor`, and they
 * stay locked until `EndOfCharacterUlock` is called. The order of `SubPanels` matters, because a
 * selected skin's group is mapped to a fixed index.
 */
#include "collection/garage/garage_control.h"

#include <algorithm>
#include <cctype>

#include "collection/garage/car_display_panel_control.h"
#include "collection/garage/garage_manager.h"
#include "collection/garage/garage_pop_up.h"
#include "collection/garage/random_unlock_button_control.h"
#include "collection/garage/rewarded_video_button_control.h"
#include "collection/garage/sub_garage_control.h"
#include "collection/skins/character_skins_manager.h"
#include "common/events/observable_extensions.h"
#include "common/utility/coin_burst.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/vip/vip_manager.h"
#include "flow/home/home_panel_control.h"
#include "flow/level/cash_display.h"
#include "flow/ui/back_button_manager.h"
#include "framework/units/unit_filter.h"
#include "gameplay/car/car_info.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/car/main_car_setter_ability.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/level/game_loader.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"

using namespace Velmora::DisposableActions;
using Velmora::UnitsExtensions::GameUnit;

namespace {

// The offset is added to the present position, so a second call moves the object again, whereas
// the scale is set outright. A scale of 0 leaves the object's own scale alone.
void Nudge(const Ref<SceneObject>& object, Vec2 offset, float scale = 0) {
    if (!object) return;
    if (Ref<RectTransform> rect = object->Get<RectTransform>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + offset);
    if (scale > 0) object->SetLocalScale(scale);
}

SceneObject* ObjectOf(const Ref<Button>& button) {
    return button ? &button->Owner() : nullptr;
}

}  // namespace

std::string GarageControl::SkinName(const std::string& group, int id) {
    std::string name = group + "_" + std::to_string(id);
    // `tolower` is undefined for negative values, so each character goes in as unsigned.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

void GarageControl::Inject(Injector& inject) {
    inject(_characterSkinsManager, _garageManager, _walletManager, _backButtonManager);
    // These two services may be absent, so each use of them tests for null. The four above are
    // used without a test.
    inject.Optional(_vipManager);
    inject.Optional(_hapticFeedbackManager);
}

void GarageControl::Haptic() {
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
}

void GarageControl::OnCreate() {
    _instance = this;
    // The race page has to join `SubPanels` before the loop below, or it would get neither its
    // `Garage` pointer nor its first drawing.
    UpdateDisplayForRaceMode();
    // Cash car 0 is given at every creation, before the pages are set up, so that they already
    // find it unlocked.
    _characterSkinsManager->Unlock(CharacterSkinsManager::CashChar, 0);
    for (const Ref<SubGarageControl>& page : SubPanels) {
        if (!page) continue;
        page->Garage = this;
        page->RepresentButtonForFirstTime();
    }
    _carSetters =
        Velmora::UnitFilter::UnitFilter<>::NewFilter<GameUnit>().With<Gameplay::Player::MainCarSetterAbility>().Build(
            &_disposables);
    LongDeviceSupport();
}

void GarageControl::OnDestroy() {
    _backButtonDisposable.Dispose();
    for (const Ref<SubGarageControl>& page : SubPanels)
        if (page) page->DisposeSubscriptions();
    _disposables.Dispose();
    // Another garage may have taken the slot in its own `OnCreate`; only the one still registered
    // clears it.
    if (_instance.Get() == this) _instance = nullptr;
}

void GarageControl::UpdateDisplayForRaceMode() {
    if (raceModePanel) {
        raceModePanel->Owner().SetActive(true);
        SubPanels.push_back(raceModePanel);
    }
    // Counts the race page too, so it must follow the `push_back`: 7 pages of 1080 make a strip
    // 7560 wide.
    if (scrollContent) scrollContent->sizeDelta.x = pageWidth * float(SubPanels.size());
    if (raceDot) raceDot->SetActive(true);
}

// A 1080 by 1920 screen has a ratio of 1.78 and returns here; 1080 by 2400 gives 2.22 and is
// adjusted. The width test also prevents a division by zero. As the offsets add up, this should
// run once per garage, which `OnCreate` does.
void GarageControl::LongDeviceSupport() {
    if (Screen::Width() <= 0 || float(Screen::Height()) / float(Screen::Width()) < 1.8f) return;
    Nudge(scrollView ? &scrollView->Owner() : nullptr, {0, 0}, 0.83f);
    Nudge(ObjectOf(leftArrow), {-15, -15});
    Nudge(ObjectOf(rightArrow), {15, -15});
    Nudge(garageCasing, {0, -70});
    Nudge(ObjectOf(backButton), {15, -70}, 0.8f);
    Nudge(unlockTypePanel ? &unlockTypePanel->Owner() : nullptr, {15, -70}, 0.8f);
    Nudge(carDisplay ? &carDisplay->Owner() : nullptr, {0, -70}, 0.85f);
    if (randomUnlockButton) {
        // The two unlock buttons take their smaller size through `InitialScale`; `Nudge` gets no
        // scale for them and only moves them.
        randomUnlockButton->InitialScale = 0.8f;
        Nudge(&randomUnlockButton->Owner(), {25, 50});
    }
    if (rewardedVideoButton) {
        rewardedVideoButton->InitialScale = 0.8f;
        Nudge(&rewardedVideoButton->Owner(), {-25, 50});
    }
    // Moves the parent of the first dot, which carries the dots under it along in one step.
    if (!pageDots.empty() && pageDots.front()) Nudge(pageDots.front()->Owner().Parent(), {0, 50});
    Nudge(keyPanel, {0, 50});
    Nudge(percentagePanel, {0, 50});
}

bool GarageControl::IsVipSkinApplied() const {
    return _characterSkinsManager->GetSelected().first == CharacterSkinsManager::VIPChar;
}

bool GarageControl::IsRaceModeSkinApplied() const {
    return _characterSkinsManager->GetSelected().first == CharacterSkinsManager::RaceModeChar;
}

// One affordable page is enough. With 600 cash, a page priced 500 that still has a locked car
// gives true; if only a page priced 1000 has locked cars, the answer is false.
bool GarageControl::IsReadyBuyRandomCar() const {
    if (_garageManager->IsAllCashCarUnlocked() || !cashCurrency) return false;
    const std::int64_t cash = _walletManager->GetCurrentAmount(*cashCurrency);
    for (const Ref<SubGarageControl>& page : SubPanels)
        if (page && page->subGarageType == SubGarageType::Cash && !page->LockedChar.empty() &&
            cash >= page->CharacterPrice)
            return true;
    return false;
}

void GarageControl::ChangeCar() {
    if (auto loader = GameLoader::Instance(); loader && loader->IsTurnLeft()) return;
    // Only the first unit the filter yields is changed, and with none the call does nothing.
    GameUnit* car = _carSetters ? _carSetters->First() : nullptr;
    if (!car) return;
    if (auto* setter = car->GetAbility<Gameplay::Player::MainCarSetterAbility>()) setter->ChangeCar();
}

void GarageControl::Show() {
    GarageOpen = true;
    if (panel) {
        panel->SetActive(true);
        // Ends a pop still running from an earlier opening, which would otherwise keep writing the
        // scale set below.
        Tweens::Kill(*panel);
        panel->SetLocalScale(1.25f);
        Tweens::Scale(*panel, 1.1f, 0.25f).SetUnscaled();
    }
    // Read into a local first, because `GetSelectedCharPanelIndex` clears the indicator. The first
    // opening without news jumps to the selected car's page and sets `FirstMoveDone`, so later
    // openings stay where the player left off. An opening with news resets the flag, so the next
    // one jumps again.
    const bool vipNews = _vipManager && _vipManager->IndicatorVIP();
    if (!FirstMoveDone || vipNews) {
        FirstMoveDone = !vipNews;
        GotoDirectCurrentSeletedPanel(GetSelectedCharPanelIndex());
    }
    if (IsRaceModeSkinApplied()) represetAllTheButtons();
    // Drops the listener of an earlier `Show`, so that two calls in a row do not answer one back
    // press twice.
    _backButtonDisposable.Dispose();
    AddTo(AddListener(*_backButtonManager,
                      [this] {
                          // Not while the roulette holds the screen.
                          if (backButton && backButton->interactable) OnBackButtonPressed();
                      }),
          _backButtonDisposable);
}

void GarageControl::Hide() {
    // Comes before the panel test, so that the back listener goes even when there is no panel.
    _backButtonDisposable.Dispose();
    if (!panel) return;
    Tweens::Kill(*panel);
    panel->SetLocalScale(1.25f);
    panel->SetActive(false);
}

void GarageControl::OnBackButtonPressed() {
    GarageOpen = false;
    if (auto home = HomePanelControl::Instance()) home->ButtonState();
    Haptic();
    Hide();
}

// Not a plain getter: it uses up the VIP news, so a second call in a row answers with the selected
// car's page instead.
int GarageControl::GetSelectedCharPanelIndex() {
    if (_vipManager && _vipManager->IndicatorVIP()) {
        _vipManager->SetIndicatorVIP(false);
        return std::max(0, int(SubPanels.size()) - 1);
    }
    const auto [group, id] = _characterSkinsManager->GetSelected();
    if (group == CharacterSkinsManager::CashChar) return CashPanelOf(id);
    // The numbers are positions in `SubPanels`: cash on 0 to 2, then chest, percentage, VIP and
    // race. Inserting or reordering pages means changing them here and in `CashPanelOf`. Chest and
    // percentage fall back to page 0 when their page does not hold the id; 5 and 6 are returned
    // unchecked and rely on the clamp in `SetSelectedSubPanel`.
    if (group == CharacterSkinsManager::ChestChar) return PanelHolds(3, id) ? 3 : 0;
    if (group == CharacterSkinsManager::PercentageChar) return PanelHolds(4, id) ? 4 : 0;
    if (group == CharacterSkinsManager::VIPChar) return 5;
    if (group == CharacterSkinsManager::RaceModeChar) return 6;
    return 0;
}

// The range is half open: with `IndexMin` 9 and `IndexMax` 18 a page holds ids 9 to 17. A missing
// page holds nothing. A negative `panel` is not caught, so callers must pass 0 or more.
bool GarageControl::PanelHolds(int panel, int id) const {
    return panel < int(SubPanels.size()) && SubPanels[std::size_t(panel)] &&
           id >= SubPanels[std::size_t(panel)]->IndexMin && id < SubPanels[std::size_t(panel)]->IndexMax;
}

int GarageControl::CashPanelOf(int id) const {
    for (int panel = 0; panel < 3; panel++)
        if (PanelHolds(panel, id)) return panel;
    return 0;
}

void GarageControl::ShowCashCarPage(int id) {
    GotoDirectCurrentSeletedPanel(CashPanelOf(id));
    // The jump above redraws the pages' buttons only when it ends on the last page, so a cash page
    // needs this call.
    represetAllTheButtons();
}

// Spreads the pages evenly over 0 to 1: of 7 pages, page 3 sits at 3/6 = 0.5. With one page or
// none the answer is 0, which avoids dividing by zero.
float GarageControl::PageScroll(int page) const {
    const int last = int(SubPanels.size()) - 1;
    return last > 0 ? std::min(1.f, float(page) / float(last)) : 0.f;
}

void GarageControl::SetSelectedSubPanel(int page) {
    // The inner `max` keeps the upper bound from falling below the lower one when there are no
    // pages. The index is then 0 with nothing behind it, so code that indexes `SubPanels` checks
    // for an empty list first.
    _selectedSubPanel = std::clamp(page, 0, std::max(0, int(SubPanels.size()) - 1));
}

void GarageControl::SetScrollPosition(float position) {
    _scrollPosition = std::clamp(position, 0.f, 1.f);
    if (!scrollContent) return;
    const float width = pageWidth * float(SubPanels.size());
    const Vec2 at = scrollContent->AnchoredPosition();
    // With 7 pages of 1080 the strip is 7560 wide and travels 6480: position 0 puts it at 3780,
    // 0.5 at 540 and 1 at -2700. Neighbouring pages are thus exactly one page width apart.
    scrollContent->SetAnchoredPosition({width / 2 - _scrollPosition * (width - pageWidth), at.y});
}

// Jumps without easing. The index is set first, so that the scroll position is worked out from the
// clamped page and not from the argument.
void GarageControl::GotoDirectCurrentSeletedPanel(int page) {
    SetSelectedSubPanel(page);
    SetScrollPosition(PageScroll(_selectedSubPanel));
    // Until this first jump `OnFrame` leaves the strip and the buttons alone.
    startComplete = true;
    if (_selectedSubPanel == int(SubPanels.size()) - 1) represetAllTheButtons();
    ButtonAtivity();
}

void GarageControl::ChangeSubPanelByButton(int direction) {
    Haptic();
    // Only the target changes here; `OnFrame` slides the strip there and redraws the arrows and
    // dots over the next frames.
    SetSelectedSubPanel(_selectedSubPanel + direction);
}

int GarageControl::GetCurrentSubPanelNumber(bool smallSwipe, int direction) const {
    const int count = int(SubPanels.size());
    if (count <= 1) return 0;
    // A quick swipe ignores the scroll position and steps from the selected page, so at either end
    // it stays put.
    if (smallSwipe) return std::clamp(_selectedSubPanel + direction, 0, count - 1);
    const float p = std::clamp(_scrollPosition, 0.f, 1.f);
    // `a` is the distance between two pages, and each page owns half of it on both sides. With 7
    // pages `a` is about 0.167: page 0 takes positions below 0.083, page 1 those from 0.083 to
    // 0.25, so 0.2 settles on page 1. Whatever passes the loop, from about 0.917 up, belongs to
    // the last page. The early return for a count of 1 keeps the divisor above zero.
    const float a = 1.f / float(count - 1);
    for (int page = 0; page <= count - 2; page++) {
        const float from = page == 0 ? 0.f : a * float(page) - a / 2;
        if (p >= from && p < a * float(page) + a / 2) return page;
    }
    return count - 1;
}

void GarageControl::OnFrame() {
    // While a drag lasts, easing towards the selected page would pull the strip away from the
    // finger.
    if (!panel || !panel->ActiveInHierarchy() || dragging || !startComplete) return;
    LerpToButton();
    ButtonAtivity();
}

void GarageControl::LerpToButton() {
    const float target = PageScroll(_selectedSubPanel);
    // Covers a share of the remaining distance, about a sixth in a frame of 1/60 second. The clamp
    // makes a frame of 0.1 seconds or longer land on the target instead of overshooting it.
    SetScrollPosition(_scrollPosition + (target - _scrollPosition) * std::clamp(10 * FrameTime::Delta(), 0.f, 1.f));
}

// Runs every frame while the garage is open and at rest, as well as after a jump, so repeated
// calls on the same page must do no harm. `changed` and `typeChanged` compare with the page of the
// last completed call.
void GarageControl::ButtonAtivity() {
    if (SubPanels.empty()) return;
    for (std::size_t dot = 0; dot < pageDots.size(); dot++)
        if (pageDots[dot]) pageDots[dot]->color = int(dot) == _selectedSubPanel ? dotOnColor : dotOffColor;
    const int last = int(SubPanels.size()) - 1;
    if (leftArrow) leftArrow->Owner().SetActive(_selectedSubPanel != 0);
    if (rightArrow) rightArrow->Owner().SetActive(_selectedSubPanel != last);

    SubGarageControl* page = SubPanels[std::size_t(_selectedSubPanel)].Get();
    // Returns before `_previousSubPanel` is updated, so the change still counts once a page that
    // exists is reached.
    if (!page) return;
    const bool changed = _selectedSubPanel != _previousSubPanel;
    const SubGarageControl* before =
        _previousSubPanel >= 0 && _previousSubPanel <= last ? SubPanels[std::size_t(_previousSubPanel)].Get() : nullptr;
    // On the first call there is no previous page (-1), which counts as a change of type, so
    // opening on a chest page still hides the unlock buttons.
    const bool typeChanged = !before || before->subGarageType != page->subGarageType;
    auto hideUnlockButtons = [this] {
        if (randomUnlockButton) randomUnlockButton->DisableTheButton();
        if (rewardedVideoButton) rewardedVideoButton->DisableTheButton();
    };
    auto showPanel = [](const Ref<SceneObject>& object, bool shown) {
        if (object && object->ActiveSelf() != shown) object->SetActive(shown);
    };
    switch (page->subGarageType) {
        case SubGarageType::Cash: {
            // Tests the page and not the type: moving from one cash page to another keeps the
            // type, but the buttons must then point at the new page.
            if (changed)
                for (PulsingButtonControl* button : {static_cast<PulsingButtonControl*>(randomUnlockButton.Get()),
                                                     static_cast<PulsingButtonControl*>(rewardedVideoButton.Get())})
                    if (button) {
                        button->SelectedSubPanel = page;
                        if (button->Owner().ActiveSelf()) button->ButtonActivity();
                    }
            // Evaluated on each call, so the buttons go away as soon as the page's last car is
            // unlocked, without a page change.
            const bool anyLocked = !page->LockedChar.empty();
            for (PulsingButtonControl* button : {static_cast<PulsingButtonControl*>(randomUnlockButton.Get()),
                                                 static_cast<PulsingButtonControl*>(rewardedVideoButton.Get())})
                if (button) {
                    if (anyLocked)
                        button->ShowTheButton();
                    else
                        button->DisableTheButton();
                }
            showPanel(keyPanel, false);
            showPanel(percentagePanel, false);
            break;
        }
        case SubGarageType::Chest: {
            if (typeChanged) hideUnlockButtons();
            const int chestCars = carInfo ? int(carInfo->ChestUnlockCar.size()) : 0;
            showPanel(keyPanel,
                      _characterSkinsManager->GetLockedCount(CharacterSkinsManager::ChestChar, chestCars) > 0);
            showPanel(percentagePanel, false);
            break;
        }
        case SubGarageType::Percentage: {
            if (typeChanged) hideUnlockButtons();
            showPanel(keyPanel, false);
            const int cars = carInfo ? int(carInfo->PercentageUnlockCar.size()) : 0;
            showPanel(percentagePanel,
                      _characterSkinsManager->GetLockedCount(CharacterSkinsManager::PercentageChar, cars) > 0);
            break;
        }
        case SubGarageType::legendary:
        case SubGarageType::RaceMode:
            if (typeChanged) {
                hideUnlockButtons();
                showPanel(percentagePanel, false);
            }
            showPanel(keyPanel, false);
            break;
    }
    // The enum value is the index into the five-element arrays, so the order of the page types
    // must match the order in which these are filled, and a sixth type needs larger arrays.
    const std::size_t type = std::size_t(page->subGarageType);
    if (textPanel) textPanel->color = textPanelColors[type];
    if (textPanelBorder) textPanelBorder->color = textPanelBorderColors[type];
    if (unlockTypePanel) unlockTypePanel->color = unlockTypePanelColors[type];
    if (unlockConditionText) {
        std::string caption = UnlockConditionStrings[type];
        std::transform(caption.begin(), caption.end(), caption.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        // Compared after the upper-casing, since the label holds the converted text; this way it
        // is set only when the caption really changes.
        if (unlockConditionText->Text() != caption) unlockConditionText->SetText(caption);
    }
    // Must stay last: the comparisons above need the old value.
    _previousSubPanel = _selectedSubPanel;
}

void GarageControl::represetAllTheButtons() {
    for (const Ref<SubGarageControl>& page : SubPanels)
        if (page) page->RepresentAllButtons();
}

void GarageControl::RefreshCashDisplays() {
    for (const Ref<CashDisplay>& display : Scenes::FindComponents<CashDisplay>())
        if (display) display->DisplayCurrentCash();
}

void GarageControl::unlockRandomColor() {
    if (SubPanels.empty()) return;
    SubGarageControl* page = SubPanels[std::size_t(_selectedSubPanel)].Get();
    // Checked before anything is locked. On a page of another type no roulette would start, and
    // nothing would release the controls.
    if (!page || page->subGarageType != SubGarageType::Cash) return;
    horizontalScrolling = false;
    disableScrolling = true;
    for (PulsingButtonControl* button : {static_cast<PulsingButtonControl*>(randomUnlockButton.Get()),
                                         static_cast<PulsingButtonControl*>(rewardedVideoButton.Get())})
        if (button) {
            // Set before `ButtonActivity`, so that the refresh already sees the stop.
            button->stopClickActivity = true;
            button->ButtonActivity();
        }
    // Switching off `backButton` also blocks the back listener from `Show`, which tests the same
    // flag.
    for (const Ref<Button>& button : {backButton, leftArrow, rightArrow})
        if (button) button->interactable = false;
    // Comes last, so that however soon the roulette ends, `EndOfCharacterUlock` finds the locks in
    // place and undoes them.
    page->UnlockRandomChar();
}

// Mirrors the locks of `unlockRandomColor` one by one; a control added there has to be released
// here too.
void GarageControl::EndOfCharacterUlock() {
    horizontalScrolling = true;
    disableScrolling = false;
    for (const Ref<Button>& button : {backButton, leftArrow, rightArrow})
        if (button) button->interactable = true;
    for (PulsingButtonControl* button : {static_cast<PulsingButtonControl*>(randomUnlockButton.Get()),
                                         static_cast<PulsingButtonControl*>(rewardedVideoButton.Get())})
        if (button) {
            button->stopClickActivity = false;
            if (button->Owner().ActiveSelf()) button->ButtonActivity();
        }
}

void GarageControl::Give100COins() {
    if (auto sound = AudioManagerOld::Instance()) sound->PlayRewardedButtonSound(0.5f);
    // The wallet is credited at once and does not wait for the coins: 250 becomes 350 here, while
    // the displays are refreshed when the first coin lands.
    if (cashCurrency)
        _walletManager->IncreaseCurrencyAmount(
            *cashCurrency, 100, std::make_shared<Velmora::Analytics::Placement>("garage", "give_100_coins"));
    if (rewardedVideoButton && cashImage) SpawnCoin(rewardedVideoButton->Owner(), *cashImage);
    if (rewardedVideoButton) SpawnCoinPopUpPanel(rewardedVideoButton->Owner());
    // The new cash may now cover a price, so the visible buttons are refreshed.
    for (PulsingButtonControl* button : {static_cast<PulsingButtonControl*>(randomUnlockButton.Get()),
                                         static_cast<PulsingButtonControl*>(rewardedVideoButton.Get())})
        if (button && button->Owner().ActiveSelf()) button->ButtonActivity();
}

void GarageControl::SpawnCoin(SceneObject& from, SceneObject& to) {
    Haptic();
    if (!panel) return;
    const Vec3 start = from.Position();
    // The coins can land after the garage is gone, so the callback holds a `Ref` and tests it
    // instead of using `this`.
    Ref<GarageControl> garage = this;
    CoinBurst::Play({.parent = panel.Get(),
                     .coin = coin,
                     .start = {start.x, start.y, start.z - 5},
                     .target = &to,
                     .landed = [garage](bool first) {
                         if (!garage) return;
                         if (garage->_hapticFeedbackManager)
                             garage->_hapticFeedbackManager->SetHapticImpact(ImpactType::Light);
                         // Every landing coin gives a light tap, but the displays are refreshed
                         // once per burst.
                         if (first) {
                             Tweens::Kill("ContinueButtonAnimation");
                             garage->RefreshCashDisplays();
                         }
                     }});
}

void GarageControl::SpawnCoinPopUpPanel(SceneObject& from) {
    Haptic();
    if (!coinPopUpPanel || !panel) return;
    // The copy is not kept, because `GaragePopUp::Play` destroys it at the end.
    GaragePopUp::Play(Instantiate(coinPopUpPanel, *panel), from.Position());
}
