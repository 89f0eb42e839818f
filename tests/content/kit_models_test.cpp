// The kit's models: solid, lit from the front, free of flicker, and put together as gameplay expects.
#include <set>

#include "content/kit/car_builder.h"
#include "content/kit/cars.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/monument.h"
#include "content/kit/person_builder.h"
#include "content/kit/person_clips.h"
#include "content/kit/road_pieces.h"
#include "content/kit/town_house.h"
#include "content/kit/walk_up.h"
#include "engine/animation/animator.h"
#include "engine/core/exceptions.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "kit_street_corner.h"
#include "mesh_checks.h"
#include "support/engine_test.h"

using namespace kit;

namespace {

// Checks the kit's models by their geometry and object tree, without drawing anything. Tests build
// models under a shared root, then either inspect every mesh by itself, merge several into one
// mesh to compare them with each other, or read the positions of named parts. Heights are found by
// dropping a point onto the triangles that face up, and animations are judged by stepping the
// scene and measuring how far limbs have turned from rest.
class KitTest : public EngineTest {
protected:
    /// Every renderer under `root`, and its mesh in the world.
    static Mesh WorldMesh(const SceneObject& root) {
        Mesh world;
        // Inactive objects count too, so parts that start switched off, such as a car's lights,
        // are not missed.
        for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include))
            MeshKit::Append(world, {*renderer->mesh, renderer->Owner().WorldMatrix()});
        return world;
    }

    /// The highest surface facing up over a point, in the mesh's space.
    static float SurfaceHeight(const Mesh& mesh, float x, float z) {
        // If no upward triangle covers the point, this huge negative number is returned, so a hole
        // in a road fails a height check clearly.
        float best = -1e9f;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                 c = mesh.vertices[mesh.indices[i + 2]].position;
            // The cross product points up only for triangles wound to face up; walls and
            // undersides are passed over. The same test keeps n.y away from zero for the division
            // below.
            Vec3 n = glm::cross(b - a, c - a);
            if (n.y <= 1e-6f) continue;
            // Tells by its sign on which side of the edge p to q the point lies, seen from above,
            // with heights ignored.
            auto side = [&](Vec3 p, Vec3 q) { return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x); };
            float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
            // A point is outside when the signs are mixed: 1, -1, 2 is skipped while 1, 0, 2 is
            // kept. Counting zero as inside means a point on an edge shared by two triangles is
            // not lost between them.
            if ((s0 < 0 || s1 < 0 || s2 < 0) && (s0 > 0 || s1 > 0 || s2 > 0)) continue;
            // Solves the triangle's plane for y at (x, z). With a at the origin and n = (-1, 1,
            // 0), x = 2 gives 0 - (-2) / 1 = 2. The maximum keeps the top layer where surfaces lie
            // over each other, such as paint on asphalt.
            best = std::max(best, a.y - (n.x * (x - a.x) + n.z * (z - a.z)) / n.y);
        }
        return best;
    }

    SceneObject& root = Scenes::NewObject("Kit");
};

// The shapes that the checks below go through; a new car is covered by them only once it is listed
// here.
std::vector<CarShape> AllCars() {
    return {Cars::Cab(), Cars::Hatchback(), Cars::Saloon(), Cars::Van()};
}

}  // namespace

