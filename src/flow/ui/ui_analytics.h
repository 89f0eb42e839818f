#pragma once

#include <string>

namespace Game::UI {

/// The two reports that the settings screens make to the game's analytics; the composition root hands them on to the
/// analytics service.
class IUiAnalytics {
public:
    virtual ~IUiAnalytics() = default;
    /// "open_window" with "window_id".
    virtual void OpenWindow(const std::string& windowId) = 0;
    /// "settings" with "action".
    virtual void Settings(const std::string& action) = 0;
};

}  // namespace Game::UI
