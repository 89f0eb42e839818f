#include "content/screens/ads/reward_loading_canvas_screen.h"

#include "content/screens/ui/screen_parts.h"
#include "engine/assets/addressables.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "monetization/ads/reward_loading_canvas.h"

namespace ScreensAds {

using namespace ScreensUi;

namespace {

/// Above the game's popups; the ad service gives it its own order when it shows it, and the ad itself covers it.
constexpr int SortOrder = 80;
constexpr Vec2 Middle{0.5f, 0.5f};
constexpr float RingSize = 190;

}  // namespace

void BuildRewardLoadingCanvas(SceneObject& root) {
    root.Add<RectTransform>();
    root.Add<Canvas>().sortOrder = SortOrder;
    Dimmer(root);

    UiImage& panel = RoundedPanel(root, "Panel", Middle, {640, 500}, {0, 0}, Colours::Panel);
    panel.raycastTarget = false;

    // A ring that turns: an orange arc on a grey track, drawn flat on the panel.
    auto disc = [&](std::string name, float size, Color color) -> UiImage& {
        UiImage& image = RoundedPanel(panel.Owner(), std::move(name), Middle, {size, size}, {0, 70}, color);
        image.cornerRadius = size / 2;
        image.shadowColor = Colors::Clear;
        image.raycastTarget = false;
        return image;
    };
    disc("Track", RingSize, Colours::Track);
    UiImage& ring = disc("Ring", RingSize, Colours::Attention);
    ring.fill = ImageFill::Radial;
    ring.fillAmount = 0.3f;
    disc("Hole", RingSize - 56, Colours::Panel);

    Text(panel.Owner(), "Text", "Loading ad…", Middle, {560, 110}, {0, -140}, 64);

    root.Add<Velmora::Ads::RewardLoadingCanvas>().ring = ring.Owner();
}

void RegisterRewardLoadingCanvasTemplate() {
    Addressables::Current().RegisterTemplate(RewardLoadingCanvasAddress,
                                             Template("RewardLoadingCanvas", BuildRewardLoadingCanvas));
}

}  // namespace ScreensAds
