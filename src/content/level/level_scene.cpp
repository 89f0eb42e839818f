#include "content/level/level_scene.h"

#include "content/cities/city_look.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "content/level/level_table.h"
#include "content/level/segments.h"
#include "content/pickups/pickup_models.h"
#include "engine/core/free_memory.h"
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

/// Once the level's road is laid, lets the mesh cache go of every mesh that nothing shows: those the street before
/// made and this one did not ask for again, and those laying this one made and left unshown. That is in the frame that
/// laid the road, before it is first drawn, so the device never makes copies of them, and again in the next, once
/// what the laying destroyed is gone. Then it hands the memory freed since back to the system, so that a long run
/// holds what its present street needs without the frame that builds the street, the longest, paying for that.
class UnusedMeshSweep final : public Component {
public:
    explicit UnusedMeshSweep(const LevelManager& level) : _level(level) {}

    void OnFrame() override {
        if (!_level || !_level->assigningDone) return;
        kit::MeshCache::LetGoOfUnused();
        if (++_framesBuilt < FramesToWait) return;
        FreeMemory::GiveBack();
        SetEnabled(false);
    }

private:
    static constexpr int FramesToWait = 2;
    Ref<const LevelManager> _level;
    int _framesBuilt = 0;
};

}  // namespace

LevelManager& BuildLevel(Scene& scene, Location city) {
    // The street before is gone by now, but the cache still holds its meshes: those this street shares with it, the
    // roads, the people, the cars and many of the houses, are not made again.
    const city_content::CityLook& look = city_content::LookOf(city);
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
    ground.Add<MeshRenderer>(Share(MeshKit::Box({1400, 0.1f, 1400}, look.ground)), kit::materials::Ground(), true);
    // What a wreck lands on.
    ground.Add<Collider>().SetSize({1400, 0.1f, 1400});

    SceneObject& object = scene.Add("Level");
    object.SetActive(false);
    auto& level = object.Add<LevelManager>();
    level.mainSegments = MainSegments(city);
    level.DecoSegments = {ClosingSegment(city)};
    level.Level_Data = LevelTable();
    level.gameLight = sun;
    for (int i = 0; i < LocationCount; i++) {
        level.CityLightColor[std::size_t(i)] = city_content::LookOf(Location(i)).light;
        level.FootpathColor[std::size_t(i)] = city_content::LookOf(Location(i)).road.pavement;
    }
    level._ground = ground;
    level.CheckPointManager = object.Add<CheckPointManager>();
    level.Key = pickups_content::GoldenKey();
    pickups_content::AddPools(scene);
    object.Add<UnusedMeshSweep>(level);
    object.SetActive(true);
    return level;
}

}  // namespace level_content
