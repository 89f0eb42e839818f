#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Label;
class SpriteRenderer;

/// The floating cash text of a payment; it faces the level camera.
class PopUptextControl : public Component {
public:
    Ref<Label> CashAmountText;
    Ref<SpriteRenderer> MoneySprite;

    void OnEnable() override;
};
