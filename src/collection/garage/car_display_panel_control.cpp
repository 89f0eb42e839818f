/*
 * Shows the selected car as a turning model in the garage. ChangeModel looks the selection up in
 * CarInfo and hands the model to the turntable, which OnFrame then turns; it runs whenever the
 * panel is enabled, and has to be called again when the selection changes while the panel is open.
 */
#include "collection/garage/car_display_panel_control.h"

#include "collection/skins/character_skins_manager.h"
#include "engine/core/frame_time.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/car_info.h"

namespace {

const std::vector<carData>* GroupOf(const CarInfo& info, const std::string& group) {
    if (group == CharacterSkinsManager::CashChar) return &info.CashUnlockCars;
    if (group == CharacterSkinsManager::ChestChar) return &info.ChestUnlockCar;
    if (group == CharacterSkinsManager::PercentageChar) return &info.PercentageUnlockCar;
    if (group == CharacterSkinsManager::VIPChar) return &info.VipUnlockCar;
    if (group == CharacterSkinsManager::RaceModeChar) return &info.RaceUnlockCar;
    return nullptr;
}

}  // namespace

void CarDisplayPanelControl::Inject(Injector& inject) {
    inject(_characterSkinsManager);
}

void CarDisplayPanelControl::OnEnable() {
    ChangeModel();
}

void CarDisplayPanelControl::ChangeModel() {
    if (!charHolder) return;
    Template model;
    const auto [group, id] = _characterSkinsManager->GetSelected();
    if (const std::vector<carData>* cars = carInfo ? GroupOf(*carInfo, group) : nullptr)
        if (id >= 0 && id < int(cars->size())) model = (*cars)[std::size_t(id)].carPartControl;
    // Reached with an empty template too, when carInfo is missing, the group is unknown or the id
    // is out of range, such as 3 in a list of three.
    turntable.Show(*charHolder, model, CarTurntable::ModelLayer);
}

void CarDisplayPanelControl::OnFrame() {
    if (!charHolder) return;
    // Passed on every frame, so a changed speed field takes effect at once.
    turntable.SetSpeeds(rotateSpeed, wheelRotationSpeed);
    turntable.Step(*charHolder, FrameTime::Delta(), false);
}
