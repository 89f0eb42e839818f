/*
 * Picks one of two fixed texts by the device's online setting and hands it to the message manager.
 */
#include "flow/ui/message_extension.h"

#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "flow/ui/system_message_manager.h"

namespace UI::InfoDialog {

void MessageExtension::NoAdAvailableMessage(ISystemMessageManager& systemMessageManager) {
    systemMessageManager.CreateMessage(Device::Settings().online ? NO_AD_AVAILABLE : NO_INTERNET_CONNECTION);
}

}  // namespace UI::InfoDialog
