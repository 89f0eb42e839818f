#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;
class UiImage;

namespace UCM {

/// The consent window's header: the company's logo, big on its own or small under a top picture, or no header.
class HeaderBlockController final : public Component {
public:
    Ref<UiImage> smallLogo;
    Ref<UiImage> bigLogo;
    Ref<UiImage> topImage;
    Ref<SceneObject> headerContainer;
    Ref<SceneObject> bigCompanyLogo;
    Ref<SceneObject> smallCompanyLogo;
    Ref<SceneObject> smallLogoExtraSpace;
    Ref<SceneObject> smallLogoTopImage;
    /// Puts the picture of that name into an image; the window's content knows its pictures.
    std::function<void(UiImage&, const std::string&)> paint;

    /// The pictures by name; an empty logo means no header, whatever the top picture.
    void Setup(const std::string& logo, const std::string& top);

    bool HasCompanyLogo() const { return _hasCompanyLogo; }
    bool IsBigCompanyLogo() const { return _isBigCompanyLogo; }

private:
    bool _hasCompanyLogo = false;
    bool _isBigCompanyLogo = false;
};

}  // namespace UCM
