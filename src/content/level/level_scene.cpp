#include "content/level/level_scene.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/level/level_table.h"
#include "content/level/segments.h"
#include "engine/physics/collider.h"
#include "engine/render/fog.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/check_point_manager.h"
#include "gameplay/level/level_manager.h"

namespace level_content {
namespace {

/// A warm sun everywhere; a little whiter in the north, golden in the south.
constexpr Color CityLight[LocationCount] = {Color::Hex(0xfff0d8), Color::Hex(0xffe2b0), Color::Hex(0xfff4e6),
                                            Color::Hex(0xfff0e8), Color::Hex(0xfff2de), Color::Hex(0xfff6e0),
                                            Color::Hex(0xf4f2ff), Color::Hex(0xffdcb8), Color::Hex(0xffeccc),
                                            Color::Hex(0xffe4c0), Color::Hex(0xffe8c8)};

}  // namespace

LevelManager& BuildLevel(Scene& scene) {
    SceneObject& sunObject = scene.Add("Sun");
    sunObject.SetLocalEulerAngles({55, 120, 0});
    auto& sun = sunObject.Add<Sun>();
    auto& fog = scene.Add("Fog").Add<Fog>();
    // The haze takes the road before the last active segment ends, so no segment is seen to appear.
    fog.start = 45;
    fog.end = 110;

    // The ground reaches past the fog, so no edge of the world ever shows.
    SceneObject& ground = scene.Add("Ground");
    ground.SetPosition({0, -0.1f, 300});
    ground.Add<MeshRenderer>(Share(MeshKit::Box({1400, 0.1f, 1400}, kit::palette::Pavement.Darker(0.12f))),
                             kit::materials::Plain(), true);
    // What a wreck lands on.
    ground.Add<Collider>().SetSize({1400, 0.1f, 1400});

    SceneObject& object = scene.Add("Level");
    object.SetActive(false);
    auto& level = object.Add<LevelManager>();
    level.mainSegments = MainSegments();
    level.DecoSegments = {ClosingSegment()};
    level.Level_Data = LevelTable();
    level.gameLight = sun;
    level.CityLightColor.assign(std::begin(CityLight), std::end(CityLight));
    level.FootpathColor.assign(LocationCount, kit::palette::Pavement);
    level._ground = ground;
    level.CheckPointManager = object.Add<CheckPointManager>();
    object.SetActive(true);
    return level;
}

}  // namespace level_content
