/*
 * Paints the near-miss badges as sprites and fits the car with the parts that notice near misses
 * and leave skid marks. Each badge goes from its table entry through Paint into the sprite
 * registry, under the name that the picture lists hand out. AddNearMisses registers the pictures
 * first, then builds two trigger zones and a popup view on the car, and last an ability that holds
 * the detector and the view. AddSkidMarks follows the same pattern: the marks and their pool go on
 * the body, and the ability under the abilities object refers to them.
 */
#include "content/hazards/near_miss_parts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "gameplay/risky_moment/risky_moment_ability.h"
#include "gameplay/risky_moment/risky_moment_detector.h"
#include "gameplay/risky_moment/risky_moment_item_advanced.h"
#include "gameplay/risky_moment/risky_moment_item_standart.h"
#include "gameplay/risky_moment/risky_moment_items_container.h"
#include "gameplay/risky_moment/risky_moment_view.h"
#include "gameplay/risky_moment/small_risky_moment_trigger.h"
#include "gameplay/skid_marks/skid_marks.h"
#include "gameplay/skid_marks/skid_marks_ability.h"
#include "gameplay/skid_marks/skid_marks_pool.h"

namespace hazards_content {
namespace {

using namespace CorvaneGames::Rvq3d;
using namespace CorvaneGames::Rvq3d::RiskyMoment;

/// The near-miss words, as the run's people say them.
constexpr const char* Word = "Close!";

// One burst-shaped picture. The name is its key among the sprites, so two badges must not share
// one: the second would count as registered already and never be painted.
struct Badge {
    const char* name;
    Color fill, rim;
    /// Points of the burst round its edge.
    int points;
    float tilt;
};

constexpr Badge Standard[] = {
    {"NearMiss/Standard/Sun", Color::Hex(0xffd23a), Color::Hex(0xe8590c), 12, -8},
    {"NearMiss/Standard/Sky", Color::Hex(0x5ee0ff), Color::Hex(0x1b5fa8), 10, 6},
};
constexpr Badge Advanced[] = {
    {"NearMiss/Advanced/Flame", Color::Hex(0xff5a36), Color::Hex(0xffe066), 16, -12},
    {"NearMiss/Advanced/Neon", Color::Hex(0xff3d9a), Color::Hex(0xfff3b0), 14, 10},
};

/// How far the burst reaches at angle `a` (radians), as a fraction of the half size.
float BurstRadius(const Badge& badge, float a) {
    // The cosine makes one full wave for each point, so the radius swings between 0.62 and 0.94.
    // With 12 points there is a tip every 30 degrees. A whole number of points lets the outline
    // close smoothly where the angle jumps from pi to -pi.
    const float wave = std::cos(a * float(badge.points));
    return 0.78f + 0.16f * wave;
}

/// Stamps one glyph's coverage in `color` at the pen, y down in the image.
void Stamp(Image& image, const GlyphBitmap& glyph, int penX, int baseline, Color color) {
    for (int y = 0; y < glyph.height; y++)
        for (int x = 0; x < glyph.width; x++) {
            // The glyph's top is counted upwards from the baseline while image rows run downwards,
            // hence the subtraction. Parts that fall outside the image are clipped.
            const int px = penX + glyph.left + x, py = baseline - glyph.top + y;
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            const float coverage =
                float(glyph.pixels[std::size_t(y) * std::size_t(glyph.width) + std::size_t(x)]) / 255;
            if (coverage <= 0) continue;
            // Blends towards the letter's colour by its coverage. Alpha takes the larger of the
            // two values, so a half-covered edge pixel of a letter on the solid badge stays at 1
            // and makes no hole in it.
            const Color under = image.Pixel(px, py);
            Color mixed = under + (color - under) * coverage;
            mixed.a = std::max(under.a, coverage);
            image.SetPixel(px, py, mixed);
        }
}

// Works in coordinates scaled to an ellipse, where 1 is the half size. The image is 256 by 160, so
// the centre is (128, 80) and the half sizes are 124 and 76, which leaves 4 pixels of margin. The
// longest tip with its soft edge reaches about 0.95, so the border never cuts it.
SharedTexture Paint(const Badge& badge) {
    constexpr int Size = 256;
    Image image(Size, Size / 2 + 32);
    const float cx = Size / 2.f, cy = float(image.height) / 2, rx = Size / 2.f - 4, ry = float(image.height) / 2 - 4;
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < Size; x++) {
            // The half moves the sample to the pixel's centre, which keeps the burst symmetric.
            const float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
            const float r = std::sqrt(dx * dx + dy * dy), edge = BurstRadius(badge, std::atan2(dy, dx));
            // Soft edges: a pixel's worth of blend at the rim and at the outside.
            const float pixel = 1.5f / rx;
            // Full up to the edge, then down to 0 within one blend width, 1.5 / 124 or about
            // 0.012.
            const float outside = std::clamp((edge + pixel - r) / pixel, 0.f, 1.f);
            if (outside <= 0) {
                image.SetPixel(x, y, Color(0, 0, 0, 0));
                continue;
            }
            // 0 for the fill and 1 for the rim. The rim takes the outer 0.09 of the radius, about
            // 11 pixels at the sides and 7 at the top and bottom.
            const float rim = std::clamp((r - (edge - 0.09f)) / pixel, 0.f, 1.f);
            Color color = badge.fill + (badge.rim - badge.fill) * rim;
            // Lighter towards the top, as if lit by the sun.
            color = color.Lighter(std::clamp(0.25f - dy * 0.2f, 0.f, 0.4f));
            color.a = outside;
            image.SetPixel(x, y, color);
        }
    const auto fonts = TextSettings::DefaultFonts();
    // Without a default font the badge is still made, only without its word.
    if (!fonts.empty() && fonts.front()) {
        const Font& font = *fonts.front();
        constexpr int TextSize = 58;
        float width = 0;
        // The summed advances give the word's width, so that the pen can start half of it left of
        // the centre. Each char is taken as a whole code point, so the word must stay plain ASCII.
        for (const char* c = Word; *c; c++) width += font.Advance(font.GlyphIndex(char32_t(*c)), TextSize);
        const int baseline = int(cy + TextSize * 0.36f);
        // The dark layer of the whole word goes down before any white letter. Done letter by
        // letter, the dark of one could cover the white of the letter before it.
        for (int pass = 0; pass < 2; pass++) {
            float pen = cx - width / 2;
            for (const char* c = Word; *c; c++) {
                const std::uint32_t glyph = font.GlyphIndex(char32_t(*c));
                const GlyphBitmap bitmap = font.Rasterise(glyph, TextSize, pass == 0 ? 5.f : 0.f);
                Stamp(image, bitmap, int(pen), baseline, pass == 0 ? Color::Hex(0x2b1d16) : Color(1, 1, 1, 1));
                pen += font.Advance(glyph, TextSize);
            }
        }
    }
    return std::make_shared<Texture>(std::move(image), TextureFilter::Linear, true);
}

std::vector<std::string> Names(std::span<const Badge> badges) {
    std::vector<std::string> names;
    for (const Badge& badge : badges) names.emplace_back(badge.name);
    return names;
}

/// A popup item: the picture on a child, so that it scales and fades on its own.
template <class Item>
Template ItemTemplate(const char* name) {
    return Template(name, [](SceneObject& root) {
        auto& item = root.Add<Item>();
        // Lifted off the near-missed spot, so that the cab does not hide it.
        auto& picture = root.AddChild("Picture", {0, 1.8f, 0}).Add<SpriteRenderer>(SharedTexture(), Vec2(3.2f, 2.0f));
        picture.castShadows = false;
        item.image = picture;
        // Copies start inactive, so a new item stays hidden until something switches it on.
        root.SetActive(false);
    });
}

// Adds a named popup container under the view. The items' root and the destination are its
// children, so `travel` is an offset in the container's own axes and both ends move along with the
// car.
UI::RiskyMomentItemsContainer& Container(SceneObject& view, const char* name, Template item, Vec3 travel) {
    SceneObject& object = view.AddChild(name);
    auto& container = object.Add<UI::RiskyMomentItemsContainer>();
    container._itemTemplate = std::move(item);
    container._itemsRoot = object.AddChild("Items");
    container._itemDest = object.AddChild("Destination", travel);
    return container;
}

Template SkidMarkTemplate() {
    return Template("Skid mark", [](SceneObject& root) {
        auto& mark = root.Add<SkidMark>();
        auto& line = root.Add<LineRenderer>();
        line.alignment = LineAlignment::Flat;
        line.width = 0.32f;
        line.gradient = Gradient(Color::Hex(0x1e2026).WithAlpha(0.5f), Color::Hex(0x1e2026).WithAlpha(1));
        line.material = nullptr;
        mark._line = line;
    });
}

}  // namespace

