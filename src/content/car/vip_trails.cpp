/*
 * Gives a car body a drawer of golden ribbons, tied to the tyre marks the body already has.
 */
#include "content/car/vip_trails.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "features/vip/skid_mark_drawer.h"
#include "features/vip/vip_trail.h"
#include "gameplay/skid_marks/skid_marks.h"

namespace content::car {
namespace {

constexpr Color TrailGold = Color::Hex(0xffd75e);

/// A ribbon that turns to the camera, fading out towards its oldest end.
Template Trail() {
    return Template("VIP trail", [](SceneObject& root) {
        auto& line = root.Add<LineRenderer>();
        line.alignment = LineAlignment::View;
        line.width = 0.22f;
        // Same gold at both ends; only the opacity changes, from 0 to 0.85.
        line.gradient = Gradient(TrailGold.WithAlpha(0), TrailGold.WithAlpha(0.85f));
        root.Add<Velmora::Vip::VipTrail>().line = line;
    });
}

}  // namespace

void AddVipTrails(SceneObject& body) {
    auto& drawer = body.Add<Velmora::Vip::SkidMarkDrawer>();
    drawer.skidMarkTemplate = Trail();
    // The tyre marks are looked up on the body at this moment, so they have to be added before
    // this call.
    drawer.skidMarks = body.Get<CorvaneGames::Rvq3d::SkidMarks>();
}

}  // namespace content::car
