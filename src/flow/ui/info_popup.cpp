/*
 * Shows or hides a dialog by switching its own object on or off, filling in the texts first when
 * they are given.
 */
#include "flow/ui/info_popup.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace UI::InfoDialog {

void InfoPopup::Show(const std::string& title, const std::string& desc) {
    if (_title) _title->SetText(title);
    if (_description) _description->SetText(desc);
    Show();
}

void InfoPopup::Show() {
    Owner().SetActive(true);
}

void InfoPopup::Hide() {
    Owner().SetActive(false);
}

}  // namespace UI::InfoDialog
