#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

class SceneObject;
class Template;

namespace Velmora::Ads {

/// The loading overlay that an ad service puts over every screen while a rewarded ad opens, so that the button that
/// asked for it cannot be pressed twice. The overlay's template is loaded by address when the service starts; an ad
/// that opens before the load has ended goes without it.
class RewardLoadingCanvasSlot {
public:
    RewardLoadingCanvasSlot();
    ~RewardLoadingCanvasSlot();

    /// Starts loading the template; nothing for an empty address. A missing template is logged and shows nothing.
    void Load(std::string address);
    /// A template at hand, as content registers it.
    void SetTemplate(const Template& source);
    bool HasTemplate() const;

    /// A new overlay drawn at `sortOrder`, kept across scene loads; the one before it goes.
    void Show(int sortOrder);
    /// Destroys the overlay, if there is one.
    void Hide();
    Ref<SceneObject> Current() const { return _canvas; }

private:
    std::shared_ptr<Template> _template;
    Ref<SceneObject> _canvas;
};

}  // namespace Velmora::Ads
