/*
 * Makes what the player collects on the road and the effects around it: bills, golden keys, the
 * burst of notes, the investor's sparkle and the key pictures for the display. Meshes are fetched
 * from a cache by name and the templates are held in function-local statics, so callers share one
 * copy of each. A segment gets its bills through BillRow, which instantiates the bill template and
 * then attaches a controller to the group. AddPools hands the burst template to the pool that
 * serves the scene.
 */
#include "content/pickups/pickup_models.h"

#include <algorithm>

#include "content/car/player_car.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "content/widgets/widget_palette.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "gameplay/pickups/coin.h"
#include "gameplay/pickups/coins_controller.h"
#include "gameplay/pickups/coins_vfx_pool.h"
#include "gameplay/pickups/fixed_time_particle_updater.h"
#include "gameplay/pickups/floater.h"
#include "gameplay/pickups/key_control.h"
#include "gameplay/pickups/poolable_particle_system.h"

namespace pickups_content {
namespace {

using MeshKit::Pose;

// Taken from the interface palette, so that bills on the road match the cash colours on the
// screen.
constexpr Color Note = widgets::palette::Bill;
constexpr Color NoteDark = widgets::palette::BillDark;
constexpr Color NoteLight = Color::Hex(0xc9f5b8);
constexpr Color Gold = Color::Hex(0xffc928);
constexpr Color GoldDark = Color::Hex(0xd79a12);
constexpr Color GoldShine = Color::Hex(0xfff1a6);

/// Over the lane, at the height of the car's windows, so the car's touch meets it.
constexpr float BillHeight = 1.1f;
// The height at which a key's origin is expected to stand. The key template drops its halo by this
// much, so a key placed at another height has its halo off the road.
constexpr float KeyHeightOverRoad = 1.5f;

SharedMesh BillMesh() {
    return kit::MeshCache::Get("pickups bill", [] {
        // A note leaning back towards the camera, which looks down on the road from behind the car.
        const float w = 1.5f, h = 0.78f, d = 0.08f;
        // Each layer on the front stands out further than the one beneath, so no two faces share a
        // plane and flicker. With d = 0.08 the body ends at 0.04, the dark frame at 0.052, the
        // green field at 0.06, the disc at 0.076 and the bar at 0.08. The back repeats only the
        // frame and the field. The cylinder is turned 90° about x to face along z.
        return MeshKit::Merge({
            {MeshKit::Box({w, h, d}, Note, 0.03f)},
            {MeshKit::Box({w * 0.86f, h * 0.72f, d * 0.4f}, NoteDark), Pose({0, 0, -d * 0.45f})},
            {MeshKit::Box({w * 0.78f, h * 0.6f, d * 0.4f}, Note), Pose({0, 0, -d * 0.55f})},
            {MeshKit::Cylinder(0.22f, d * 0.5f, NoteLight, 16), Pose({0, 0, -d * 0.7f}, {90, 0, 0})},
            {MeshKit::Box({0.06f, 0.24f, d * 0.3f}, NoteDark), Pose({0, 0, -d * 0.85f})},
            {MeshKit::Box({w * 0.86f, h * 0.72f, d * 0.4f}, NoteDark), Pose({0, 0, d * 0.45f})},
            {MeshKit::Box({w * 0.78f, h * 0.6f, d * 0.4f}, Note), Pose({0, 0, d * 0.55f})},
        });
    });
}

SharedMesh KeyMesh() {
    return kit::MeshCache::Get("pickups key", [] {
        // The bow is a ring of short bars; the shaft runs along x with two teeth.
        Mesh key;
        const float ring = 0.42f;
        // Twelve bars, 30° apart, each turned by its angle plus 90° so that its long side follows
        // the circle. At i = 0 the bar stands upright at x = −0.48; at i = 3 it lies flat at the
        // top. Neighbours are about 0.22 apart and 0.24 long, so they overlap and close the ring.
        for (int i = 0; i < 12; i++) {
            const float angle = float(i) * 30;
            const float a = glm::radians(angle);
            MeshKit::Append(key, {MeshKit::Box({0.24f, 0.14f, 0.16f}, Gold, 0.02f),
                                  Pose({-0.9f + ring * std::cos(a), ring * std::sin(a), 0}, {0, 0, angle + 90})});
        }
        MeshKit::Append(key, {MeshKit::Sphere(0.12f, GoldShine, 6, true), Pose({-0.9f, 0, 0})});
        // Spans x from −0.55 to 0.75, starting where the ring's rightmost bar has its inner edge.
        // The teeth reach up to y = −0.05, just inside the shaft's lower side at −0.08, so no gap
        // shows.
        MeshKit::Append(key, {MeshKit::Box({1.3f, 0.16f, 0.16f}, Gold, 0.03f), Pose({0.1f, 0, 0})});
        MeshKit::Append(key, {MeshKit::Box({0.14f, 0.3f, 0.14f}, GoldDark, 0.02f), Pose({0.55f, -0.2f, 0})});
        MeshKit::Append(key, {MeshKit::Box({0.14f, 0.22f, 0.14f}, GoldDark, 0.02f), Pose({0.3f, -0.16f, 0})});
        MeshKit::Append(key, {MeshKit::Box({0.1f, 0.1f, 0.1f}, GoldDark), Pose({0.78f, 0, 0})});
        return key;
    });
}

/// A soft gold halo under the key, so it reads as special from far up the road.
SharedMesh HaloMesh() {
    return kit::MeshCache::Get("pickups key halo", [] { return MeshKit::Cylinder(0.95f, 0.02f, GoldShine, 24); });
}

/// A key lying across a square picture: a round bow on the left with its hole, the shaft to the right and two teeth.
/// Edges are softened over a pixel so the picture stays smooth when scaled.
SharedTexture KeyTexture(Color fill, Color rim) {
    // The shapes below are given in pixels of this size; changing it alone would not scale the
    // key.
    constexpr int Size = 96;
    Image image(Size, Size);
    // Turns a distance into opacity over one pixel: half a pixel outside gives 0, on the edge 0.5,
    // half a pixel inside 1.
    auto coverage = [](float distanceInside) { return std::clamp(distanceInside + 0.5f, 0.f, 1.f); };
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) {
            // Samples the pixel's centre, so edges fall evenly on both sides.
            const Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            // Distance inside the shape, positive within it.
            const float bow = 22 - glm::distance(p, Vec2(28, 48));
            // Positive outside the hole. Taking the smaller of bow and hole keeps the ring between
            // radius 9 and 22.
            const float hole = glm::distance(p, Vec2(28, 48)) - 9;
            const float shaft = std::min(std::min(p.x - 44, 88 - p.x), std::min(p.y - 43, 53 - p.y));
            const float tooth1 = std::min(std::min(p.x - 66, 74 - p.x), std::min(p.y - 50, 66 - p.y));
            const float tooth2 = std::min(std::min(p.x - 78, 86 - p.x), std::min(p.y - 50, 62 - p.y));
            // The larger of two distances joins shapes, the smaller intersects them. At the bow's
            // centre (28, 48) the ring gives −9 and the shaft −16, so the hole stays clear.
            const float inside = std::max({std::min(bow, hole), shaft, tooth1, tooth2});
            const float a = coverage(inside);
            // The outer three pixels take the rim colour, and so does the softened edge. A tooth
            // is 8 wide, at most 4 deep inside, which leaves a narrow strip of fill.
            const Color c = inside > 3 ? fill : rim;
            // Multiplying by the colour's own alpha keeps the empty slot's picture translucent.
            image.SetPixel(x, y, Color(c.r, c.g, c.b, a * c.a));
        }
    return std::make_shared<Texture>(std::move(image), TextureFilter::Linear, true);
}

}  // namespace