TEST_F(KitTest, EveryModelIsClosedFacesOutwardsAndNothingInItFlickers) {
    for (const CarShape& shape : AllCars()) BuildCar(root, shape.name, shape);
    for (int seed = 0; seed < 16; seed++) BuildPerson(root, "Person", PersonLook::FromSeed(std::uint64_t(seed)));
    // Widths run from 7.5 to 12.5 and floors go 2, 3, 4, 5, 2, 3, so the styles are also tried at
    // different sizes.
    for (int style = 0; style < 6; style++)
        BuildWalkUp(root, "Walk-up",
                    {.width = 7.5f + float(style), .depth = 10, .floors = 2 + style % 4, .style = style});
    BuildTorchStatue(root, "Monument");
    RoadPieces::Straight(root, "Straight", {.length = 30, .zebraAt = 12});
    RoadPieces::Crossing(root, "Crossing", {.length = 40, .lanes = 4});
    // Both hands of the junction are built, because a mesh mirrored without reversing its
    // triangles would face inwards.
    RoadPieces::TJunction(root, "T left", {.length = 30}, true);
    RoadPieces::TJunction(root, "T right", {.length = 30}, false);
    BuildStreetCorner(root);

    std::set<const Mesh*> seen;
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        const Mesh& mesh = *renderer->mesh;
        // Models share meshes, so each is recognised by its address and checked once, under the
        // name of the first object that carries it.
        if (!seen.insert(&mesh).second) continue;
        std::string name = renderer->Owner().Name();
        if (Ref<SceneObject> parent = renderer->Owner().Parent()) name = fmt::format("{} / {}", parent->Name(), name);
        EXPECT_EQ(MeshChecks::OpenEdges(mesh), 0) << name;
        // A closed mesh has a positive signed volume when its triangles face outwards and a
        // negative one when it is inside out. The figure means little if the open-edge check above
        // fails.
        EXPECT_GT(MeshChecks::Volume(mesh), 0) << name;
        EXPECT_EQ(MeshChecks::BackLitTriangles(mesh), 0) << name;
        EXPECT_THAT(MeshChecks::ZFighting(mesh), testing::IsEmpty()) << name;
    }
    // Guards against the loop passing because it found little or nothing to check.
    EXPECT_GT(seen.size(), 40u);
}

TEST_F(KitTest, NothingOnAStreetCornerFlickersAgainstWhatItStandsOn) {
    SceneObject& corner = root.AddChild("Corner");
    BuildStreetCorner(corner);
    // The corner is merged into one mesh in world space, so surfaces of different objects are
    // compared with each other, which checking mesh by mesh cannot do.
    EXPECT_THAT(MeshChecks::ZFighting(WorldMesh(corner), 0.003f, false), testing::IsEmpty());
}

TEST_F(KitTest, CarsHoldTheirSwayingBodyFirstWithFourWheelsOnTheGroundUnderIt) {
    for (const CarShape& shape : AllCars()) {
        // Placed off the origin and turned, while the checks below use local positions, so they do
        // not depend on where a car stands.
        CarModel car = BuildCar(root, shape.name, shape, {10, 0, 0});
        car.root->SetLocalEulerAngles({0, 30, 0});
        ASSERT_GT(car.root->ChildCount(), 0);
        // The body has to stay the first child: anything added to the car's root ahead of it
        // breaks this.
        EXPECT_EQ(&car.root->Child(0), car.body.Get()) << shape.name;
        ASSERT_EQ(car.wheels.size(), 4u);
        int front = 0;
        for (const Ref<SceneObject>& wheel : car.wheels) {
            EXPECT_EQ(wheel->Parent().Get(), car.body.Get()) << shape.name;
            front += wheel->LocalPosition().z > 0;
            // Centred on its axle, so it turns in place; resting on the ground, outside the body's width.
            Bounds bounds = MeshKit::BoundsOf(*wheel->Get<MeshRenderer>()->mesh);
            EXPECT_NEAR(glm::length(bounds.Centre()), 0, 1e-3f) << shape.name;
            // The hub's height plus the mesh's lowest point must come to zero: a wheel of radius
            // 0.35 has its hub at 0.35 and its lowest point at -0.35.
            EXPECT_NEAR(wheel->LocalPosition().y + bounds.min.y, 0, 1e-3f) << shape.name;
            // The wheel's outer face is its centre plus half its width. On a body 1.8 wide it must
            // lie further out than 0.85.
            EXPECT_GT(std::abs(wheel->LocalPosition().x) + shape.wheelWidth / 2, shape.width / 2 - 0.05f);
        }
        EXPECT_EQ(front, 2) << shape.name;
        for (const Ref<SceneObject>& light : {car.leftLight, car.rightLight, car.frontLeftLight, car.frontRightLight}) {
            ASSERT_TRUE(light) << shape.name;
            EXPECT_FALSE(light->ActiveSelf()) << "lights start switched off";
        }
        EXPECT_LT(car.leftLight->LocalPosition().x, 0);
        EXPECT_LT(car.leftLight->LocalPosition().z, 0) << "the brake lights are at the back";
        EXPECT_GT(car.frontLeftLight->LocalPosition().z, 0);
        // Left is negative x and front is positive z throughout the car, and these two points must
        // lie beyond its sides.
        EXPECT_LT(car.outLeft->LocalPosition().x, -shape.width / 2);
        EXPECT_GT(car.outRight->LocalPosition().x, shape.width / 2);

        // The body stands on its wheels: clear of the ground, its length as described.
        Bounds body = MeshKit::BoundsOf(*car.body->Get<MeshRenderer>()->mesh);
        EXPECT_GT(body.min.y, 0.1f) << shape.name;
        // The finished body is longer than the shape's own length by 0.26, so a shape of length 4
        // should measure about 4.26.
        EXPECT_NEAR(body.max.z - body.min.z, shape.length + 0.26f, 0.05f) << shape.name << ": bumpers included";
    }
}

