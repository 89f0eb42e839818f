/*
 * Draws the loading screen out of plain rounded panels and labels, with no artwork but the city
 * pictures. `BuildScreen` makes the canvas and calls the other builders from back to front, since
 * later children lie over earlier ones. The street parts share one element and are placed from its
 * centre, so they move together. The moving parts are components that get references to the
 * elements made here: the bar, the city picture and the dots after the word.
 */
#include "content/screens/loading/loading_scene.h"

#include "content/cities/city_picture.h"
#include "content/widgets/panel.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "flow/startup/loading_bar.h"
#include "flow/startup/loading_city_picture.h"
#include "flow/startup/loading_screen.h"
#include "flow/startup/loading_text_suffix_animation.h"

namespace LoadingScene {
namespace {

// Matches the camera's clear colour set in `Build`; change both together.
constexpr Color Sky = Color::Hex(0x9fdcf5);
constexpr Color Cloud = Color::Hex(0xffffff);
constexpr Color Skyline = Color::Hex(0x7fc4e4);
constexpr Color SkylineWindow = Color::Hex(0xb9e3f5);
constexpr Color Grass = Color::Hex(0x8ccf6b);
constexpr Color Pavement = Color::Hex(0xe6dccb);
constexpr Color Asphalt = Color::Hex(0x575d6b);
constexpr Color LaneWhite = Color::Hex(0xf4f1e8);
constexpr Color CabYellow = Color::Hex(0xffc21a);
constexpr Color Glass = Color::Hex(0x4d7391);
constexpr Color Rubber = Color::Hex(0x2b2d33);
constexpr Color Hub = Color::Hex(0xd7d9de);
constexpr Color Checker = Color::Hex(0x262626);
constexpr Color HeadLight = Color::Hex(0xfff6c8);
constexpr Color TailLight = Color::Hex(0xe2362b);
constexpr Color PanelWhite = Color::Hex(0xfdfbf5);
constexpr Color Track = Color::Hex(0xd9e8f0);
constexpr Color Go = Color::Hex(0x4cc94a);
constexpr Color Outline = Color::Hex(0x2c3e50);

// The anchor is a point in fractions of the parent, and `position` is the offset from it: {0.5, 1}
// with y = -150 lies 150 below the middle of the top edge.
SceneObject& Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position = {}) {
    SceneObject& element = parent.AddChild(std::move(name));
    element.Add<RectTransform>().Anchor(anchor, size, position);
    return element;
}

// Panels are decoration, so they do not take part in pointer hits.
UiImage& Panel(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position, Color color,
               float cornerRadius = 0) {
    auto& panel = Element(parent, std::move(name), anchor, size, position).Add<UiImage>();
    panel.color = color;
    panel.cornerRadius = cornerRadius;
    panel.raycastTarget = false;
    return panel;
}

/// White bold type with a dark outline, readable over anything.
Label& Title(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, float type) {
    auto& label = Element(parent, std::move(name), anchor, size).Add<Label>(std::move(text));
    label.settings.size = type;
    label.settings.wrap = false;
    // The outline grows with the type: about 15.8 for size 190 and 6.3 for size 76.
    label.outlineWidth = type / 12;
    label.outlineColor = Outline;
    return label;
}

void BuildSky(SceneObject& screen) {
    auto& sky = screen.AddChild("Sky").Add<RectTransform>();
    sky.Stretch();
    sky.Owner().Add<UiImage>().color = Sky;
    sky.Owner().Get<UiImage>()->raycastTarget = false;
    struct Puff {
        Vec2 at;
        float width;
    };
    // A cloud is three overlapping pills: a full one and two smaller ones, shifted by a share of
    // the cloud's width. The first cloud, 300 wide, gets a 300 by 126 pill at {-330, -150} and a
    // 180 wide one at {-414, -180}. The radius factor 0.21 is half the height factor 0.42, which
    // makes the ends fully round.
    for (auto [at, width] : {Puff{{-330, -150}, 300}, {{300, -260}, 360}, {{-40, -430}, 220}})
        for (auto [dx, dy, scale] : {std::tuple{0.f, 0.f, 1.f}, {-0.28f, -0.1f, 0.6f}, {0.3f, -0.12f, 0.7f}})
            Panel(screen, "Cloud", {0.5f, 1}, {width * scale, width * scale * 0.42f},
                  {at.x + dx * width, at.y + dy * width}, Cloud.WithAlpha(0.92f), width * scale * 0.21f);
}

/// A row of blocks behind the street, with windows in the sky's colour.
void BuildSkyline(SceneObject& screen) {
    float x = -1000;
    int block = 0;
    // The remainders make the blocks look irregular yet the same on every run: widths stay within
    // 150 to 209 and heights within 190 to 359. Block 0 is 150 by 190, and block 1, at x = -836,
    // is 187 by 261.
    while (x < 1000) {
        float width = 150 + float((block * 37) % 60);
        float height = 190 + float((block * 71) % 170);
        // The centre is raised by half the height, so every block stands on y = 40, behind the top
        // of the grass, which reaches y = 60.
        UiImage& body =
            Panel(screen, "Block", {0.5f, 0.5f}, {width, height}, {x + width / 2, 40 + height / 2}, Skyline, 14);
        // Rows run down from the roof and columns from the left wall. Block 0 gets rows at 140 and
        // 78 and columns centred at -30 and 18, so four windows.
        for (float wy = height - 50; wy > 40; wy -= 62)
            for (float wx = -width / 2 + 32; wx < width / 2 - 30; wx += 48)
                Panel(body.Owner(), "Window", {0.5f, 0}, {26, 34}, {wx + 13, wy}, SkylineWindow, 6);
        x += width + 14;
        block++;
    }
}

void BuildStreet(SceneObject& screen) {
    // The bands meet edge to edge: grass from 60 to -10, pavement to -46, road to -296, kerb to
    // -326, then the verge. Changing one height means moving its neighbours.
    Panel(screen, "Grass", {0.5f, 0.5f}, {2400, 70}, {0, 25}, Grass);
    Panel(screen, "Pavement", {0.5f, 0.5f}, {2400, 36}, {0, -28}, Pavement);
    Panel(screen, "Road", {0.5f, 0.5f}, {2400, 250}, {0, -171}, Asphalt);
    // Fifteen marks of 90 with gaps of 70, along the road's middle line.
    for (float x = -1120; x <= 1120; x += 160) Panel(screen, "Lane", {0.5f, 0.5f}, {90, 14}, {x, -171}, LaneWhite, 7);
    Panel(screen, "Kerb", {0.5f, 0.5f}, {2400, 30}, {0, -311}, Pavement);
    Panel(screen, "Verge", {0.5f, 0.5f}, {2400, 1600}, {0, -326 - 800}, Grass);
}

/// The starter cab, side on, driving right along the near lane.
void BuildCab(SceneObject& screen) {
    // Order matters in the cab: the body covers the cabin's lower edge, and the wheels come last
    // to cover the body and the bumper. The wheels' lowest point is y = -264 in the street, still
    // on the road.
    SceneObject& cab = Element(screen, "Cab", {0.5f, 0.5f}, {440, 260}, {-30, -150});
    Panel(cab, "Shadow", {0.5f, 0.5f}, {430, 34}, {0, -78}, Color::Hex(0x000000).WithAlpha(0.22f), 17);
    Panel(cab, "Cabin", {0.5f, 0.5f}, {250, 110}, {-20, 62}, CabYellow.Darker(0.06f), 40);
    Panel(cab, "Rear window", {0.5f, 0.5f}, {96, 66}, {-80, 64}, Glass, 16);
    Panel(cab, "Front window", {0.5f, 0.5f}, {96, 66}, {36, 64}, Glass, 16);
    Panel(cab, "Roof sign", {0.5f, 0.5f}, {96, 34}, {-20, 130}, PanelWhite, 10);
    UiImage& body = Panel(cab, "Body", {0.5f, 0.5f}, {430, 116}, {0, -8}, CabYellow, 44);
    body.shadowColor = Color::Hex(0x000000).WithAlpha(0.15f);
    // Two staggered rows: even squares sit at y = 16 and odd ones at 0, running from x = -132 to
    // 132. They are children of the body, so they move with it.
    for (int square = 0; square < 12; square++)
        Panel(body.Owner(), "Checker", {0.5f, 0.5f}, {22, 16}, {-132 + float(square) * 24, 16 + (square % 2) * -16.f},
              Checker);
    Panel(cab, "Head light", {0.5f, 0.5f}, {22, 30}, {206, 4}, HeadLight, 8);
    Panel(cab, "Tail light", {0.5f, 0.5f}, {18, 30}, {-208, 4}, TailLight, 6);
    Panel(cab, "Bumper", {0.5f, 0.5f}, {440, 20}, {0, -60}, Rubber, 10);
    for (float x : {-128.f, 128.f}) {
        UiImage& wheel = Panel(cab, "Wheel", {0.5f, 0.5f}, {104, 104}, {x, -62}, Rubber, 52);
        Panel(wheel.Owner(), "Hub", {0.5f, 0.5f}, {44, 44}, {}, Hub, 22);
    }
}

/// The bar: a white frame, a track with a rounded start cap, and the two fills that slide in from the left.
LoadingBar& BuildBar(SceneObject& screen) {
    constexpr Vec2 TrackSize{740, 56};
    // Half the track's height, the radius that makes its ends round.
    constexpr float Cap = TrackSize.y / 2;
    UiImage& frame = Panel(screen, "Progress", {0.5f, 0}, {TrackSize.x + 40, TrackSize.y + 36}, {0, 230}, PanelWhite,
                           (TrackSize.y + 36) / 2);
    frame.shadowColor = Color::Hex(0x000000).WithAlpha(0.22f);
    Panel(frame.Owner(), "Track", {0.5f, 0.5f}, TrackSize, {}, Track, Cap);
    Panel(frame.Owner(), "Start", {0.5f, 0.5f}, {TrackSize.y, TrackSize.y}, {-TrackSize.x / 2 + Cap, 0}, Go, Cap);
    const Vec2 maskSize{TrackSize.x - Cap, TrackSize.y};
    // The window begins at the middle of the start cap, x = -342, and ends with the track at x =
    // 370. The round cap thus stays visible on the left while the fills are clipped to the window.
    SceneObject& window = Element(frame.Owner(), "Fill window", {0.5f, 0.5f}, maskSize, {Cap / 2, 0});
    window.Add<Mask>().showGraphic = false;
    auto& bar = window.Add<LoadingBar>();
    bar.offset = Cap;
    // Made before the top fill, so the paler target shows only where the top fill has not reached.
    bar.bottomFill =
        Panel(window, "Target", {0.5f, 0.5f}, maskSize, {}, Go.Lighter(0.45f), Cap).Owner().Get<RectTransform>();
    bar.topFill = Panel(window, "Fill", {0.5f, 0.5f}, maskSize, {}, Go, Cap).Owner().Get<RectTransform>();
    bar.SetValueImmediate(0);
    return bar;
}

/// The card with the picture of the city the player is about to drive in, shown once the saves tell it.
void BuildCityPicture(SceneObject& screen) {
    // The card is 48 larger each way, which leaves a border of 24 around the picture.
    constexpr Vec2 PictureSize{812, 152};
    SceneObject& card = widgets::Panel(screen, "CityPicture",
                                       {.anchor = widgets::Anchor::Top,
                                        .size = PictureSize + Vec2(48, 48),
                                        .position = {0, -150},
                                        .color = widgets::palette::PanelCream,
                                        .cornerRadius = 40});
    card.Get<UiImage>()->raycastTarget = false;
    UiImage& picture = Panel(card, "CityImage", {0.5f, 0.5f}, PictureSize, {}, Colors::White, 24);
    auto& control = screen.Add<LoadingCityPicture>();
    control.frame = card;
    control.picture = picture;
    // Pictures are stored in the order of the `Location` values, so a city's number is its index
    // in the list.
    for (int city = 0; city < LocationCount; city++)
        control.cityPictures.emplace_back(city_content::CityPicture(Location(city)));
}

}  // namespace

