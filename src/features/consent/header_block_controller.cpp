/*
 * Picks one of three header layouts from two picture names: no logo hides the header, a logo alone
 * is shown big, and a logo with a top picture is shown small.
 */
#include "features/consent/header_block_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace UCM {

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void HeaderBlockController::Setup(const std::string& logo, const std::string& top) {
    _hasCompanyLogo = !logo.empty();
    _isBigCompanyLogo = _hasCompanyLogo && top.empty();
    // Paints only when both the image and `paint` are set, so `paint` must be assigned before
    // `Setup` runs.
    auto put = [this](const Ref<UiImage>& image, const std::string& name) {
        if (image && paint) paint(*image, name);
    };
    if (_isBigCompanyLogo) put(bigLogo, logo);
    if (_hasCompanyLogo && !_isBigCompanyLogo) {
        put(smallLogo, logo);
        put(topImage, top);
    }
    const bool small = _hasCompanyLogo && !_isBigCompanyLogo;
    Show(headerContainer, _hasCompanyLogo);
    Show(bigCompanyLogo, _isBigCompanyLogo);
    Show(smallCompanyLogo, small);
    Show(smallLogoExtraSpace, small);
    Show(smallLogoTopImage, small);
}

}  // namespace UCM
