/*
 * On enable, shows a full or an empty picture by the keys manager's count and starts a staggered
 * pop; on disable, ends the pops.
 */
#include "collection/garage/key_display_control.h"

#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "gameplay/pickups/keys_manager.h"

void KeyDisplayControl::Inject(Injector& inject) {
    inject(_keysManager);
}

void KeyDisplayControl::OnEnable() {
    const int collected = _keysManager->CollectedKeysCount();
    for (std::size_t i = 0; i < keyImages.size(); i++) {
        if (!keyImages[i]) continue;
        UiImage& image = *keyImages[i];
        (int(i) < collected ? KeySprite : NoKeySprite).ShowOn(image);
        // A pop left from before would fight the new one over the scale.
        Tweens::Kill(image.Owner());
        // The third picture waits 0.2 s, swells to 1.25 times its size and settles back.
        Tweens::NewSequence()
            .AppendInterval(0.1f * float(i))
            .Append(Tweens::Scale(image.Owner(), 1.25f * keyInitialScale, 0.2f))
            .Append(Tweens::Scale(image.Owner(), keyInitialScale, 0.1f))
            .SetTarget(&image.Owner())
            .SetUnscaled();
    }
}

void KeyDisplayControl::OnDisable() {
    for (const Ref<UiImage>& image : keyImages)
        if (image) {
            Tweens::Kill(image->Owner());
            // The kill can stop a pop halfway.
            image->Owner().SetLocalScale(keyInitialScale);
        }
}
