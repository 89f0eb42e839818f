#pragma once

#include "collection/garage/pulsing_button_control.h"
#include "engine/scene/template.h"

class Label;
class GarageControl;

/// Buys a random locked car of the current cash page for the page's price; without the cash it says so.
class RandomUnlockButtonControl : public PulsingButtonControl {
public:
    static constexpr const char* Pulse = "RBAnimation";

    void ButtonActivity() override;
    void OnButtonPressed() override;

    void OnEnable() override;
    void OnDisable() override;

    Ref<Label> CharacterPrice;
    Template NotEnoughCashPanel;
    /// Where the pop-up goes.
    Ref<SceneObject> popUpParent;

protected:
    std::string TweenId() const override { return Pulse; }

private:
    int Price() const;
    void ShowNotEnoughCash();
};
