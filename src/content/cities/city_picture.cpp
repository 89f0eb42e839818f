/*
 * Paints a small street view of a city in code, from the same look, houses and plants that its
 * streets use. `PaintCityPicture` works from back to front: sky, far houses, monument, near
 * houses, pavement and trees, with each layer covering the last. All the shapes go through
 * `Painter::Fill`, which blends them into an opaque image, and the rounded corners are cut at the
 * very end. `CityPicture` registers the result as a sprite under the city's name and reuses it
 * while it is known.
 */
#include "content/cities/city_picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "content/cities/city_look.h"
#include "content/cities/city_style.h"
#include "content/kit/palette.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace city_content {
namespace {

using Point = Vec2;

/// Paints on an image in units from its bottom left, each shape's edges smoothed by four samples a pixel.
class Painter {
public:
    // Keeps a reference, so the image has to outlive the painter.
    explicit Painter(Image& image) : _image(image) {}

    // The one place where shapes reach the image. The box limits which pixels are visited and
    // `inside` decides the real outline, so a box that is too small would cut the shape off.
    void Fill(float x0, float y0, float x1, float y1, Color color, const std::function<bool(Point)>& inside) {
        // The box is clamped to the image, so a shape may hang over an edge or lie wholly outside,
        // in which case the loops run over nothing. The first near house, which starts at x = -6,
        // relies on this.
        const int left = std::max(0, int(std::floor(x0))), right = std::min(_image.width - 1, int(std::ceil(x1)));
        const int bottom = std::max(0, int(std::floor(y0))), top = std::min(_image.height - 1, int(std::ceil(y1)));
        for (int y = bottom; y <= top; y++)
            for (int x = left; x <= right; x++) {
                // Counts how many of the pixel's four sample points lie in the shape, from 0 to 4.
                int covered = 0;
                for (Point sample :
                     {Point(0.25f, 0.25f), Point(0.75f, 0.25f), Point(0.25f, 0.75f), Point(0.75f, 0.75f)})
                    covered += inside(Point(float(x), float(y)) + sample);
                if (covered == 0) continue;
                // Shapes count y upwards from the bottom, while the image stores its top row
                // first.
                const int row = _image.height - 1 - y;
                const Color under = _image.Pixel(x, row);
                // Coverage and the colour's own alpha multiply: an opaque colour over two of the
                // four samples moves the pixel halfway from what was there to the new colour.
                const float share = color.a * float(covered) / 4;
                _image.SetPixel(x, row,
                                Color{under.r + (color.r - under.r) * share, under.g + (color.g - under.g) * share,
                                      under.b + (color.b - under.b) * share, 1});
            }
    }

    // The left and bottom edges belong to the rectangle and the right and top ones do not, so two
    // rectangles that share an edge never both claim a sample on it.
    void Rect(float x0, float y0, float x1, float y1, Color color) {
        Fill(x0, y0, x1, y1, color, [&](Point p) { return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1; });
    }

    void Ellipse(float cx, float cy, float rx, float ry, Color color) {
        Fill(cx - rx, cy - ry, cx + rx, cy + ry, color, [&](Point p) {
            // Distances are scaled by the radii, which turns the ellipse into a unit circle;
            // neither radius may be zero.
            const float dx = (p.x - cx) / rx, dy = (p.y - cy) / ry;
            return dx * dx + dy * dy <= 1;
        });
    }

    /// A convex polygon, its corners in either turning direction.
    void Polygon(std::vector<Point> corners, Color color) {
        // Starts inside out, so that the first corner sets all four bounds.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (Point c : corners)
            x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
        Fill(x0, y0, x1, y1, color, [&](Point p) {
            bool positive = false, negative = false;
            for (std::size_t i = 0; i < corners.size(); i++) {
                const Point a = corners[i], b = corners[(i + 1) % corners.size()];
                // The cross product tells on which side of the edge from a to b the point lies.
                // For an edge from (0, 0) to (4, 0) the point (1, 1) gives 4 and (1, -1) gives -4.
                const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                positive |= side > 0;
                negative |= side < 0;
            }
            // Inside means never on both sides at once, which is why either turning direction
            // works. A point exactly on an edge gives zero, sets neither flag and counts as
            // inside.
            return !(positive && negative);
        });
    }