TEST_F(KitTest, MeshesAreMadeOnceForEachShapeAndPaint) {
    BuildCar(root, "Cab", Cars::Cab());
    // Only differences from this count are compared, since the cache is shared and may already
    // hold meshes from earlier tests.
    int afterOne = MeshCache::Count();
    CarModel again = BuildCar(root, "Cab", Cars::Cab());
    EXPECT_EQ(MeshCache::Count(), afterOne) << "a second cab makes nothing new";
    CarModel first = BuildCar(root, "Cab", Cars::Cab());
    // Compares the shared meshes themselves, not their contents: two equal copies would fail.
    EXPECT_EQ(first.body->Get<MeshRenderer>()->mesh, again.body->Get<MeshRenderer>()->mesh);

    // Same shape, other paint. The wheels have to come out as the very same mesh, so the body's
    // paint must not become part of what tells wheels apart.
    CarShape green = Cars::Cab();
    green.paint = Color::Hex(0x2f8f5b);
    CarModel repainted = BuildCar(root, "Green cab", green);
    EXPECT_NE(repainted.body->Get<MeshRenderer>()->mesh, first.body->Get<MeshRenderer>()->mesh);
    EXPECT_EQ(repainted.wheels[0]->Get<MeshRenderer>()->mesh, first.wheels[0]->Get<MeshRenderer>()->mesh);
    EXPECT_EQ(MeshCache::Count(), afterOne + 1) << "only the body is new";
}

TEST(MeshCacheTest, LetsGoOfMeshesNothingShowsSoThatEndlessLooksStayBounded) {
    int made = 0;
    // Counts every mesh really built, so a lookup answered from the cache leaves the number
    // unchanged.
    auto make = [&] {
        made++;
        return MeshKit::Box({1, 1, 1}, Colors::White);
    };
    // Holding the result keeps this mesh in use through the loop, whereas the loop drops each of
    // its own at once.
    SharedMesh shown = MeshCache::Get("shown box", make);
    for (int look = 0; look < 5000; look++) MeshCache::Get(fmt::format("passing look {}", look), make);
    EXPECT_LT(MeshCache::Count(), 1000) << "looks that nothing shows any more are let go";
    const int before = made;
    EXPECT_EQ(MeshCache::Get("shown box", make), shown) << "a mesh still shown is kept";
    // Nobody holds this one, but it was the last made and must still be there. The name alone
    // decides what is found, as every entry uses the same maker.
    MeshCache::Get("passing look 4999", make);
    EXPECT_EQ(made, before) << "and so is one made just now";
}

