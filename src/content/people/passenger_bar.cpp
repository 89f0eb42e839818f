#include "content/people/passenger_bar.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/kit/palette.h"
#include "content/widgets/painting.h"
#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/widget_palette.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/feedback/progress_bar_control.h"

namespace people {
namespace {

using widgets::Painting::Cover;
using widgets::Painting::Over;
using widgets::Painting::Paint;

constexpr float Slot = 92, Gap = 22, Padding = 20;
constexpr int Pixels = 128;

float Segment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - (a + ab * t));
}

/// A picture of the slot's size, `shade` taking each pixel's place from its middle.
SharedTexture Draw(const std::function<Color(Vec2)>& shade) {
    return Paint(Pixels, Pixels, [&shade](Vec2 p) { return shade(p - Vec2(Pixels / 2.f)); });
}

/// A disc with a white rim; y runs down the picture.
Color Disc(Vec2 c, Color fill) {
    Color color = Over(Colors::Clear, widgets::palette::TextWhite, Cover(glm::length(c) - 62));
    return Over(color, fill, Cover(glm::length(c) - 54));
}

/// Someone waving for a ride: a head and shoulders on a cab-yellow disc.
Ref<Sprite> PickedUpSprite() {
    static const SharedTexture texture = Draw([](Vec2 c) {
        Color color = Disc(c, kit::palette::CabYellow);
        color = Over(color, widgets::palette::TextWhite, Cover(glm::length(c - Vec2(0, -16)) - 17));
        float shoulders = std::max(glm::length((c - Vec2(0, 34)) * Vec2(1, 1.5f)) - 32, -(c.y - 14));
        return Over(color, widgets::palette::TextWhite, Cover(std::max(shoulders, c.y - 40)));
    });
    return Sprites::Register("PassengerPickedUp", texture);
}

/// Delivered: a tick on a green disc.
Ref<Sprite> DeliveredSprite() {
    static const SharedTexture texture = Draw([](Vec2 c) {
        Color color = Disc(c, widgets::palette::Go);
        float tick = std::min(Segment(c, {-26, 2}, {-8, 22}), Segment(c, {-8, 22}, {28, -20})) - 9;
        return Over(color, widgets::palette::TextWhite, Cover(tick));
    });
    return Sprites::Register("PassengerDelivered", texture);
}

/// A seat still empty: a pale disc with a dark ring.
SharedTexture EmptySeat() {
    static const SharedTexture texture = Draw([](Vec2 c) {
        Color color = Disc(c, Color::Hex(0x1f2a3a, 0.35f));
        return Over(color, Color::Hex(0xffffff, 0.55f), Cover(std::abs(glm::length(c) - 30) - 4));
    });
    return texture;
}

}  // namespace

ProgressBarControl& PassengerBar(SceneObject& hud) {
    SceneObject& panel = hud.AddChild("PassengerBar");
    widgets::Place(panel, widgets::Anchor::Top,
                   {Slot * MaxPassengerSlots + Gap * (MaxPassengerSlots - 1) + 2 * Padding, Slot + 2 * Padding},
                   {0, 200});
    auto& bar = panel.Add<ProgressBarControl>();
    bar.pickUpSprite = PickedUpSprite();
    bar.dropOffSprite = DeliveredSprite();
    // Hidden above the top until the level begins, when it slides down.
    bar.YPosition = -210;

    for (int count = 1; count <= MaxPassengerSlots; count++) {
        const float width = Slot * float(count) + Gap * float(count - 1) + 2 * Padding;
        SceneObject& pill = widgets::Panel(panel, "Bar" + std::to_string(count),
                                           {.size = {width, Slot + 2 * Padding},
                                            .color = widgets::palette::Pill,
                                            .cornerRadius = (Slot + 2 * Padding) / 2,
                                            .shadow = false});
        // The slots are the bar's only children, in order.
        for (int i = 0; i < count; i++) {
            SceneObject& slot = pill.AddChild("Slot" + std::to_string(i));
            widgets::Place(slot, widgets::Anchor::Left, {Slot, Slot}, {Padding + float(i) * (Slot + Gap), 0});
            auto& image = slot.Add<UiImage>();
            image.texture = EmptySeat();
        }
        pill.SetActive(false);
        bar.Bars.emplace_back(pill);
    }
    return bar;
}

}  // namespace people
