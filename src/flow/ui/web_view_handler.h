#pragma once

#include <memory>
#include <string>

#include "common/factory/singleton.h"

namespace Game::UI {
class ISystemBrowser;
}

namespace Game::UI::Components {

/// Opens addresses in the device's browser; kept across scene loads. Inside the authoring editor it only logs them.
class WebViewHandler final : public Singleton<WebViewHandler> {
public:
    /// The platform's browser, installed once at start-up.
    static void SetSystemBrowser(std::shared_ptr<ISystemBrowser> browser);

    void openURL(const std::string& url);
};

}  // namespace Game::UI::Components
