/*
 * Builds raised roads and rivers from their measurements. Deck sweeps a handful of cross-sections
 * along one line for the surfaces, walks the line again to set piers, and once more to lay a
 * collider box along each segment, so drawing and physics both follow it. River is a flat mesh
 * with banks and adds no collider.
 */
#include "content/kit/road_deck.h"

#include <fmt/format.h>

#include <cmath>

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace kit {
namespace {

using namespace RoadSizes;

constexpr float DeckDepth = 0.8f;
constexpr float ParapetHeight = 0.9f, ParapetWidth = 0.35f;
constexpr float PierSpacing = 11, PierSize = 1.4f;
constexpr Color Concrete = Color::Hex(0xcfc9bd);
constexpr Color Water = Color::Hex(0x3f9fd0);
constexpr Color WaterLight = Color::Hex(0x6cc0e6);
constexpr Color BankStone = Color::Hex(0xa89f92);

void Sweep(Mesh& mesh, std::initializer_list<Vec2> profile, const std::vector<Vec3>& line, Color color) {
    std::vector<Vec2> points(profile);
    MeshKit::Append(mesh, {MeshKit::Extrude({.profile = points, .path = line, .color = color, .capEnds = true})});
}

}  // namespace

SceneObject& Deck(SceneObject& parent, std::string name, const std::vector<Vec3>& line, const RoadOptions& options,
                  const std::function<bool(Vec3)>& pierAllowed) {
    SceneObject& root = parent.AddChild(std::move(name));
    // The lanes are split evenly about the line; lanesLeft is not read here.
    const float half = float(options.lanes) * LaneWidth / 2, kerb = half + KerbWidth, outer = DeckHalfWidth(options);
    const RoadColours& c = options.colours;
    Mesh mesh;
    // Profiles run clockwise, x across, y up.
    Sweep(mesh, {{-half, 0}, {half, 0}, {half, -DeckDepth}, {-half, -DeckDepth}}, line, c.asphalt);
    for (float side : {-1.f, 1.f}) {
        const float a = side * half, b = side * outer;
        // Sorting the two edges keeps the profile clockwise on the left as well, where multiplying
        // by -1 swaps them.
        const float lo = std::min(a, b), hi = std::max(a, b);
        Sweep(mesh, {{lo, PavementHeight}, {hi, PavementHeight}, {hi, -DeckDepth}, {lo, -DeckDepth}}, line, c.pavement);
        const float k0 = std::min(side * half, side * kerb), k1 = std::max(side * half, side * kerb);
        Sweep(mesh, {{k0, KerbHeight}, {k1, KerbHeight}, {k1, 0}, {k0, 0}}, line, c.kerb);
        const float p0 = side < 0 ? -outer : outer - ParapetWidth, p1 = p0 + ParapetWidth;
        Sweep(mesh,
              {{p0, PavementHeight + ParapetHeight},
               {p1, PavementHeight + ParapetHeight},
               {p1, PavementHeight},
               {p0, PavementHeight}},
              line, Concrete);
        // Edge lines.
        const float e = side * (half - 0.4f);
        Sweep(mesh, {{e - 0.08f, PaintHeight}, {e + 0.08f, PaintHeight}, {e + 0.08f, 0}, {e - 0.08f, 0}}, line,
              c.paint);
    }
    Sweep(mesh, {{-0.08f, PaintHeight}, {0.08f, PaintHeight}, {0.08f, 0}, {-0.08f, 0}}, line, c.centreLine);

    // Piers, where there is room under the deck for one.
    float travelled = 0, nextPier = PierSpacing / 2;
    for (std::size_t i = 1; i < line.size(); i++) {
        const Vec3 a = line[i - 1], b = line[i];
        const float step = glm::distance(a, b);
        // Distances run along the whole line, so the spacing carries over from segment to segment:
        // piers come at 5.5, 16.5, 27.5. For a repeated point step is 0, but nextPier is already
        // past travelled, so the division is not reached.
        while (nextPier <= travelled + step) {
            const Vec3 at = glm::mix(a, b, (nextPier - travelled) / step);
            const float height = at.y - DeckDepth;
            // Level and square to the segment, a metre in from the edge of the lanes; the segment
            // needs some extent in x or z to give a direction.
            const Vec3 across = glm::normalize(Vec3(b.z - a.z, 0, a.x - b.x)) * (half - 1);
            for (float side : {-1.f, 1.f}) {
                const Vec3 foot = at + side * across;
                // Each foot is tested alone, so one of a pair may stand without the other; an
                // empty pierAllowed permits both. The box reaches 0.2 into the ground: at height 4
                // it spans -0.2 to 4.
                if (height > 1.2f && (!pierAllowed || pierAllowed(foot)))
                    MeshKit::Append(mesh, {MeshKit::Box({PierSize, height + 0.2f, PierSize}, Concrete, 0.1f),
                                           MeshKit::Pose({foot.x, height / 2 - 0.1f, foot.z})});
            }
            nextPier += PierSpacing;
        }
        travelled += step;
    }
    root.Add<MeshRenderer>(Share(std::move(mesh)), materials::Plain(), true);

    // Solid along the deck, a box to each stretch of the line.
    for (std::size_t i = 1; i < line.size(); i++) {
        const Vec3 a = line[i - 1], b = line[i], d = b - a;
        const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
        SceneObject& box = root.AddChild(fmt::format("Deck box {}", i), (a + b) / 2.f);
        // Turns the box's z along the segment: a run along +x gives a yaw of 90. The pitch is
        // negated because a positive turn about x tips +z downwards.
        box.SetLocalEulerAngles({-glm::degrees(std::atan2(d.y, horizontal)), glm::degrees(std::atan2(d.x, d.z)), 0});
        // The extra 0.05 of length makes neighbouring boxes overlap a little at the joints.
        box.Add<Collider>().SetSize({2 * outer, DeckDepth, glm::length(d) + 0.05f});
        // Its top a little under the asphalt, as the ground's is: the car drives over it without touching.
        box.Get<Collider>()->SetCenter({0, -DeckDepth / 2 - 0.1f, 0});
    }
    return root;
}

float DeckHalfWidth(const RoadOptions& options) {
    return float(options.lanes) * LaneWidth / 2 + KerbWidth + PavementWidth;
}

SceneObject& River(SceneObject& parent, std::string name, float z, float width, float span) {
    SceneObject& root = parent.AddChild(std::move(name), {0, 0, z});
    Mesh mesh;
    // Over the ground, which stands at −0.05, and under the road.
    MeshKit::Append(mesh, {MeshKit::Box({span, 0.02f, width}, Water), MeshKit::Pose({0, -0.035f, 0})});
    for (int ripple = 0; ripple < 7; ripple++) {
        // Scatters the ripples the same way each time: a span of 60 takes the remainder by 42,
        // giving offsets 0, 37, 32 and so on. The span must be 19 or more to keep the divisor at
        // least 1.
        const float x = -span / 2 + 9 + float(ripple * 37 % int(span - 18)), dz = float(ripple % 3 - 1) * width / 4;
        MeshKit::Append(mesh, {MeshKit::Box({5.f + float(ripple % 3) * 2, 0.02f, 0.35f}, WaterLight),
                               MeshKit::Pose({x, -0.02f, dz})});
    }
    // Each bank is 1.2 wide, so an offset of 0.6 puts its inner face on the water's edge.
    for (float side : {-1.f, 1.f})
        MeshKit::Append(mesh, {MeshKit::Box({span, 0.45f, 1.2f}, BankStone, 0.05f),
                               MeshKit::Pose({0, 0.1f, side * (width / 2 + 0.6f)})});
    root.Add<MeshRenderer>(Share(std::move(mesh)), materials::Plain(), true);
    return root;
}

}  // namespace kit
