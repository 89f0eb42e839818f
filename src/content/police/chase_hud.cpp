/*
 * Builds what a chase shows and sounds like: a row of wanted stars over a glowing screen edge, an
 * arrest gauge on a canvas in the world, and a synthesised siren. The stars and the glow are
 * painted in code from distances to their shapes, kept in function-local statics and registered as
 * named sprites. The builders then hand sprites, images and the siren to PoliceChaseView and
 * PoliceArrestAbility, which own the behaviour; nothing here reacts to the chase itself.
 */
#include "content/police/chase_hud.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "content/widgets/painting.h"
#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/widget_palette.h"
#include "engine/audio/clip_builder.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "flow/hud/game_space_ui.h"
#include "flow/hud/police_chase_view.h"
#include "gameplay/police/police_arrest_ability.h"
#include "gameplay/police/police_chase_star_ability.h"
#include "services/audio/audio_track.h"

namespace content::police {
namespace {

using widgets::Painting::Cover;
using widgets::Painting::Over;
using widgets::Painting::Paint;

constexpr Color StarGold = Color::Hex(0xffd23f);
constexpr Color StarEdge = Color::Hex(0xc98a0b);
constexpr Color SirenRed = Color::Hex(0xff2d3a);
constexpr Color SirenBlue = Color::Hex(0x2f7bff);
constexpr int StarPixels = 128;
constexpr float StarSize = 104, StarGap = 14;

/// Signed distance to a five-pointed star of outer radius `r`, pointing up (y runs down the picture).
float Star(Vec2 p, float r) {
    constexpr float inner = 0.45f;
    constexpr float step = std::numbers::pi_v<float> / 5;
    Vec2 corners[10];
    // Ten corners, 36° apart, alternate between the outer radius and 0.45 of it. The first is at
    // −90°, which is up because y runs down. For r = 60 the inner corners lie at 27.
    for (int i = 0; i < 10; i++) {
        float angle = -std::numbers::pi_v<float> / 2 + float(i) * step;
        float radius = i % 2 ? r * inner : r;
        corners[i] = {std::cos(angle) * radius, std::sin(angle) * radius};
    }
    // The polygon's distance with its sign from the crossings of a ray.
    float best = 1e9f;
    bool inside = false;
    // j trails i by one and starts at the last corner, so the first pass covers the edge that
    // closes the outline.
    for (int i = 0, j = 9; i < 10; j = i++) {
        Vec2 a = corners[j], b = corners[i], ab = b - a;
        // Clamping keeps the nearest point on the edge itself, not on the endless line through it.
        float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
        best = std::min(best, glm::length(p - (a + ab * t)));
        // Each edge crossed by a ray to the right flips the flag, so an odd count means inside.
        // The first test also rules out level edges, so the division never has a zero divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    // Negative inside and positive outside.
    return inside ? -best : best;
}

// Paints from the back forward: dark outline, edge colour, fill and highlight, each star smaller
// than the one before.
SharedTexture StarTexture(Color fill, Color edge) {
    return Paint(StarPixels, StarPixels, [fill, edge](Vec2 p) {
        // The centre sits 4 pixels below the middle because a star reaches further up than down:
        // with r = 60, 60 up but only about 48.5 down. The shift evens out the margins.
        Vec2 c = p - Vec2(StarPixels / 2.f, StarPixels / 2.f + 4);
        // Taking 2 from the distance grows the star by 2 pixels all round and rounds its points.
        Color color = Over(Colors::Clear, widgets::palette::Outline, Cover(Star(c, 60) - 2));
        color = Over(color, edge, Cover(Star(c, 52)));
        color = Over(color, fill, Cover(Star(c, 44)));
        // A highlight on the upper arms, as on the game's other round shapes.
        return Over(color, fill.Lighter(0.45f), Cover(Star(c - Vec2(-6, -8), 20)) * 0.6f);
    });
}

/// The light over the screen: clear in the middle, glowing at the edges in one colour.
SharedTexture GlowTexture(Color color) {
    return Paint(64, 112, [color](Vec2 p) {
        Vec2 uv = p / Vec2(64, 112);
        // The distance to the nearest side, as a share of the picture. The vertical shares count
        // 1.6 times, so the glow is 0.28 of the width deep at the sides but only 0.175 of the
        // height at top and bottom.
        float edge = std::min({uv.x, 1 - uv.x, uv.y * 1.6f, (1 - uv.y) * 1.6f});
        float t = std::clamp(1 - edge / 0.28f, 0.f, 1.f);
        // Squaring makes the light fall off quickly: opacity is 0.62 at the very edge, about 0.16
        // halfway in, and 0 from the end of the band.
        return color.WithAlpha(0.62f * t * t);
    });
}

UiImage& Picture(SceneObject& object) {
    auto& image = object.Add<UiImage>();
    // Pictures here are decoration, so touches pass through to whatever lies beneath.
    image.raycastTarget = false;
    return image;
}

}  // namespace

Ref<Sprite> WantedStarSprite() {
    static const SharedTexture texture = StarTexture(StarGold, StarEdge);
    return Sprites::Register("WantedStar", texture);
}

PoliceChaseView& BuildChaseView(SceneObject& hud) {
    SceneObject& root = hud.AddChild("PoliceChase");
    widgets::Place(root, widgets::Anchor::Fill, {0, 0});
    auto& view = root.Add<PoliceChaseView>();

    // The light lies under the stars and over the street, and never takes a touch.
    SceneObject& flash = root.AddChild("PoliceFlash");
    widgets::Place(flash, widgets::Anchor::Fill, {0, 0});
    view._flashImage = &Picture(flash);
    // Static, so building the display again does not paint the textures again.
    static const SharedTexture red = GlowTexture(SirenRed), blue = GlowTexture(SirenBlue);
    view._redSprite = Sprites::Register("PoliceFlashRed", red);
    view._blueSprite = Sprites::Register("PoliceFlashBlue", blue);
    flash.SetActive(false);

    view._fillStar = WantedStarSprite();
    static const SharedTexture empty = StarTexture(Color::Hex(0x6d7787, 0.85f), Color::Hex(0x4a5361, 0.9f));
    view._emptyStar = Sprites::Register("WantedStarEmpty", empty);
    // One gap fewer than there are stars: three stars would take 3 × 104 + 2 × 14 = 340. The pill
    // adds 24 at each end, and its radius of half the height gives round ends.
    const float rowWidth =
        PoliceChaseStarAbility::MaxStars * StarSize + (PoliceChaseStarAbility::MaxStars - 1) * StarGap;
    SceneObject& pill = widgets::Panel(root, "WantedStars",
                                       {.anchor = widgets::Anchor::Top,
                                        .size = {rowWidth + 48, StarSize + 36},
                                        .position = {0, -340},
                                        .color = widgets::palette::Pill,
                                        .cornerRadius = (StarSize + 36) / 2});
    for (int i = 0; i < PoliceChaseStarAbility::MaxStars; i++) {
        SceneObject& star = pill.AddChild("Star" + std::to_string(i + 1));
        // Starts after the pill's margin and steps by star and gap: 24, 142, 260 and so on.
        widgets::Place(star, widgets::Anchor::Left, {StarSize, StarSize}, {24 + float(i) * (StarSize + StarGap), 0});
        UiImage& image = Picture(star);
        image.preserveAspect = true;
        // Pushed from left to right, so index 0 is the object named Star1.
        view._stars.push_back(&image);
    }
    view._sirenTrack = SirenTrack();
    return view;
}

void BuildArrestGauge(SceneObject& parent, PoliceArrestAbility& arrest) {
    // A small world canvas over the car that turns to the camera; it is placed in the world, not under the body, so
    // that it stays level while the body sways.
    SceneObject& root = parent.AddChild("ArrestGauge");
    auto& canvas = root.Add<Canvas>();
    canvas.space = CanvasSpace::World;
    canvas.sortOrder = 5;
    root.Add<RectTransform>().sizeDelta = {420, 150};
    // Brings interface units down to world size: 420 × 150 becomes about 5 × 1.8.
    root.SetLocalScale(0.012f);
    root.Add<GameSpaceUI>()._canvas = canvas;

    SceneObject& track = widgets::Panel(
        root, "Track",
        {.anchor = widgets::Anchor::Bottom, .size = {400, 64}, .color = widgets::palette::Pill, .cornerRadius = 32});
    SceneObject& fillObject = track.AddChild("Fill");
    widgets::Place(fillObject, widgets::Anchor::Fill, {0, 0}, {10, 10});
    UiImage& fill = Picture(fillObject);
    fill.color = SirenRed;
    // The inset of 10 on each side leaves 44 of the track's 64 height; half of that rounds the
    // ends fully.
    fill.cornerRadius = 22;
    // Progress shows through the fill amount from empty at 0, while the bar's rect keeps its size.
    fill.fill = ImageFill::Horizontal;
    fill.fillAmount = 0;
    SceneObject& label = root.AddChild("Label");
    widgets::Place(label, widgets::Anchor::Top, {420, 80});
    widgets::Label(label, "ARREST", widgets::TextStyle::Body);

    // The gauge is left active here; from now on the ability holds its root and its fill.
    arrest._arrestProgressRoot = root;
    arrest._arrestProgressFill = fill;
    // Over the roof and a little ahead of it, where the eye already is.
    arrest._offsetFromCar = {0, 3.6f, 1.2f};
}

std::shared_ptr<Game::Audio::AudioTrack> SirenTrack() {
    // The track is synthesised on the first call, and later callers share the same one.
    static const std::shared_ptr<Game::Audio::DefaultAudioTrack> track = [] {
        // Up and down between two notes; a quiet octave below keeps it from sounding thin.
        constexpr float Low = 620, High = 930, Half = 0.55f;
        ClipBuilder builder(48000, 1);
        // The first sweep rises from 620 to 930 and the second, starting at 0.55, falls back. Each
        // begins at the pitch where the other ends, so there is no jump in the middle or where the
        // loop wraps.
        for (auto [start, from, to] : {std::tuple{0.f, Low, High}, {Half, High, Low}}) {
            Tone tone{.start = start,
                      .hold = Half,
                      .frequency = from,
                      .glideTo = to,
                      .wave = Wave::Triangle,
                      .envelope = {.attack = 0.02f, .decay = 0.01f, .sustain = 1, .release = 0.02f},
                      .gain = 0.5f,
                      .lowPassHz = 2400};
            builder.Add(tone);
            // Halving both ends of the glide keeps the second voice an octave below throughout:
            // 310 to 465 on the way up.
            tone.frequency /= 2;
            tone.glideTo /= 2;
            tone.gain = 0.18f;
            builder.Add(tone);
        }
        auto made = std::make_shared<Game::Audio::DefaultAudioTrack>();
        // The loop must last exactly two sweeps, 1.1 seconds; another length would cut the fall
        // short or leave a pause.
        made->clip = builder.BuildLoop("Siren", 2 * Half, -12);
        made->group = Game::Audio::AudioTrackGroup::Sfx;
        made->volume = 0.35f;
        made->AssetName = "Siren";
        return made;
    }();
    return track;
}

}  // namespace content::police
