/*
 * Plays a pop-up's whole life, growing, rising, fading and destroying itself, so the caller need
 * not keep it.
 */
#include "collection/garage/garage_pop_up.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

void GaragePopUp::Play(SceneObject& popUp, Vec3 from) {
    popUp.SetPosition(from);
    popUp.SetLocalScale(0);
    Tweens::Move(popUp, from + Vec3(0, Rise, 0), 1).SetUnscaled();
    Ref<SceneObject> self = &popUp;
    // The steps add up to the one second of the rise: 0.25 to grow, 0.5 of waiting and 0.25 to
    // fade. Changing one means adjusting the 0.75 below.
    Tweens::Scale(popUp, 0.9f, 0.25f).SetEase(Ease::OutBack).SetUnscaled().OnComplete([self] {
        if (!self) return;
        for (const Ref<Graphic>& graphic : self->GetAllInChildren<Graphic>(Inactive::Include)) {
            Graphic* g = graphic.Get();
            Tweens::Fade(
                g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, 0, 0.25f)
                .SetDelay(0.5f)
                .SetTarget(self.Get())
                .SetUnscaled();
        }
        // Gone once the pictures have faded.
        Tweens::DelayedCall(
            0.75f,
            [self] {
                if (self) self->Destroy();
            },
            self.Get())
            .SetUnscaled();
    });
}
