/*
 * Builds an ad card over a dimmed screen, counts its time down and reports taps, the end of the
 * countdown and closing through the handlers. Open assembles the objects, fills in the component
 * and shows the first time before it returns; OnFrame then runs the clock to zero. Close and
 * OnDestroy share the _closed flag, so onClosed is called at most once, whichever way the card
 * goes.
 */
#include "platform/ads/ad_card.h"

#include <cmath>

#include "engine/core/color.h"
#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace {

constexpr Color Dim = Color::Hex(0x101820, 0.78f);
constexpr Color Card = Color::Hex(0xfdfbf5);
constexpr Color Picture = Color::Hex(0xffd35c);
constexpr Color AdOrange = Color::Hex(0xff8a1f);
constexpr Color Ink = Color::Hex(0x2c3e50);
constexpr Color Muted = Color::Hex(0x8a94a0);
constexpr Color CrossGrey = Color::Hex(0xe3e6ea);

// Panel and Text both build on this, so an element has its RectTransform before an image or label
// is added to it.
SceneObject& Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position) {
    SceneObject& element = parent.AddChild(std::move(name));
    element.Add<RectTransform>().Anchor(anchor, size, position);
    return element;
}

UiImage& Panel(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position, Color color,
               float radius) {
    auto& panel = Element(parent, std::move(name), anchor, size, position).Add<UiImage>();
    panel.color = color;
    panel.cornerRadius = radius;
    return panel;
}

Label& Text(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
            float fontSize, Color color) {
    auto& label = Element(parent, std::move(name), anchor, size, position).Add<Label>(std::move(text));
    label.settings.size = fontSize;
    // Long text may shrink to 60 percent of the size asked for: the countdown's 120 gives a range
    // from 72 to 120.
    label.settings.bestFit = true;
    label.settings.minSize = fontSize * 0.6f;
    label.settings.maxSize = fontSize;
    label.color = color;
    return label;
}

}  // namespace

AdCard& AdCard::Open(Kind kind, Handlers handlers) {
    SceneObject& root = Scenes::NewObject("Ad card");
    root.KeepAcrossScenes();
    root.Add<RectTransform>();
    root.Add<Canvas>().sortOrder = SortOrder;

    // The dim behind the card takes every touch that misses the card, so nothing under the ad can be played.
    auto& dim = Element(root, "Dim", {0.5f, 0.5f}, {0, 0}, {}).Add<UiImage>();
    // The element was made with a size of zero; stretching it is what gives the dim its area.
    dim.Owner().Get<RectTransform>()->Stretch();
    dim.color = Dim;

    UiImage& card = Panel(root, "Card", {0.5f, 0.5f}, {860, 1240}, {0, 0}, Card, 56);
    card.shadowColor = Colors::Black.WithAlpha(0.35f);
    card.shadowOffset = {0, -16};

    UiImage& badge = Panel(card.Owner(), "Badge", {0, 1}, {130, 72}, {110, -80}, AdOrange, 24);
    Text(badge.Owner(), "Badge text", "AD", {0.5f, 0.5f}, {110, 60}, {}, 44, Colors::White);

    // The ad itself: a bright picture that opens the advertiser when tapped.
    UiImage& picture = Panel(card.Owner(), "AdBody", {0.5f, 1}, {740, 700}, {0, -530}, Picture, 40);
    Text(picture.Owner(), "Picture", "🚕", {0.5f, 0.5f}, {400, 320}, {0, 90}, 260, Colors::White);
    Label& headline =
        Text(picture.Owner(), "Headline", kind == Kind::Rewarded ? "Watch to earn your reward" : "Sponsored", {0.5f, 0},
             {680, 110}, {0, 150}, 64, Colors::White);
    headline.outlineWidth = 5;
    headline.outlineColor = Ink;
    Text(picture.Owner(), "Advertiser", "A test ad from the local ad network", {0.5f, 0}, {680, 70}, {0, 60}, 40, Ink);

    auto& tap = picture.Owner().Add<Button>();

    Label& time = Text(card.Owner(), "Countdown", "3", {0.5f, 0}, {300, 150}, {0, 250}, 120, Ink);
    // Digits of equal width keep the number from shifting sideways as it changes.
    time.settings.tabularDigits = true;
    Label& note = Text(card.Owner(), "Hint", "", {0.5f, 0}, {760, 80}, {0, 110}, 44, Muted);

    // The cross: a round grey button in the card's corner, as large as a thumb.
    UiImage& cross = Panel(card.Owner(), "AdClose", {1, 1}, {130, 130}, {-95, -95}, CrossGrey.Darker(0.2f), 65);
    // The face is 8 units shorter than the darker disc behind it and raised by 4, so their tops
    // line up and a dark rim of 8 units shows below. Each radius is half the panel's height, which
    // rounds the ends fully.
    UiImage& crossFace = Panel(cross.Owner(), "Face", {0.5f, 0.5f}, {130, 122}, {0, 4}, CrossGrey, 61);
    // The cross is two crossed bars, sharp at any size.
    for (float angle : {45.f, -45.f}) {
        UiImage& bar = Panel(crossFace.Owner(), "Bar", {0.5f, 0.5f}, {64, 12}, {}, Ink, 6);
        bar.raycastTarget = false;
        bar.Owner().SetLocalEulerAngles({0, 0, angle});
    }
    auto& close = cross.Owner().Add<Button>();
    close.face = crossFace.Owner().Get<RectTransform>();

    auto& self = root.Add<AdCard>();
    self._kind = kind;
    self._handlers = std::move(handlers);
    self.countdown = time;
    self.hint = note;
    Ref<AdCard> owner = self;
    close.onClick.Add(self, [owner] { owner->Close(); });
    tap.onClick.Add(self, [owner] { owner->Click(); });
    // This comes last because ShowTime reads the kind and writes to both labels. It replaces the
    // placeholder texts before the card is first returned.
    self.ShowTime();
    return self;
}