void BuildScreen(SceneObject& parent) {
    SceneObject& screen = parent.AddChild("Canvas");
    screen.Add<RectTransform>();
    screen.Add<Canvas>();
    BuildSky(screen);
    // The street's box is narrower than its bands, which are 2400 wide and run past it on both
    // sides.
    SceneObject& street = Element(screen, "Street", {0.5f, 0.42f}, {1080, 600});
    BuildSkyline(street);
    BuildStreet(street);
    BuildCab(street);
    BuildCityPicture(screen);

    Label& name = Title(screen, "Title", "Fareloop", {0.5f, 0.7f}, {1000, 260}, 190);
    name.Owner().Get<RectTransform>()->SetAnchoredPosition({0, 0});

    // The dots grow to the right of a word that stays where it is.
    Label& loading = Title(screen, "Loading", "Loading", {0.5f, 0}, {0, 110}, 76);
    // Measured while the label holds just the word, before the animation is attached. The box is
    // 140 wider to make room for the dots, and its centre moves right by half of that, 70, so the
    // word itself stays centred. A word 300 wide would get a box from -150 to 290 and fill it from
    // -150 to 150.
    const float wordWidth = loading.PreferredSize(1000).x;
    auto& box = *loading.Owner().Get<RectTransform>();
    box.sizeDelta = {wordWidth + 140, 110};
    box.SetAnchoredPosition({70, 370});
    loading.settings.horizontal = HorizontalAlign::Left;
    loading.Owner().Add<Game::LoadingTextSuffixAnimation>().text = loading;

    LoadingBar& bar = BuildBar(screen);
    parent.Add<LoadingScreen>().progressBar = bar;
}

}  // namespace LoadingScene
