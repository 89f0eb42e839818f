/*
 * Builds a banner strip on a scene object of its own and passes its taps to a callback. Show makes
 * the canvas root first, then the strip with its edge, badge and text, and last the button and the
 * component that holds the callback. A tap runs from the button through Click to that callback.
 */
#include "platform/ads/ad_banner_view.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace {

constexpr Color AdOrange = Color::Hex(0xff8a1f);
constexpr Color Ink = Color::Hex(0x2c3e50);
constexpr Color Edge = Color::Hex(0xd5d9de);

}  // namespace

AdBannerView& AdBannerView::Show(Color background, std::function<void()> onClicked) {
    SceneObject& root = Scenes::NewObject("Ad banner");
    root.KeepAcrossScenes();
    root.Add<RectTransform>();
    root.Add<Canvas>().sortOrder = SortOrder;

    SceneObject& strip = root.AddChild("Banner");
    auto& place = strip.Add<RectTransform>();
    // The anchors span the parent from side to side, so a width of 0 in sizeDelta adds nothing to
    // the full width, and the pivot on the bottom edge makes the height extend upwards.
    place.anchorMin = {0, 0};
    place.anchorMax = {1, 0};
    place.pivot = {0.5f, 0};
    place.sizeDelta = {0, Height};
    auto& face = strip.Add<UiImage>();
    face.color = background;

    // A hairline on top parts the banner from the game above it.
    SceneObject& line = strip.AddChild("Edge");
    auto& lineRect = line.Add<RectTransform>();
    lineRect.anchorMin = {0, 1};
    lineRect.anchorMax = {1, 1};
    lineRect.pivot = {0.5f, 1};
    lineRect.sizeDelta = {0, 4};
    line.Add<UiImage>().color = Edge;

    SceneObject& badge = strip.AddChild("Badge");
    badge.Add<RectTransform>().Anchor({0, 0.5f}, {84, 50}, {74, 0});
    auto& badgeFace = badge.Add<UiImage>();
    badgeFace.color = AdOrange;
    badgeFace.cornerRadius = 16;
    badgeFace.raycastTarget = false;
    SceneObject& badgeText = badge.AddChild("Badge text");
    badgeText.Add<RectTransform>().Anchor({0.5f, 0.5f}, {76, 44}, {});
    auto& ad = badgeText.Add<Label>("AD");
    ad.settings.size = 32;

    SceneObject& copy = strip.AddChild("Copy");
    copy.Add<RectTransform>().Anchor({0.5f, 0.5f}, {760, 70}, {60, 0});
    auto& text = copy.Add<Label>("Sponsored · the local ad network");
    text.settings.size = 34;
    text.settings.bestFit = true;
    text.settings.minSize = 24;
    text.settings.maxSize = 34;
    text.settings.horizontal = HorizontalAlign::Left;
    text.color = Ink;

    auto& tap = strip.Add<Button>();
    auto& self = root.Add<AdBannerView>();
    self._onClicked = std::move(onClicked);
    // The handler outlives this call, so it captures a Ref by value and none of the local
    // references.
    Ref<AdBannerView> owner = self;
    tap.onClick.Add(self, [owner] { owner->Click(); });
    return self;
}

void AdBannerView::Click() {
    // Calling an empty std::function throws, so a banner shown without a callback just ignores its
    // taps.
    if (_onClicked) _onClicked();
}
