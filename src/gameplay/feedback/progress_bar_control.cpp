/*
 * Picks one bar from the passenger count, slides the panel into view and swaps slot sprites as
 * passengers come and go. Initialize has to run before ColorBar can paint anything, because the
 * slots are the children of SelectedBar.
 */
#include "gameplay/feedback/progress_bar_control.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace {

constexpr float AppearSeconds = 0.25f;

void ShowSprite(SceneObject& slot, const Ref<Sprite>& sprite) {
    auto image = slot.Get<UiImage>();
    if (!image || !sprite) return;
    // The uv corners travel with the picture, so a sprite cut from a shared sheet shows just its
    // own part.
    image->texture = sprite->Picture();
    image->uvMin = sprite->UvMin();
    image->uvMax = sprite->UvMax();
    image->color = Colors::White;
}

}  // namespace

void ProgressBarControl::Initialize(int numberOfPeople) {
    // With no bars the clamp below would get an upper bound of -1 under a lower bound of 0, which
    // is undefined.
    if (Bars.empty()) return;
    // A level with more passengers than there are bars shows the longest one rather than none.
    const int index = std::clamp(numberOfPeople - 1, 0, int(Bars.size()) - 1);
    SelectedBar = Bars[index];
    if (SelectedBar) SelectedBar->SetActive(true);
}

void ProgressBarControl::AppearProgressPanel() {
    auto rect = Owner().Get<RectTransform>();
    if (!rect) return;
    Tweens::AnchoredPosition(
        rect, [rect] { return rect->AnchoredPosition(); }, [rect](Vec2 at) { rect->SetAnchoredPosition(at); },
        {rect->AnchoredPosition().x, YPosition}, AppearSeconds);
}

void ProgressBarControl::ColorBar(bool pickUpActivity) {
    // Counted before the bar is checked, so the tally stays right even without a bar.
    if (!pickUpActivity) CurrentPickedUpPeople += 1;
    if (!SelectedBar) return;
    const int slots = SelectedBar->ChildCount();
    const int k = CurrentPickedUpPeople;
    if (k > slots) return;
    // With 3 slots, the first delivery makes k 1: slot 1 gets the pick-up sprite and slot 0 the
    // drop-off one. At k = 3 just slot 2 changes.
    if (k < slots) ShowSprite(SelectedBar->Child(k), pickUpSprite);
    if (k >= 1) ShowSprite(SelectedBar->Child(k - 1), dropOffSprite);
}
