#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The game's way to the device's native-popup plugin: each call names one of the plugin's static methods, with its
/// texts in the plugin's order. A failure on the way is logged as a warning and no answer comes.
namespace AndroidNative {

void showRateUsPopUP(const std::string& title, const std::string& message, const std::string& rate,
                     const std::string& remind, const std::string& declined);
void showDialog(const std::string& title, const std::string& message, const std::string& yes, const std::string& no);
void showMessage(const std::string& title, const std::string& message, const std::string& ok);
void RedirectToAppStoreRatingPage(const std::string& appLink);
void RedirectToWebPage(const std::string& address);
void CallStatic(std::string_view methodName, const std::vector<std::string>& args);

}  // namespace AndroidNative
