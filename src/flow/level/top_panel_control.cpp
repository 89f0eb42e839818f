/*
 * Switches the parts of the top bar on and off and opens the settings panel from it. The bar
 * created last is published through a static reference for callers elsewhere. Showing the key row
 * hides the settings button; showing the cash brings the button back but leaves the key row as it
 * is. Parts that are not set are skipped.
 */
#include "flow/level/top_panel_control.h"

#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "features/cheats/cheat_manager_old.h"
#include "flow/level/cash_display.h"
#include "flow/ui/settings_panel_control.h"
#include "gameplay/car/haptic_feedback_manager.h"

void TopPanelControl::Inject(Injector& inject) {
    inject.Optional(_hapticFeedbackManager);
}

void TopPanelControl::OnCreate() {
    _instance = this;
}

void TopPanelControl::OnEnable() {
    // Hidden for clean screenshots by the debug panel's HUD switch.
    if (Quorrel::Cheats::CheatManagerOld::HidesGameplayHud()) Owner().SetActive(false);
}

void TopPanelControl::OnDestroy() {
    // A newer bar may already have put itself here in its OnCreate, so only the bar still named
    // clears the reference.
    if (_instance.Get() == this) _instance = nullptr;
}

void TopPanelControl::EnableCashDisplay() {
    if (CashDisplay) CashDisplay->Owner().SetActive(true);
    EnableSettingsButton();
}

void TopPanelControl::EnableKeyDisplay() {
    if (settingButton) settingButton->Owner().SetActive(false);
    if (KeyDisplay) KeyDisplay->SetActive(true);
}

void TopPanelControl::EnableSettingsButton() {
    if (settingButton) settingButton->Owner().SetActive(true);
}

void TopPanelControl::OpenSettingsPanel() {
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    if (settingsPanelControl) settingsPanelControl->OpenSettingsPanel();
}