TEST_F(KitTest, PeopleLookTheSameForASeedAndVaryAcrossSeeds) {
    // Colours are stored as tuples of their channels, which gives the set an ordering to tell them
    // apart by.
    std::set<std::tuple<float, float, float>> skins, shirts;
    std::set<int> styles;
    for (std::uint64_t seed = 0; seed < 40; seed++) {
        PersonLook look = PersonLook::FromSeed(seed), again = PersonLook::FromSeed(seed);
        EXPECT_EQ(look.shirt, again.shirt);
        EXPECT_EQ(look.hairStyle, again.hairStyle);
        // Has to hold for each of the 40 seeds, not just for most of them.
        EXPECT_NE(look.shirt, look.trousers);
        skins.insert({look.skin.r, look.skin.g, look.skin.b});
        shirts.insert({look.shirt.r, look.shirt.g, look.shirt.b});
        styles.insert(int(look.hairStyle));
    }
    EXPECT_GE(skins.size(), 5u);
    EXPECT_GE(shirts.size(), 7u);
    // An exact count, so adding or removing a style means changing it, and all of them must turn
    // up within these 40 seeds.
    EXPECT_EQ(styles.size(), 6u) << "every hair style and hat turns up";
}

TEST_F(KitTest, PeopleStandOnTheirFeetAndWalkWaveIdleAndTumble) {
    PersonModel person = BuildPerson(root, "Person", PersonLook::FromSeed(3), {0, 0.335f, 0});
    Animator& animator = PersonClips::Animate(person);
    // Takes the lowest point of the limb's mesh in its own space and carries it into the world, so
    // it follows the foot or hand however the limb is turned.
    auto tip = [](const Ref<SceneObject>& limb) {
        Bounds bounds = MeshKit::BoundsOf(*limb->Get<MeshRenderer>()->mesh);
        return limb->ToWorld({0, bounds.min.y, 0});
    };
    // Measures in degrees how far the limb's long axis has tilted from rest; a twist around that
    // axis does not count.
    auto turned = [](const Ref<SceneObject>& limb, Quat rest) {
        return AngleBetween(limb->LocalRotation() * Axis::Up, rest * Axis::Up);
    };
    // The rest pose is read before the first step, while the animation has not yet moved anything.
    Quat legRest = person.leftLeg->LocalRotation(), armRest = person.leftArm->LocalRotation();
    Quat figureRest = person.figure->LocalRotation();
    float scale = person.root->LocalScale().y;
    // The allowed error grows with the person's scale, as a mesh's small offsets do.
    EXPECT_NEAR(tip(person.leftLeg).y, 0.335f, 0.03f * scale) << "the feet are on the pavement";

    // Standing: only a little sway.
    float idleMost = 0;
    for (int frame = 0; frame < 120; frame++) {
        Step();
        idleMost = std::max(idleMost, turned(person.leftArm, armRest));
        EXPECT_LT(turned(person.leftLeg, legRest), 0.5f);
    }
    EXPECT_GT(idleMost, 1.f) << "an idle figure is not frozen";
    EXPECT_LT(idleMost, 15.f);

    // Walking: the legs swing opposite ways, and far.
    animator.SetBool(PersonClips::Walking, true);
    float apart = 0;
    for (int frame = 0; frame < 60; frame++) {
        Step();
        float left = (person.leftLeg->LocalRotation() * Axis::Up).z,
              right = (person.rightLeg->LocalRotation() * Axis::Up).z;
        // The z part of each leg's axis tells which way it swings, so a negative product means
        // opposite ways. Legs at 0.3 and -0.3, about 17 degrees each, are 0.6 apart.
        if (left * right < 0) apart = std::max(apart, std::abs(left - right));
    }
    EXPECT_GT(apart, 0.6f);

    // Waving: the right hand goes up over the head while the left arm stays down.
    animator.SetBool(PersonClips::Walking, false);
    animator.SetBool(PersonClips::Waving, true);
    StepSeconds(0.5f);
    EXPECT_GT(tip(person.rightArm).y, person.head->Position().y) << "the hand is up";
    EXPECT_LT(tip(person.leftArm).y, person.leftArm->Position().y);

    // Tumbling: the whole figure turns over, arms thrown out.
    animator.SetBool(PersonClips::Waving, false);
    animator.SetBool(PersonClips::Dead, true);
    StepSeconds(0.4f);
    EXPECT_GT(AngleBetween(person.figure->LocalRotation() * Axis::Up, figureRest * Axis::Up), 60.f);
    EXPECT_GT(turned(person.leftArm, armRest), 60.f);
}