    void Triangle(Point a, Point b, Point c, Color color) { Polygon({a, b, c}, color); }

private:
    Image& _image;
};

// The height of the ground line above the picture's bottom edge. Houses and monuments stand on it,
// and the pavement fills the strip below.
constexpr float Ground = 22;

/// The monument, its foot on the ground line at `x`, in `ink`; `sky` cuts its openings.
void PaintMonument(Painter& p, Location city, float x, Color ink, Color sky) {
    // Shapes are given as offsets from `x` and the ground, and later ones cover earlier ones, so
    // their order matters: the far pyramid goes before the near one, and the clock's face before
    // its hand.
    const float g = Ground;
    const Color light = ink.Lighter(0.25f);
    switch (city) {
        case Location::NewYorkCity:
            p.Rect(x - 12, g, x + 12, g + 18, light);
            p.Polygon({{x - 7, g + 18}, {x + 7, g + 18}, {x + 4, g + 52}, {x - 4, g + 52}}, ink);
            p.Ellipse(x, g + 57, 4, 5, ink);
            p.Polygon({{x - 5, g + 46}, {x - 1, g + 48}, {x - 9, g + 78}, {x - 12, g + 76}}, ink);
            p.Ellipse(x - 10.5f, g + 82, 3.5f, 4.5f, kit::palette::Flame);
            return;
        case Location::Egypt:
            p.Triangle({x - 20, g}, {x + 60, g}, {x + 20, g + 42}, light);
            p.Triangle({x - 60, g}, {x + 20, g}, {x - 20, g + 62}, ink);
            p.Triangle({x - 24, g + 56}, {x - 16, g + 56}, {x - 20, g + 62}, kit::palette::Gold);
            return;
        case Location::London:
            p.Rect(x - 9, g, x + 9, g + 66, ink);
            p.Rect(x - 11, g + 66, x + 11, g + 84, light);
            p.Ellipse(x, g + 75, 7, 7, kit::palette::SignWhite);
            p.Rect(x - 0.8f, g + 75, x + 0.8f, g + 80, ink);
            p.Triangle({x - 11, g + 84}, {x + 11, g + 84}, {x, g + 108}, ink);
            return;
        case Location::SouthKorea:
            p.Rect(x - 30, g, x + 30, g + 22, light);
            // The gateway is not cut out but painted over the wall in the sky's colour, so it has
            // to follow the wall.
            p.Ellipse(x, g + 10, 7, 10, sky);
            p.Rect(x - 18, g + 22, x + 18, g + 34, ink.Lighter(0.1f));
            p.Polygon({{x - 42, g + 34}, {x + 42, g + 34}, {x + 26, g + 44}, {x - 26, g + 44}}, ink);
            p.Rect(x - 14, g + 44, x + 14, g + 52, ink.Lighter(0.1f));
            p.Polygon({{x - 32, g + 52}, {x + 32, g + 52}, {x + 18, g + 62}, {x - 18, g + 62}}, ink);
            return;
        case Location::Paris:
            p.Polygon({{x - 26, g}, {x - 14, g}, {x - 2, g + 60}, {x - 6, g + 60}}, ink);
            p.Polygon({{x + 14, g}, {x + 26, g}, {x + 6, g + 60}, {x + 2, g + 60}}, ink);
            p.Rect(x - 20, g + 26, x + 20, g + 30, ink);
            p.Polygon({{x - 6, g + 58}, {x + 6, g + 58}, {x + 1.5f, g + 100}, {x - 1.5f, g + 100}}, ink);
            p.Rect(x - 9, g + 56, x + 9, g + 60, ink);
            p.Rect(x - 0.6f, g + 100, x + 0.6f, g + 106, ink);
            return;
        case Location::Sydney:
            p.Rect(x - 46, g, x + 46, g + 8, light);
            // Each sail is a base position, a height and a lean. The first has its base from -46
            // to -22 and its tip at -34 + 16 = -18, past its own foot, which gives the sails their
            // common tilt.
            for (auto [at, high, lean] :
                 {std::tuple{-34.f, 30.f, 16.f}, {-16.f, 40.f, 18.f}, {4.f, 46.f, 20.f}, {24.f, 30.f, 14.f}}) {
                p.Triangle({x + at - 12, g + 8}, {x + at + 12, g + 8}, {x + at + lean, g + 8 + high},
                           kit::palette::SignWhite);
                // A second, darker triangle with the same tip covers the right part of the sail
                // and reads as its shaded side.
                p.Triangle({x + at + 2, g + 8}, {x + at + 12, g + 8}, {x + at + lean, g + 8 + high},
                           kit::palette::Marble.Darker(0.1f));
            }
            return;
        case Location::Moscow:
            p.Rect(x - 30, g, x + 30, g + 26, Color::Hex(0xb93a32));
            // The tall middle tower comes last, so that it stands in front of the other two.
            for (auto [at, high, r, paint] : {std::tuple{-20.f, 38.f, 8.f, Color::Hex(0x2a9d8f)},
                                              {20.f, 40.f, 8.f, Color::Hex(0x3f6fb0)},
                                              {0.f, 58.f, 12.f, kit::palette::Gold}}) {
                p.Rect(x + at - r * 0.7f, g + 26, x + at + r * 0.7f, g + high, Color::Hex(0xe0b14a));
                p.Ellipse(x + at, g + high + r * 0.6f, r, r * 1.05f, paint);
                p.Triangle({x + at - r * 0.6f, g + high + r}, {x + at + r * 0.6f, g + high + r},
                           {x + at, g + high + r * 2.6f}, paint);
            }
            return;
        case Location::LosAngeles: {
            // The hill is an ellipse centred on the ground line. Its lower half is hidden later,
            // when the pavement is painted over everything below that line.
            p.Ellipse(x, g, 80, 46, Color::Hex(0xb59a6a));
            float at = x - 50;
            // Eight letters, 9 wide and 13 apart, run from x - 50 to x + 50. They are only
            // suggestions of letters: each has a left stroke and a top bar, and the remainders
            // vary the rest. Letter 0 gets neither extra stroke, letter 1 both, letter 2 just the
            // bottom bar and letter 3 just the right stroke.
            for (int letter = 0; letter < 8; letter++, at += 13) {
                p.Rect(at, g + 20, at + 3, g + 36, kit::palette::SignWhite);
                p.Rect(at, g + 33, at + 9, g + 36, kit::palette::SignWhite);
                if (letter % 2) p.Rect(at + 6, g + 20, at + 9, g + 36, kit::palette::SignWhite);
                if (letter % 3) p.Rect(at, g + 20, at + 9, g + 23, kit::palette::SignWhite);
            }
            return;
        }
        case Location::Brazil:
            p.Ellipse(x, g, 62, 54, Color::Hex(0x5aa64f));
            p.Rect(x - 4, g + 52, x + 4, g + 60, kit::palette::Marble);
            p.Polygon({{x - 4, g + 60}, {x + 4, g + 60}, {x + 3, g + 84}, {x - 3, g + 84}}, kit::palette::Marble);
            p.Rect(x - 22, g + 78, x + 22, g + 82, kit::palette::Marble);
            p.Ellipse(x, g + 87, 3.2f, 3.6f, kit::palette::Marble);
            return;
        case Location::India: {
            const Color marble = kit::palette::Marble.Darker(0.05f);
            p.Rect(x - 44, g, x + 44, g + 5, marble.Darker(0.1f));
            p.Rect(x - 22, g + 5, x + 22, g + 36, marble);
            p.Ellipse(x, g + 20, 7, 12, ink.Lighter(0.4f));
            p.Ellipse(x, g + 50, 17, 18, marble);
            p.Triangle({x - 3, g + 66}, {x + 3, g + 66}, {x, g + 78}, kit::palette::Gold);
            for (float side : {-1.f, 1.f}) {
                p.Rect(x + side * 38 - 2.5f, g + 5, x + side * 38 + 2.5f, g + 56, marble);
                p.Ellipse(x + side * 38, g + 58, 3.5f, 3.5f, marble);
            }
            return;
        }
        case Location::Italy: {
            const Color stone = Color::Hex(0xdcc9a3).Darker(0.1f);
            p.Rect(x - 50, g, x + 50, g + 40, stone);
            p.Polygon({{x + 10, g + 40}, {x + 50, g + 40}, {x + 50, g + 52}, {x + 26, g + 52}}, stone);
            for (int tier = 0; tier < 3; tier++)
                for (float at = x - 44; at < x + 46; at += 11) {
                    // The third row keeps just the arches at x + 33 and x + 44, under the part of
                    // the wall that still stands to its full height.
                    if (tier == 2 && at < x + 24) continue;
                    const float foot = g + 3 + 13.f * float(tier);
                    p.Rect(at, foot, at + 6, foot + 6, ink.Darker(0.2f));
                    // An ellipse centred on the top edge of the opening rounds it into an arch.
                    p.Ellipse(at + 3, foot + 6, 3, 3, ink.Darker(0.2f));
                }
            return;
        }
    }
}

}  // namespace

