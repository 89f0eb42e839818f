#pragma once

#include <string>

class SceneObject;

namespace ScreensConsent {

/// The address under which the consent settings find the window.
inline constexpr const char* WindowAddress = "GDPRWindow";

/// The consent window: the company's header, the request to accept the terms and the privacy policy, links to both,
/// and the accept button, over a dimmed screen above every other screen.
void BuildConsentWindow(SceneObject& root);

/// Makes the window loadable under its address.
void RegisterConsentWindowTemplate();

}  // namespace ScreensConsent
