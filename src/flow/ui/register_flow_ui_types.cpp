/*
 * Enters the flow UI types in the type registry, each under a fixed string name. RegisterTypes is
 * the one entry point: it makes one Add call per type and keeps no state of its own.
 */
#include "flow/ui/register_flow_ui_types.h"

#include "engine/reflect/type_registry.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/button_press_effect.h"
#include "flow/ui/draw_gui_helper.h"
#include "flow/ui/exit_to_menu_popup.h"
#include "flow/ui/fade_group.h"
#include "flow/ui/hide_element_by_condition.h"
#include "flow/ui/image_scrolling.h"
#include "flow/ui/info_popup.h"
#include "flow/ui/privacy_button_control.h"
#include "flow/ui/progress_bar.h"
#include "flow/ui/settings_manager.h"
#include "flow/ui/settings_panel_control.h"
#include "flow/ui/settings_slider.h"
#include "flow/ui/system_message_config.h"
#include "flow/ui/system_message_manager.h"
#include "flow/ui/system_message_popup.h"
#include "flow/ui/url_button.h"
#include "flow/ui/url_opener.h"
#include "flow/ui/web_view_handler.h"

namespace Game::FlowUi {

// The name is written out and not derived from the C++ type, so renaming or moving a class leaves
// its registered name as it was. Whatever finds a type by name depends on that string staying the
// same.
void RegisterTypes() {
    TypeRegistry::Add<Settings::SettingsManager>("Game.Settings.SettingsManager");
    // A nested type: a plus sign joins its name to that of the outer class.
    TypeRegistry::Add<Settings::SettingsManager::PersistentData>("Game.Settings.SettingsManager+PersistentData");
    TypeRegistry::Add<Settings::SettingsPanelControl>("Game.Settings.SettingsPanelControl");
    TypeRegistry::Add<Settings::SettingsSlider>("Game.Settings.SettingsSlider");

    // The leading :: is needed, since a plain UI would find Game::UI from inside this namespace,
    // and InfoDialog belongs to the global one.
    TypeRegistry::Add<::UI::InfoDialog::SystemMessageManager>("UI.InfoDialog.SystemMessageManager");
    TypeRegistry::Add<::UI::InfoDialog::SystemMessageConfig>("UI.InfoDialog.SystemMessageConfig");
    TypeRegistry::Add<::UI::InfoDialog::SystemMessagePopup>("UI.InfoDialog.SystemMessagePopup");
    TypeRegistry::Add<::UI::InfoDialog::InfoPopup>("UI.InfoDialog.InfoPopup");

    TypeRegistry::Add<BackButton::BackButtonManager>("Game.BackButton.BackButtonManager");
    TypeRegistry::Add<GameUI::ExitToMenuPopup>("GameUI.ExitToMenuPopup");
    TypeRegistry::Add<GameUI::ButtonPressEffect>("GameUI.ButtonPressEffect");

    TypeRegistry::Add<UI::Components::FadeGroup>("Game.UI.Components.FadeGroup");
    TypeRegistry::Add<UI::Progress::ProgressBar>("Game.UI.Progress.ProgressBar");
    TypeRegistry::Add<Scripts::UI::ImageScrolling>("Scripts.UI.ImageScrolling");
    // This entry and the four after it go by the bare class name, although their classes are in
    // Game::UI::Components.
    TypeRegistry::Add<UI::Components::HideElementByCondition>("HideElementByCondition");
    TypeRegistry::Add<UI::Components::URLButton>("URLButton");
    TypeRegistry::Add<UI::Components::UrlOpener>("UrlOpener");
    TypeRegistry::Add<UI::Components::WebViewHandler>("WebViewHandler");
    TypeRegistry::Add<UI::Components::PrivacyButtonControl>("PrivacyButtonControl");
    TypeRegistry::Add<DrawGUI::DrawGUIHelper>("Game.DrawGUI.DrawGUIHelper");
}

}  // namespace Game::FlowUi
