#pragma once

#include <string_view>

enum class HapticImpact { Light, Medium, Heavy };

/// What the device does for the game beyond the picture: a short buzz, a web page in the system's browser.
namespace DeviceFeedback {

/// Nothing on a device that cannot vibrate.
void Vibrate(HapticImpact impact);
/// Opens an http or https address in the browser; anything else (a file, a program) is refused and logged.
bool OpenLink(std::string_view address);

}  // namespace DeviceFeedback
