#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Button;
class IDisposable;

namespace Game::UI::Components {

/// A link: a click opens the address written as the text of the button's first child.
class URLButton final : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The address the button shows, trimmed; empty without one.
    std::string Address() const;

private:
    void Open();

    Ref<Button> thisButton;
    std::shared_ptr<IDisposable> _click;
};

}  // namespace Game::UI::Components