Sprite* KeyPicture(bool collected) {
    const char* name = collected ? "KeyCollected" : "KeyEmpty";
    // The picture is painted only when no sprite is registered under its name yet.
    if (Sprite* found = Sprites::Find(name)) return found;
    return collected ? Sprites::Register(name, KeyTexture(Gold, GoldDark))
                     : Sprites::Register(name, KeyTexture(Color::Hex(0xffffff, 0.35f), Color::Hex(0xffffff, 0.5f)));
}

Template Bill() {
    static const Template bill("Bill", [](SceneObject& root) {
        SceneObject& model = root.AddChild("Note");
        // Only the child is tilted, so the trigger box on the root stays upright.
        model.SetLocalEulerAngles({65, 0, 0});
        model.Add<MeshRenderer>(BillMesh(), kit::materials::Plain());
        auto& collider = root.Add<Collider>();
        // Larger than the note, which is 1.5 wide, so a car slightly off the line still collects
        // it. As a trigger it does not push the car.
        collider.SetSize({2.2f, 2.4f, 1.4f});
        collider.SetTrigger(true);
        auto& floater = root.Add<Floater>();
        floater._offset = 0.3f;
        floater._activateOnEnable = true;
        auto& coin = root.Add<Coin>();
        coin.currencyConfigId = content::car::CashCurrencyId;
    });
    return bill;
}

