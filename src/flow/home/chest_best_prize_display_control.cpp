/*
 * Shows the prize on offer and keeps its car swinging: DisplayBestPrize sets up the views, model
 * and shines, and OnFrame then steps the turntable.
 */
#include "flow/home/chest_best_prize_display_control.h"

#include "engine/core/frame_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "gameplay/car/car_info.h"

namespace {

// A tween may be bound to an object or to one of its components, so both are killed before
// descending into the children.
void KillTweensUnder(SceneObject& object) {
    Tweens::Kill(object);
    for (const auto& component : object.Components()) Tweens::Kill(*component);
    for (SceneObject* child : object.Children()) KillTweensUnder(*child);
}

}  // namespace

void ChestBestPrizeDisplayControl::DisplayBestPrize(bool displayCar, int OfferCar) {
    Tweens::Scale(Owner(), 1.f, 0.25f).SetUnscaled();
    if (CarBestPrizeDisplay) CarBestPrizeDisplay->SetActive(displayCar);
    if (CoinBestPrizeDisplay) CoinBestPrizeDisplay->SetActive(!displayCar);
    Template model;
    // Without car info or with an index out of range the template stays empty, and Show then just
    // clears the holder.
    if (carInfo && OfferCar >= 0 && OfferCar < int(carInfo->ChestUnlockCar.size()))
        model = carInfo->ChestUnlockCar[OfferCar].carPartControl;
    if (charHolder) turntable.Show(*charHolder, model, CarTurntable::ModelLayer);
    CarTurntable::SpinShine(BackShine01, 360, 7);
    CarTurntable::SpinShine(BackShine01Cash, 360, 7);
    CarTurntable::SpinShine(BackShine02, -360, 11);
    CarTurntable::SpinShine(BackShine02Cash, -360, 11);
}

void ChestBestPrizeDisplayControl::OnFrame() {
    if (charHolder) turntable.Step(*charHolder, FrameTime::Delta(), true);
}

void ChestBestPrizeDisplayControl::OnDestroy() {
    if (Scene* scene = Owner().GetScene())
        for (SceneObject* root : scene->Roots()) KillTweensUnder(*root);
}
