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

    UiImage& track = RoundedPanel(panel.Owner(), "Track", Middle, {RingSize, RingSize}, {0, 70}, Colours::Track);
    track.cornerRadius = RingSize / 2;
    track.raycastTarget = false;
    UiImage& ring = RoundedPanel(panel.Owner(), "Ring", Middle, {RingSize, RingSize}, {0, 70}, Colours::Attention);
    ring.cornerRadius = RingSize / 2;
    ring.fill = ImageFill::Radial;
    ring.fillAmount = 0.3f;
    ring.raycastTarget = false;
    UiImage& hole =
        RoundedPanel(panel.Owner(), "Hole", Middle, {RingSize - 56, RingSize - 56}, {0, 70}, Colours::Panel);
    hole.cornerRadius = (RingSize - 56) / 2;
    hole.raycastTarget = false;

    Text(panel.Owner(), "Text", "Loading ad…", Middle, {560, 110}, {0, -140}, 64);

    root.Add<Velmora::Ads::RewardLoadingCanvas>().ring = ring.Owner();
}

void RegisterRewardLoadingCanvasTemplate() {
    Addressables::Current().RegisterTemplate(RewardLoadingCanvasAddress,
                                             Template("RewardLoadingCanvas", BuildRewardLoadingCanvas));
}

}  // namespace ScreensAds
