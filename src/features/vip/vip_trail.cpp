/*
 * Samples the object's position late in the frame and appends it to the line, trimming from the
 * front.
 */
#include "features/vip/vip_trail.h"

#include <glm/geometric.hpp>

#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace Velmora::Vip {

void VipTrail::OnLateFrame() {
    if (!line) return;
    std::vector<Vec3>& points = line->points;
    const Vec3 here = Owner().Position();
    if (!points.empty() && glm::distance(points.back(), here) < spacing) return;
    points.push_back(here);
    // At 161 points with a limit of 160, the one oldest point goes.
    if (int(points.size()) > maxPoints) points.erase(points.begin(), points.end() - maxPoints);
}

}  // namespace Velmora::Vip