Image PaintCityPicture(Location city) {
    const CityLook& look = LookOf(city);
    const StreetStyle& style = StyleOf(city);
    Image image(PictureWidth, PictureHeight, look.sky);
    Painter p(image);
    // The sky lightens towards the horizon; the sun stands low on the left.
    for (int band = 0; band < 12; band++) {
        // Twelve bands of 8 reach from the ground line at 22 up to 118. The lightening falls from
        // 0.3 in the lowest to 0.025 in the highest, and above them the plain sky that filled the
        // image remains.
        const float y = Ground + float(band) * 8;
        p.Rect(0, y, float(PictureWidth), y + 8, look.sky.Lighter(0.3f - 0.025f * float(band)));
    }
    p.Ellipse(70, 84, 16, 16, look.light.Lighter(0.35f));
    p.Ellipse(70, 84, 12, 12, look.light.Lighter(0.6f));

    // A far row of the city's houses, faded into the sky, then its monument, then a near row in full colour.
    const auto wall = [&](int n) {
        // A style may list no wall colours; two of the kit's then take turns, which also keeps the
        // remainder below from dividing by zero.
        if (style.walls.empty()) return n % 2 ? kit::palette::Brick : kit::palette::Brownstone;
        return style.walls[std::size_t(n) % style.walls.size()];
    };
    for (int n = 0; n < 18; n++) {
        // The remainder runs 0, 2, 4, 1, 3, so the heights go 26, 38, 50, 32, 44 and repeat:
        // uneven, yet the same in every painting.
        const float x = float(n) * 38 - 10, high = 26 + float((n * 37) % 5) * 6;
        // Taking the colour three places on keeps the far row from starting with the near row's
        // sequence. Lightening it and then holding back red and green a little gives the blue of
        // distance.
        p.Rect(x, Ground, x + 34, Ground + high, wall(n + 3).Lighter(0.45f) * Color{0.92f, 0.95f, 1, 1});
    }
    const Color ink = look.road.asphalt.Lighter(0.15f);
    PaintMonument(p, city, 430, ink, look.sky.Lighter(0.2f));
    float x = -6;
    for (int n = 0; x < float(PictureWidth); n++) {
        const kit::TownHouseOptions house = HouseOf(city, n, 99);
        // Widths go 26, 32, 38 and repeat.
        const float wide = 26 + float((n * 13) % 3) * 6;
        // Walk-ups ignore the house's floors and take 22, 27 or 32. Other houses grow by 6 a floor
        // up to five floors, so none is higher than 40 before its roof and the monument stays the
        // tallest thing in view.
        const float high = style.walkUps ? 22 + float(n % 3) * 5 : 10 + 6.f * float(std::min(house.floors, 5));
        // Houses stand aside for the monument.
        if (x + wide > 370 && x < 500) {
            // The row jumps over the gap from 370 to 500, which leaves room round the monument at
            // 430. After the jump x is no longer below 500, so this happens once; the house number
            // it was about to use is passed over.
            x = 500;
            continue;
        }
        const Color walls = style.walkUps ? wall(n) : house.wall;
        p.Rect(x, Ground, x + wide, Ground + high, walls);
        // Windows sit on a grid of 7 that stops short of the roof and the right wall, so none
        // sticks out. A house 26 wide and 22 high gets three across, at 4, 11 and 18, in two rows.
        for (float wy = Ground + 6; wy < Ground + high - 6; wy += 7)
            for (float wx = x + 4; wx < x + wide - 5; wx += 7) p.Rect(wx, wy, wx + 3.5f, wy + 4, kit::palette::Window);
        const Color roof = style.walkUps ? kit::palette::Stone : house.roof;
        // Walk-ups are flat-roofed whatever roof the house options name.
        switch (style.walkUps ? kit::RoofKind::Flat : house.roofKind) {
            case kit::RoofKind::Gabled:
            case kit::RoofKind::Hipped:
                p.Triangle({x - 2, Ground + high}, {x + wide + 2, Ground + high}, {x + wide / 2, Ground + high + 10},
                           roof);
                break;
            case kit::RoofKind::Mansard:
                p.Polygon({{x - 1, Ground + high},
                           {x + wide + 1, Ground + high},
                           {x + wide - 4, Ground + high + 8},
                           {x + 4, Ground + high + 8}},
                          roof);
                break;
            case kit::RoofKind::Dome:
            case kit::RoofKind::Onion: p.Ellipse(x + wide / 2, Ground + high + 2, wide * 0.22f, 7, roof); break;
            case kit::RoofKind::Glass:
                // The glass covers the front from 8 above the ground, over the windows already
                // painted there, and the bars then go on top of it.
                p.Rect(x, Ground + 8, x + wide, Ground + high, roof);
                for (float wy = Ground + 12; wy < Ground + high; wy += 6) p.Rect(x, wy, x + wide, wy + 1, house.trim);
                break;
            case kit::RoofKind::Flat:
                p.Rect(x - 1, Ground + high, x + wide + 1, Ground + high + 2.5f, house.trim);
                break;
        }
        x += wide + 3;
    }
    // The pavement with the city's trees, and the kerb.
    p.Rect(0, 0, float(PictureWidth), Ground, look.road.pavement);
    // Painted over the lowest part of the pavement, so it has to come after it.
    p.Rect(0, 0, float(PictureWidth), 6, look.road.kerb);
    for (float tx = 24; tx < float(PictureWidth); tx += 92) {
        p.Rect(tx - 1.5f, Ground - 4, tx + 1.5f, Ground + 10, kit::palette::Bark);
        // The tree's position also serves as the number that picks its kind, so a street can mix
        // its plants.
        switch (PlantOf(city, int(tx))) {
            case kit::PlantKind::Palm:
            case kit::PlantKind::TallPalm:
                // Carries the trunk on from where the common one ends, as a palm's leaves sit
                // higher than the other crowns.
                p.Rect(tx - 1.2f, Ground + 10, tx + 1.2f, Ground + 26, kit::palette::Bark);
                p.Ellipse(tx, Ground + 27, 12, 4, kit::palette::PalmLeaves);
                break;
            case kit::PlantKind::Fir:
            case kit::PlantKind::Cypress:
                // The fir's triangle starts below the top of the trunk, so that no gap shows
                // between them.
                p.Triangle({tx - 7, Ground + 4}, {tx + 7, Ground + 4}, {tx, Ground + 30}, kit::palette::FirGreen);
                break;
            case kit::PlantKind::Blossom: p.Ellipse(tx, Ground + 16, 10, 8, kit::palette::Blossom); break;
            default: p.Ellipse(tx, Ground + 16, 9, 9, kit::palette::Leaves); break;
        }
    }
    // Rounded corners, to sit in the rounded panel.
    constexpr float Radius = 12;
    // This has to be the last step, since `Fill` writes full alpha and would make the corners
    // solid again. The corners are all alike, so it does not matter that y is not flipped here.
    for (int y = 0; y < PictureHeight; y++)
        for (int px = 0; px < PictureWidth; px++) {
            // How far the pixel's centre lies past the straight part of the edge, towards the
            // nearer side, or zero in between. Only where both distances are above zero is the
            // pixel in a corner.
            const float dx = std::max({Radius - float(px) - 0.5f, float(px) + 0.5f - (PictureWidth - Radius), 0.f});
            const float dy = std::max({Radius - float(y) - 0.5f, float(y) + 0.5f - (PictureHeight - Radius), 0.f});
            // Negative inside the rounded outline. Pixel (0, 0) has both distances at 11.5, so it
            // is about 4.3 outside and becomes clear. A pixel in the outermost column, away from
            // the corners, gives -0.5 and half alpha, so the straight sides are softened too.
            const float outside = std::sqrt(dx * dx + dy * dy) - Radius;
            if (outside > -1) image.SetPixel(px, y, image.Pixel(px, y).WithAlpha(std::clamp(-outside, 0.f, 1.f)));
        }
    return image;
}

// The lookup comes first, so asking again while the picture is registered returns the same sprite.
// The painting function holds the city by value and can run after this call has returned.
Sprite* CityPicture(Location city) {
    const std::string name = fmt::format("City picture {}", NameOf(city));
    if (Sprite* painted = Sprites::Find(name)) return painted;
    // Painted when first shown; the level screens let a picture go again once no panel shows it.
    return Sprites::Register(
        name, Texture::Painted(
                  PictureWidth, PictureHeight, [city] { return PaintCityPicture(city); }, TextureFilter::Linear, true));
}

}  // namespace city_content
