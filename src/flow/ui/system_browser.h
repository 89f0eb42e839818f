#pragma once

#include <string>

namespace Game::UI {

/// Opens an address in the device's own browser.
class ISystemBrowser {
public:
    virtual ~ISystemBrowser() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace Game::UI