// Works at any moment, also while the countdown runs. onClosed is not told whether the time ran
// out; if it did, onCountdownEnded was called before.
void AdCard::Close() {
    if (_closed) return;
    // The flag is set before Destroy so that the OnDestroy that follows returns early and does not
    // report the closing a second time.
    _closed = true;
    Owner().Destroy();
    if (_handlers.onClosed) _handlers.onClosed();
}

// When the object is destroyed without Close, the closing is still reported here, so a caller
// waiting for onClosed gets its answer.
void AdCard::OnDestroy() {
    if (_closed) return;
    _closed = true;
    if (_handlers.onClosed) _handlers.onClosed();
}

void AdCard::Click() {
    if (!_closed && _handlers.onClicked) _handlers.onClicked();
}

void AdCard::OnFrame() {
    if (_closed || _secondsLeft <= 0) return;
    // The clamp makes the last step land on exactly 0, as when 0.01 seconds are left and the frame
    // took 0.016, so the comparison with 0 below holds. Later frames return at the top, which
    // keeps onCountdownEnded to a single call.
    _secondsLeft = std::max(0.f, _secondsLeft - FrameTime::UnscaledDelta());
    ShowTime();
    if (_secondsLeft == 0 && _handlers.onCountdownEnded) _handlers.onCountdownEnded();
}

void AdCard::ShowTime() {
    // Rounding up shows 3 for 2.1 seconds and 1 for 0.2, so the number 0 never appears; the check
    // mark takes its place.
    if (countdown) countdown->SetText(_secondsLeft > 0 ? std::to_string(int(std::ceil(_secondsLeft))) : "✅");
    if (!hint) return;
    if (_kind == Kind::Rewarded)
        hint->SetText(_secondsLeft > 0 ? "Closing now skips the reward" : "Reward earned! Close the ad");
    else
        hint->SetText(_secondsLeft > 0 ? "The game goes on after the ad" : "Close the ad to go on");
}