SceneObject& BillRow(SceneObject& segment, float x, float fromZ, float toZ, float spacing) {
    SceneObject& group = segment.AddChild("Bills");
    // The tolerance keeps the last bill when repeated addition lands a hair past the end. From 0
    // to 10 by 2.5 gives five bills. The spacing must be positive or the loop never ends; an end
    // before the start gives an empty group.
    for (float z = fromZ; z <= toZ + 1e-3f; z += spacing)
        Instantiate(Bill(), group).SetLocalPosition({x, BillHeight, z});
    // Attached last, when the bills are already children of the group.
    group.Add<CoinsController>();
    return group;
}

Template BillBurst() {
    static const Template burst("BillBurst", [](SceneObject& root) {
        auto& notes = root.Add<ParticleSystem>();
        notes.duration = 0.6f;
        notes.burst = 18;
        notes.maxParticles = 40;
        // Enabling the object does not start the puff; it has to be played explicitly.
        notes.playOnEnable = false;
        notes.lifetime = {0.45f, 0.7f};
        notes.speed = {3, 6};
        notes.size = {0.3f, 0.5f};
        notes.spreadDegrees = 80;
        notes.startColor = Note;
        notes.endColor = NoteLight.WithAlpha(0);
        notes.gravity = {0, -6, 0};
        notes.drag = 1.5f;
        // These two belong together: the updater is bound to the particle system, and the pooled
        // wrapper is told that it is updated by hand.
        root.Add<FixedTimeParticleUpdater>()._particleSystem = notes;
        root.Add<PoolableParticleSystem>()._manualUpdate = true;
    });
    return burst;
}

Template GoldenKey() {
    static const Template key("GoldenKey", [](SceneObject& root) {
        SceneObject& model = root.AddChild("Model");
        model.SetLocalEulerAngles({0, 30, 0});
        model.Add<MeshRenderer>(KeyMesh(), kit::materials::Glow());
        // With the key's origin 1.5 over the road, the halo ends up 0.03 above it, clear of the
        // surface.
        SceneObject& halo = root.AddChild("Halo", {0, -KeyHeightOverRoad + 0.03f, 0});
        halo.Add<MeshRenderer>(HaloMesh(), kit::materials::Paint());
        auto& collider = root.Add<Collider>();
        collider.SetSize({2.4f, 3, 1.6f});
        collider.SetTrigger(true);
        root.Add<KeyControl>();
    });
    return key;
}

SceneObject& InvestorGlow(SceneObject& car) {
    SceneObject& glow = car.AddChild("InvestorGlow", {0, 0.4f, 0});
    glow.SetLocalEulerAngles({0, 0, 0});
    auto& sparks = glow.Add<ParticleSystem>();
    sparks.looping = true;
    sparks.duration = 1;
    sparks.burst = 0;
    sparks.rate = 40;
    // Well above need: 40 a second living at most 1.2 seconds makes about 48 at once.
    sparks.maxParticles = 120;
    sparks.lifetime = {0.8f, 1.2f};
    sparks.speed = {1.5f, 3};
    sparks.size = {0.3f, 0.5f};
    sparks.spreadDegrees = 80;
    sparks.startColor = Gold;
    sparks.endColor = GoldShine.WithAlpha(0);
    sparks.endSize = 0.5f;
    // Gravity points up, so the sparkles rise instead of falling.
    sparks.gravity = {0, 2, 0};
    glow.SetActive(false);
    return glow;
}

// Each call adds another pool object, so call it once for a scene.
void AddPools(Scene& scene) {
    SceneObject& pools = scene.Add("CoinsVfxPool");
    pools.Add<CoinsVfxPool>().prefab = BillBurst();
}

}  // namespace pickups_content
