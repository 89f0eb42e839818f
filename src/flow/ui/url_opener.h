#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Game::UI::Components {

/// Opens an address that a button names, when the device has a network; offline it does nothing.
class UrlOpener final : public Component {
public:
    void TryToOpenUrl(const std::string& url);
};

}  // namespace Game::UI::Components
