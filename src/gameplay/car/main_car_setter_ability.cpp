/*
 * Replaces the car's model with the one the skins manager reports as selected. ChangeCar destroys
 * the old model, finds the new one by group name and index, instantiates it, hands its parts to
 * CarViewAbility and then moves it under the car root. Injection has to precede Initialize, which
 * makes the first change.
 */
#include "gameplay/car/main_car_setter_ability.h"

#include "collection/skins/character_skins_manager.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "gameplay/car/car_info.h"
#include "gameplay/car/car_view_ability.h"

namespace Gameplay::Player {

namespace {

const std::vector<carData>* GroupOf(const CarInfo& info, const std::string& type) {
    if (type == "CashChar") return &info.CashUnlockCars;
    if (type == "ChestChar") return &info.ChestUnlockCar;
    if (type == "PercentageChar") return &info.PercentageUnlockCar;
    if (type == "VIPChar") return &info.VipUnlockCar;
    if (type == "RaceModeChar") return &info.RaceUnlockCar;
    return nullptr;
}

}  // namespace

void MainCarSetterAbility::Inject(Injector& inject) {
    inject(_characterSkinsManager);
}

void MainCarSetterAbility::Initialize() {
    ChangeCar();
}

void MainCarSetterAbility::ChangeCar() {
    auto* view = GetAbility<CarViewAbility>();
    if (view && view->CarView()) view->CarView()->Owner().Destroy();
    if (!carInfo || !_characterSkinsManager) return;
    const auto [type, id] = _characterSkinsManager->GetSelected();
    const std::vector<carData>* group = GroupOf(*carInfo, type);
    // The id is an index into its group, so a group of three accepts 0 to 2. An unknown type has
    // no group and ends here as well.
    if (!group || id < 0 || id >= int(group->size()) || !(*group)[id].carPartControl) {
        Log::Error("The car skin {} {} has no model.", type, id);
        return;
    }
    SceneObject& model = Instantiate((*group)[id].carPartControl, Owner());
    // Inactive objects are searched too, so parts that start switched off are still found.
    Ref<CarPartControl> parts = model.GetInChildren<CarPartControl>(Inactive::Include);
    if (view) view->SetCarView(parts);
    // Keeps the local pose, so the model's authored offset now counts from _carRoot; without a
    // root it stays under this object.
    if (_carRoot) model.SetParent(_carRoot, Keep::LocalPose);
}

}  // namespace Gameplay::Player
