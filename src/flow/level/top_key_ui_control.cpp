/*
 * Draws the key slots from the keys manager's count and replays a staggered pop whenever the
 * component is enabled. A single slot can also be turned gold and popped by index, which neither
 * reads nor changes that count.
 */
#include "flow/level/top_key_ui_control.h"

#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "flow/level/show_sprite.h"
#include "gameplay/pickups/keys_manager.h"

void TopKeyUIControl::Inject(Injector& inject) {
    inject(_keysManager);
}

void TopKeyUIControl::OnCreate() {
    _instance = this;
}

void TopKeyUIControl::OnDestroy() {
    // Cleared only if it still points here, so a newer instance keeps its place.
    if (_instance.Get() == this) _instance = nullptr;
}

void TopKeyUIControl::OnEnable() {
    KeyActivity();
}

void TopKeyUIControl::KeyActivity() {
    int collected = _keysManager->CollectedKeysCount();
    float delay = 0.25f;
    // The delay advances in the loop header, so a missing slot still takes its turn: index 2
    // starts at 0.45 seconds either way.
    for (int i = 0; i < int(keys.size()); i++, delay += 0.1f) {
        if (!keys[i]) continue;
        ShowSprite(*keys[i], i < collected ? goldenKey : silverKey);
        SceneObject& slot = keys[i]->Owner();
        // Old tweens are stopped and the scale reset first, so a repeated call doesn't pop from a
        // half-grown size.
        Tweens::Kill(slot);
        slot.SetLocalScale(keyInitialScale);
        Sequence pop = Tweens::NewSequence();
        pop.Append(Tweens::Scale(slot, 1.25f * keyInitialScale, 0.2f).SetDelay(delay));
        pop.Append(Tweens::Scale(slot, keyInitialScale, 0.1f));
        pop.SetTarget(&slot);
    }
}

Vec3 TopKeyUIControl::ReturnAvailableKey() const {
    // The key count serves as a zero-based index: with one key held, the second slot is next.
    int index = _keysManager->RawNumberOfKeys();
    if (index < 0 || index >= int(keys.size()) || !keys[index]) return Vec3(0);
    return keys[index]->Owner().Position();
}

void TopKeyUIControl::PlayKeyAnimation(int Index) {
    if (Index < 0 || Index >= int(keys.size()) || !keys[Index]) return;
    SceneObject& slot = keys[Index]->Owner();
    ShowSprite(*keys[Index], goldenKey);
    Sequence pop = Tweens::NewSequence();
    pop.Append(Tweens::Scale(slot, 1.5f * keyInitialScale, 0.15f));
    pop.AppendInterval(0.2f);
    pop.Append(Tweens::Scale(slot, keyInitialScale, 0.2f));
    pop.SetTarget(&slot);
}