TEST_F(KitTest, RoadPiecesLieAlongZWithAsphaltAtZeroAndPavementsAtTheirHeight) {
    using namespace RoadSizes;
    RoadPiece crossing = RoadPieces::Crossing(root, "Crossing", {.length = 50, .lanes = 2, .armLength = 20});
    // The markings are a mesh of their own, on a child at the piece's origin.
    auto surface = [](const RoadPiece& piece) {
        Mesh whole;
        for (const Ref<MeshRenderer>& renderer : piece.root->GetAllInChildren<MeshRenderer>())
            MeshKit::Append(whole, {*renderer->mesh});
        return whole;
    };
    const Mesh mesh = surface(crossing);
    // The side road crosses at half the piece's length, so 50 puts its middle line at z 25.
    const float half = crossing.width / 2, middle = 25;
    EXPECT_FLOAT_EQ(crossing.width, 2 * LaneWidth);
    struct Case {
        float x, z, height;
        const char* what;
    };
    // Points are in the piece's own space. With two lanes, half the road equals one lane, so half
    // / 2 is the middle of a lane. The arms reach 20 beyond the road's edge and are sampled at 17,
    // just short of their ends. The stripe is sampled halfway through a zebra that stops 1 before
    // the side road.
    for (auto [x, z, height, what] : {
             Case{-half / 2, 3, 0, "a lane"},
             {0, middle, 0, "the junction"},
             {-(half + 17), middle + half / 2, 0, "the left arm's far end"},
             {half + 17, middle - half / 2, 0, "the right arm's far end"},
             {-(half + KerbWidth + 2), 5, PavementHeight, "the pavement"},
             {half + KerbWidth + 2, 45, PavementHeight, "the far pavement"},
             {half + 10, middle - half - KerbWidth - 1, PavementHeight, "the side road's pavement"},
             {-(half + KerbWidth / 2), 5, KerbHeight, "the kerb"},
             {half + 10, middle + half + KerbWidth / 2, KerbHeight, "the side road's kerb"},
             {-half + 0.8f, middle - half - 1 - ZebraDepth / 2, PaintHeight, "a zebra's stripe"},
         })
        EXPECT_NEAR(SurfaceHeight(mesh, x, z), height, 1e-4f) << what;

    EXPECT_EQ(crossing.endStraight->LocalPosition(), Vec3(0, 0, 50));
    // A dot product of 1 between unit vectors means the same direction: each arm's end faces
    // outwards, away from the junction.
    EXPECT_NEAR(glm::dot(crossing.endLeft->Forward(), -Axis::Right), 1, 1e-5f);
    EXPECT_NEAR(glm::dot(crossing.endRight->Forward(), Axis::Right), 1, 1e-5f);
    EXPECT_EQ(crossing.endLeft->LocalPosition(), Vec3(-(half + 20), 0, middle));

    // The flag puts the side road on the left, which leaves the right end empty, and callers must
    // check for that before using it.
    RoadPiece left = RoadPieces::TJunction(root, "T", {.length = 30}, true);
    EXPECT_TRUE(left.endLeft);
    EXPECT_FALSE(left.endRight);
    const Mesh tMesh = surface(left);
    EXPECT_NEAR(SurfaceHeight(tMesh, half + 2, 15), PavementHeight, 1e-4f)
        << "the side without a road keeps its pavement";
    RoadPiece straight = RoadPieces::Straight(root, "Straight", {.length = 12});
    EXPECT_FALSE(straight.endLeft || straight.endRight);
}

