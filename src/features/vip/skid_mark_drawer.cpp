#include "features/vip/skid_mark_drawer.h"

#include "collection/skins/character_skins_manager.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "gameplay/skid_marks/skid_marks.h"

namespace Velmora::Vip {

void SkidMarkDrawer::Inject(Injector& inject) {
    inject(_characterSkinsManager);
}

void SkidMarkDrawer::OnFrame() {
    const bool emitting = skidMarks && skidMarks->IsEmitting();
    if (emitting == _wasEmitting) return;
    _wasEmitting = emitting;
    if (emitting)
        SpawnSkidMark();
    else
        ReleaseSkidMark();
}

bool SkidMarkDrawer::IsVipSkin() const {
    return _characterSkinsManager->GetSelected().first == CharacterSkinsManager::VIPChar;
}

void SkidMarkDrawer::SpawnSkidMark() {
    // A trail already drawing goes on; a second pair would never be let go.
    if (!IsVipSkin() || !skidMarkTemplate || HasAnySkidMark()) return;
    SceneObject& made = Instantiate(skidMarkTemplate, Owner());
    made.SetLocalPosition(LeftPosition);
    left = made;
    SceneObject& other = Instantiate(skidMarkTemplate, Owner());
    other.SetLocalPosition(RightPosition);
    right = other;
}

void SkidMarkDrawer::ReleaseSkidMark() {
    if (!IsVipSkin()) return;
    for (Ref<SceneObject>* mark : {&left, &right}) {
        if (*mark) {
            // Out of the car, so that the trail stays where it was drawn.
            (*mark)->SetParent(nullptr);
            (*mark)->Destroy(ReleasedSeconds);
        }
        *mark = nullptr;
    }
}

bool SkidMarkDrawer::HasAnySkidMark() const {
    return left || right;
}

}  // namespace Velmora::Vip
