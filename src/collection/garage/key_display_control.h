#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "flow/home/picture.h"

class IKeysManager;
class UiImage;

/// The chest page's keys: one picture a key, full for the keys held, each popping in turn.
class KeyDisplayControl : public Component {
public:
    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<UiImage>> keyImages;
    float keyInitialScale = 1;
    Picture KeySprite, NoKeySprite;

private:
    IKeysManager* _keysManager = nullptr;
};
