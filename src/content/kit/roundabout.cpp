/*
 * Builds the ring as one coloured mesh of swept arcs and stacked cylinders, then plants trees on
 * its island as separate children. Angles run in degrees from +x towards +z, so +z is 90 and −z is
 * −90. The asphalt's top lies at y 0; kerbs, pavements and paint are laid in arcs between
 * neighbouring arms, so the roads can meet the ring there. The mesh is handed to the renderer once
 * its last part is appended.
 */
#include "content/kit/roundabout.h"

#include <cmath>
#include <vector>

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/street_furniture.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace kit {
namespace {

using namespace RoadSizes;
using namespace RoundaboutSizes;

constexpr int Steps = 48;

/// The circle of radius `radius` around the origin at `y` from `from` to `to` degrees (from +x towards +z).
std::vector<Vec3> Arc(float radius, float from, float to, float y = 0) {
    std::vector<Vec3> points;
    // One step per 7.5 degrees plus one, at least two: a quarter turn gets 13 and a full circle
    // 49. The loop adds a last point at `to`, so a full circle ends where it began.
    const int steps = std::max(2, int(std::abs(to - from) / 360 * Steps) + 1);
    for (int i = 0; i <= steps; i++) {
        const float angle = glm::radians(from + (to - from) * float(i) / float(steps));
        points.push_back({radius * std::cos(angle), y, radius * std::sin(angle)});
    }
    return points;
}

/// A band from `r0` to `r1`, from `bottom` to `top`, along the arc.
void Band(Mesh& mesh, float r0, float r1, float bottom, float top, float from, float to, Color color) {
    const float middle = (r0 + r1) / 2, half = (r1 - r0) / 2;
    std::vector<Vec3> line = Arc(middle, from, to);
    std::vector<Vec2> profile{{-half, top}, {half, top}, {half, bottom}, {-half, bottom}};
    MeshKit::Append(mesh, {MeshKit::Extrude({.profile = profile, .path = line, .color = color, .capEnds = true})});
}

}  // namespace

SceneObject& Roundabout(SceneObject& parent, std::string name, Vec3 centre, const RoadOptions& options, bool leftArm,
                        bool rightArm) {
    SceneObject& root = parent.AddChild(std::move(name), centre);
    const RoadColours& c = options.colours;
    const float roadHalf = float(options.lanes) * LaneWidth / 2;
    Mesh mesh;
    // Reaches 0.2 under the island and under the outer kerb, so no gap shows at either edge.
    Band(mesh, Inner - 0.2f, Outer + 0.2f, -0.3f, 0, 0, 360, c.asphalt);
    Band(mesh, Inner + 0.3f, Inner + 0.45f, 0, PaintHeight, 0, 360, c.paint);

    // The outer kerb and pavement, open at each arm by the road's width and its kerbs.
    const float kerbOuter = Outer + KerbWidth, pavementOuter = kerbOuter + PavementWidth;
    // The angle at which the ring's edge is half a road away from the arm's middle line: two lanes
    // give asin(3.45 / 14), about 14 degrees. Arms 90 degrees apart need it below 45, which holds
    // up to five lanes.
    const float openKerb = glm::degrees(std::asin((roadHalf + 0.05f) / Outer));
    const float openPavement = glm::degrees(std::asin((roadHalf + KerbWidth + 0.05f) / kerbOuter));
    std::vector<float> arms{-90, 90};
    if (rightArm) arms.push_back(0);
    if (leftArm) arms.push_back(180);
    std::sort(arms.begin(), arms.end());
    for (std::size_t i = 0; i < arms.size(); i++) {
        // The last arc wraps past a full turn: arms at −90, 0 and 90 give −90 to 0, 0 to 90 and 90
        // to 270.
        const float from = arms[i], to = i + 1 < arms.size() ? arms[i + 1] : arms[0] + 360;
        Band(mesh, Outer, kerbOuter, -0.3f, KerbHeight, from + openKerb, to - openKerb, c.kerb);
        Band(mesh, kerbOuter, pavementOuter, -0.3f, PavementHeight, from + openPavement, to - openPavement, c.pavement);
        Band(mesh, Outer - 0.55f, Outer - 0.4f, 0, PaintHeight, from + openKerb, to - openKerb, c.paint);
    }

    // The island: a kerb round a lawn with a flower bed.
    MeshKit::Append(mesh, {MeshKit::Cylinder(Inner, KerbHeight, c.kerb, 32)});
    // Each narrower cylinder is taller than the one around it, so its top stays visible.
    MeshKit::Append(mesh, {MeshKit::Cylinder(Inner - 0.35f, 0.42f, palette::Grass, 32)});
    MeshKit::Append(mesh, {MeshKit::Cylinder(2.4f, 0.55f, palette::LeavesLight, 16)});
    MeshKit::Append(mesh, {MeshKit::Cylinder(1.2f, 0.7f, palette::HydrantRed.Lighter(0.25f), 12)});
    root.Add<MeshRenderer>(Share(std::move(mesh)), materials::Plain(), true);
    for (int tree = 0; tree < 3; tree++) {
        const float angle = glm::radians(30.f + 120.f * float(tree));
        // At 4.2 from the middle the trees clear the flower bed's 2.4, and they start at the
        // lawn's height.
        StreetFurniture::Tree(root, {4.2f * std::cos(angle), 0.42f, 4.2f * std::sin(angle)}, tree);
    }
    return root;
}

}  // namespace kit