TEST_F(KitTest, OnlyWhatLiesWithinATexelOfAWallOrTheRoadIsLeftOutOfTheShadows) {
    // What throws no shadow is the glass and frames on a front wall (which faces -z at z = 0) and the markings and
    // joints on a road; everything else of the model does.
    struct Case {
        const char* what;
        SceneObject* model;
        const char* detail;
    };
    const Case cases[] = {
        {"a town house", &BuildTownHouse(root, "House", {.windows = WindowKind::Shuttered}), "Panes"},
        {"a town house with arches", &BuildTownHouse(root, "House", {.windows = WindowKind::Arched}), "Panes"},
        {"a town house with small windows", &BuildTownHouse(root, "House", {.windows = WindowKind::Small}), "Panes"},
        {"a walk-up", &BuildWalkUp(root, "Walk-up", {.width = 8, .depth = 9, .floors = 3, .style = 1}), "Panes"},
        {"a crossing", &*RoadPieces::Crossing(root, "Crossing", {.length = 50, .armLength = 20}).root, "Markings"},
    };
    for (const Case& each : cases) {
        // The model's own object carries the main mesh, which does throw a shadow.
        const MeshRenderer& whole = *each.model->Get<MeshRenderer>();
        EXPECT_TRUE(whole.castShadows) << each.what;
        std::vector<Ref<MeshRenderer>> renderers = each.model->GetAllInChildren<MeshRenderer>();
        // Exactly two are expected, the model's own renderer first and the detail second; the
        // index below relies on that order.
        ASSERT_EQ(renderers.size(), 2u) << each.what;
        const MeshRenderer& detail = *renderers[1];
        EXPECT_EQ(detail.Owner().Name(), each.detail) << each.what;
        EXPECT_FALSE(detail.castShadows) << each.what;
        ASSERT_FALSE(detail.mesh->indices.empty()) << each.what;
        // The detail's name picks the rule: markings are measured against the road beneath them,
        // panes against the wall's face, which they may stand out from by at most 0.15.
        const bool road = std::string_view(each.detail) == "Markings";
        const std::vector<Vertex>& vertices = detail.mesh->vertices;
        const std::vector<std::uint32_t>& indices = detail.mesh->indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // The middle of each triangle, which lies over the road where a corner may lie on its edge.
            const Vec3 p = (vertices[indices[i]].position + vertices[indices[i + 1]].position +
                            vertices[indices[i + 2]].position) /
                           3.f;
            // On the road its tops are what could throw a shadow; their sides are no taller.
            if (road && std::abs(Vec3(vertices[indices[i]].normal).y) > 0.5f)
                ASSERT_LE(p.y, SurfaceHeight(*whole.mesh, p.x, p.z) + 0.015f)
                    << each.what << " at " << p.x << " " << p.z;
            else if (!road)
                ASSERT_GE(p.z, -0.15f) << each.what << ": stands out of the wall at " << p.x << " " << p.y;
        }
    }
}

TEST_F(KitTest, RoadPiecesThatCannotBeLaidSaySo) {
    EXPECT_THROW(RoadPieces::Straight(root, "One lane", {.lanes = 1}), ArgumentException);
    EXPECT_THROW(RoadPieces::Crossing(root, "Too short", {.length = 12}), ArgumentException);
    // A zebra starting at 19 on a road of 20 leaves only 1 for its depth.
    EXPECT_THROW(RoadPieces::Straight(root, "Zebra off the end", {.length = 20, .zebraAt = 19}), ArgumentException);
    // The same length with the usual arms is built without complaint in other tests, so the short
    // arm is what gets refused.
    EXPECT_THROW(RoadPieces::TJunction(root, "Stub", {.length = 30, .armLength = 3}, false), ArgumentException);
}
