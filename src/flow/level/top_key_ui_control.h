#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Sprite;
class UiImage;
class IKeysManager;
class IHapticFeedbackManager;

/// The top bar's row of key slots.
class TopKeyUIControl : public Component {
public:
    static Ref<TopKeyUIControl> Instance() { return _instance; }

    /// Redraws and pops the slots.
    void KeyActivity();
    /// World position of the next empty slot; zero when every slot is full.
    Vec3 ReturnAvailableKey() const;
    void PlayKeyAnimation(int Index);

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// A collected and an empty slot.
    Ref<Sprite> goldenKey, silverKey;
    /// In order.
    std::vector<Ref<UiImage>> keys;
    float keyInitialScale = 1;

private:
    static inline Ref<TopKeyUIControl> _instance;

    IKeysManager* _keysManager = nullptr;
    /// Joined when the haptics service is in the game.
    [[maybe_unused]] IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
};