// Read from the table in its order, so the names can be had before the pictures are registered.
std::vector<std::string> StandardNearMissPictures() {
    return Names(Standard);
}

std::vector<std::string> AdvancedNearMissPictures() {
    return Names(Advanced);
}

// Can be called again at little cost: a name that is found is skipped, and its picture is not
// painted a second time.
void RegisterNearMissPictures() {
    // The tables are wrapped in spans because bare arrays in a braced list would decay to pointers
    // and lose their lengths.
    for (std::span<const Badge> badges : {std::span<const Badge>(Standard), std::span<const Badge>(Advanced)})
        for (const Badge& badge : badges)
            if (!Sprites::Find(badge.name)) Sprites::Register(badge.name, Paint(badge));
}

void AddNearMisses(SceneObject& car, SceneObject& abilities, Collider& carBox, Rigidbody& swayingBody) {
    RegisterNearMissPictures();
    // The zones are triggers on objects of their own: only they hear what comes near, never the car's detector.
    SceneObject& near = car.AddChild("Near zone");
    auto& detector = near.Add<RiskyMomentDetector>();
    auto& nearBox = near.Add<Collider>();
    nearBox.SetTrigger(true);
    detector._triggerCollider = nearBox;
    detector._carCollider = carBox;
    detector._driftCarRootRigidbody = swayingBody;
    SceneObject& close = car.AddChild("Close zone");
    auto& small = close.Add<SmallRiskyMomentTrigger>();
    auto& closeBox = close.Add<Collider>();
    closeBox.SetTrigger(true);
    small._triggerCollider = closeBox;
    small._carCollider = carBox;
    // The detector holds the close zone's trigger, so the ability below needs only the detector to
    // reach both zones.
    detector._smallTrigger = small;

    // The popups start 3 above the car's origin. Standard ones are given a destination 2.6 further
    // up, close-pass ones a destination 4 along the x axis.
    SceneObject& viewObject = car.AddChild("Near miss popups", {0, 3, 0});
    auto& view = viewObject.Add<UI::RiskyMomentView>();
    view._standardItemsContainer =
        Container(viewObject, "Standard", ItemTemplate<UI::RiskyMomentItemStandart>("Near miss"), {0, 2.6f, 0});
    view._advancedItemsContainer =
        Container(viewObject, "Advanced", ItemTemplate<UI::RiskyMomentItemAdvanced>("Close pass"), {4, 0, 0});

    auto& ability = abilities.AddChild("Near misses").Add<RiskyMomentAbility>();
    ability.riskyMomentDetector = detector;
    ability.riskyMomentView = view;
}

void AddSkidMarks(SceneObject& body, SceneObject& abilities) {
    auto& marks = body.Add<SkidMarks>();
    // The marks lie just above the road's paint.
    marks._highOffset = 0.03f;
    // The pool sits on a child of the body, apart from the component that draws on it.
    SceneObject& poolObject = body.AddChild("Skid marks");
    auto& pool = poolObject.Add<SkidMarksPool>();
    pool.objectTemplate = SkidMarkTemplate();
    marks._skidMarksPool = pool;
    abilities.AddChild("Skid marks").Add<SkidMarksAbility>().SkidMarks = marks;
}

}  // namespace hazards_content
