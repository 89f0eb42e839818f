// What the renderer leaves out of a frame: merged scenery out of view, and shadow casters whose shadow cannot reach it.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frustum.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_batches.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

// Drives a StaticBatches directly, with no camera: Box feeds it renderers, Update takes in what
// changed, and Collect plays the camera with a test on bounds. The draws that come back are judged
// by their triangle counts, so a box left out or drawn over shows up as a multiple of one box's
// triangles.
class StaticBatchesTest : public EngineTest {
protected:
    SceneObject& Box(Vec3 position) {
        SceneObject& object = Scenes::NewObject("Box");
        object.SetPosition(position);
        // Every box shares one mesh and one material, so only its place can put it in a different
        // batch.
        batches.Add(object.Add<MeshRenderer>(box, plain, true));
        return object;
    }

    std::vector<RenderItem> Collect(const std::function<bool(const Bounds&)>& keep) {
        std::vector<RenderItem> items;
        // The material handed to the filter is ignored: bounds alone decide what is kept.
        batches.Collect(
            AllLayers, false, [&](const Bounds& bounds, const Material&) { return keep(bounds); }, items);
        return items;
    }

    static int Triangles(const std::vector<RenderItem>& items) {
        int triangles = 0;
        // Counted from the item's index range and not from its mesh, because a run may draw only
        // part of the merged mesh.
        for (const RenderItem& item : items) triangles += int(item.indexCount / 3);
        return triangles;
    }

    SharedMesh box = Share(MeshKit::Box({0.8f, 0.8f, 0.8f}, Colors::White));
    SharedMaterial plain = Share(Material{});
    StaticBatches batches;
};

TEST_F(StaticBatchesTest, ADrawTakesOnlyTheMembersInViewEachStripInOneRun) {
    // Two strips of sixteen boxes in one square, far enough apart that the hidden boxes between them are not bridged.
    constexpr int PerStrip = 16;
    // Centres run from x 0.5 to 15.5. With a box 0.8 wide, box n spans n + 0.1 to n + 0.9, which
    // the limits in the filters below rely on.
    for (float z : {1.f, 9.f})
        for (int x = 0; x < PerStrip; x++) Box({float(x) + 0.5f, 0, z});
    batches.Update();
    ASSERT_EQ(batches.Count(), 1);
    const int perBox = box->TriangleCount();

    std::vector<RenderItem> all = Collect([](const Bounds&) { return true; });
    ASSERT_EQ(all.size(), 1u) << "everything in view is one draw";
    EXPECT_EQ(Triangles(all), 2 * PerStrip * perBox);

    // Boxes 0 to 3 start at 0.1, 1.1, 2.1 and 3.1 and are kept; box 4 starts at 4.1 and is not.
    // That leaves four in each strip.
    std::vector<RenderItem> left = Collect([](const Bounds& bounds) { return bounds.min.x < 4; });
    ASSERT_EQ(left.size(), 2u) << "one run in each strip";
    EXPECT_EQ(Triangles(left), 2 * 4 * perBox) << "the hidden boxes are left out";
    for (const RenderItem& run : left) {
        // The last kept box ends at 3.9. The bounds of the whole merged mesh would reach 15.9 and
        // fail here.
        EXPECT_LT(run.worldBounds.max.x, 5.f) << "a run carries the bounds of what it draws";
        EXPECT_EQ(run.mesh, all.front().mesh) << "runs are parts of the one merged mesh";
    }

    // A hidden box or two between visible ones costs less than a second draw: it is drawn over.
    std::vector<RenderItem> gapped =
        Collect([](const Bounds& bounds) { return bounds.min.z < 5 && (bounds.min.x < 3 || bounds.max.x > 5); });
    // Only the strip at z 1 passes. In it boxes 0 to 2 start below 3, and boxes 5 to 15 end above
    // 5, while box 4 ends at 4.9. So 3 and 4 are the hidden pair, and the single draw holds all
    // sixteen boxes though fourteen are wanted.
    ASSERT_EQ(gapped.size(), 1u);
    EXPECT_EQ(Triangles(gapped), PerStrip * perBox);

    EXPECT_TRUE(Collect([](const Bounds&) { return false; }).empty());
}

TEST_F(StaticBatchesTest, AChangeRebuildsOnlyTheSquaresItTouches) {
    SceneObject& near = Box({1, 0, 1});
    SceneObject& other = Box({2, 0, 1});
    Box({500, 0, 500});
    batches.Update();
    ASSERT_EQ(batches.Count(), 2);
    // Finds the draw that starts left of x and ends no more than ten units before it. For 3 that
    // is the square by the origin, for 501 the one at 500; a null mesh means no draw lies there.
    auto meshAt = [&](float x) {
        for (const RenderItem& item : Collect([](const Bounds&) { return true; }))
            if (item.worldBounds.min.x < x && item.worldBounds.max.x > x - 10) return item.mesh;
        return SharedMesh();
    };
    // Holding these keeps the old meshes alive, so a newly merged one cannot reuse their address
    // and pass for the same mesh in the comparisons below.
    SharedMesh nearBefore = meshAt(3), farBefore = meshAt(501);
    ASSERT_TRUE(nearBefore && farBefore);

    // Remove only marks the change; the merging waits for Update.
    batches.Remove(*near.Get<MeshRenderer>());
    EXPECT_TRUE(batches.IsChanged());
    batches.Update();
    EXPECT_EQ(batches.MemberCount(), 2);
    EXPECT_NE(meshAt(3), nearBefore) << "the square that lost a member is merged again";
    EXPECT_EQ(meshAt(3)->TriangleCount(), box->TriangleCount());
    EXPECT_EQ(meshAt(501), farBefore) << "the other square is left as it was";

    // Scenery should stay put; one that moves anyway is shown where it went.
    SharedMesh unmoved = meshAt(3);
    // Nothing tells the batches about this move, so Update has to notice it. The box then spans
    // 5.6 to 6.4, and the merged vertices themselves must lie there, since the check below
    // measures the mesh and not the draw.
    other.SetPosition({6, 0, 1});
    batches.Update();
    ASSERT_NE(meshAt(7), unmoved);
    EXPECT_GT(MeshKit::BoundsOf(*meshAt(7)).min.x, 5.f);
    EXPECT_EQ(meshAt(501), farBefore);

    // Added and removed before it was ever merged: nothing to do.
    SceneObject& passing = Box({3, 0, 1});
    batches.Remove(*passing.Get<MeshRenderer>());
    batches.Update();
    EXPECT_EQ(batches.MemberCount(), 2);
}

TEST(ShadowSweep, ABoxOutOfViewCountsWhenItsWayAlongTheLightCrossesTheView) {
    // A camera at the origin looking along +z, seeing 10 to 50 ahead.
    Frustum view(glm::perspectiveLH_NO(glm::radians(40.f), 1.f, 10.f, 50.f));
    // The second argument is half the size, so this box reaches one unit each way from its centre.
    const Bounds behindAbove = Bounds::Around({0, 30, 0}, Vec3(1));
    struct Case {
        Bounds box;
        Vec3 travel;
        bool counts;
        const char* what;
    };
    // At 30 ahead the view reaches about 10.9 to each side (30 times the tangent of 20 degrees). A
    // box from x 100 that travels -50 stops at 50, still outside. With -200 it ends at -100, so
    // both ends are outside and only the way between them crosses the view.
    for (const Case& each : {
             Case{behindAbove, {0, -30, 30}, true, "its shadow falls ahead into view"},
             Case{behindAbove, {0, -30, -30}, false, "its shadow falls away behind"},
             Case{behindAbove, {0, 0, 0}, false, "it does not move at all"},
             Case{Bounds::Around({0, 0, 30}, Vec3(1)), {0, -5, 0}, true, "it is in view already"},
             Case{Bounds::Around({100, 0, 30}, Vec3(1)), {-50, 0, 0}, false, "it stops short of the view"},
             Case{Bounds::Around({100, 0, 30}, Vec3(1)), {-200, 0, 0}, true, "it passes right through"},
         })
        EXPECT_EQ(view.IntersectsSweep(each.box, each.travel), each.counts) << each.what;
    // Taken as a point at the origin, the empty box would be swept straight down the middle of the
    // view, so emptiness has to be checked apart from the sweep.
    EXPECT_FALSE(view.IntersectsSweep(Bounds{}, {0, 0, 100})) << "an empty box goes nowhere";
}

}  // namespace

// LetGoOf asks its callback about each merged mesh that still has its arrays, and true gives them
// up. The mesh object stays, and draws keep their index ranges, so the device's copy can still be
// drawn from.
TEST_F(StaticBatchesTest, MergedMeshesTheDeviceHoldsLetGoOfTheirArraysAndANewDeviceHasThemMergedAgain) {
    Box({1, 0, 1});
    Box({2, 0, 1});
    Box({500, 0, 500});
    batches.Update();
    const int perBox = box->TriangleCount();
    // Both squares are drawn once; the device holds the near square only.
    Collect([](const Bounds&) { return true; });
    std::vector<int> asked;
    // The triangle count tells the squares apart: two boxes near the origin, one at 500.
    batches.LetGoOf([&](const Mesh& merged) {
        asked.push_back(merged.TriangleCount());
        return merged.TriangleCount() == 2 * perBox;
    });
    EXPECT_THAT(asked, testing::UnorderedElementsAre(2 * perBox, perBox));
    std::vector<RenderItem> all = Collect([](const Bounds&) { return true; });
    ASSERT_EQ(all.size(), 2u);
    // The count comes from the items' index ranges, so it stays at three boxes although the near
    // mesh now reports no triangles.
    EXPECT_EQ(Triangles(all), 3 * perBox) << "draws still name their runs of the merged meshes";
    for (const RenderItem& item : all)
        EXPECT_EQ(item.mesh->TriangleCount(), item.worldBounds.min.x < 100 ? 0 : perBox)
            << "only what the device holds is let go";

    asked.clear();
    batches.LetGoOf([&](const Mesh& merged) {
        asked.push_back(merged.TriangleCount());
        return false;
    });
    EXPECT_THAT(asked, testing::ElementsAre(perBox)) << "what was let go is not asked about again";

    batches.MergeAllAgain();
    batches.Update();
    // Each square is drawn whole here, so its one run must have as many triangles as its mesh.
    for (const RenderItem& item : Collect([](const Bounds&) { return true; }))
        EXPECT_EQ(item.mesh->TriangleCount(), int(item.indexCount / 3)) << "whole again, for a device that has none";
}

TEST_F(StaticBatchesTest, ANewStreetMergesWhatItsFirstDrawShowsAndTheRestAtLaterUpdatesWithoutChangingIt) {
    Box({1, 0, 1});
    Box({500, 0, 500});
    batches.Update();
    const std::uint64_t placed = batches.Version();
    // Answering false lets nothing go, which turns LetGoOf into a way to list the meshes merged so
    // far.
    auto merged = [&] {
        std::vector<int> triangles;
        batches.LetGoOf([&](const Mesh& mesh) {
            triangles.push_back(mesh.TriangleCount());
            return false;
        });
        return triangles;
    };
    EXPECT_TRUE(merged().empty()) << "nothing is merged before a draw asks for it";

    std::vector<RenderItem> near = Collect([](const Bounds& bounds) { return bounds.max.x < 100; });
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(Triangles(near), box->TriangleCount());
    EXPECT_THAT(merged(), testing::ElementsAre(box->TriangleCount())) << "only the square in view";

    // Left over: merged at the next update, which changes nothing a kept shadow map would have to redraw.
    batches.Update();
    // The version follows what is placed and not what is merged, so late merging leaves it alone.
    EXPECT_EQ(batches.Version(), placed);
    EXPECT_THAT(merged(), testing::SizeIs(2));
    std::vector<RenderItem> all = Collect([](const Bounds&) { return true; });
    EXPECT_EQ(Triangles(all), 2 * box->TriangleCount());
}

TEST_F(StaticBatchesTest, ASquareLongUnseenLetsGoOfItsMergedMeshUntilADrawWantsItAgain) {
    Box({1, 0, 1});
    Box({500, 0, 500});
    batches.Update();
    // Weak pointers watch the meshes without keeping them alive. If no draw matches, the empty
    // pointer counts as expired, and the checks that the mesh still lives fail.
    auto meshNear = [](const std::vector<RenderItem>& items, bool near) {
        for (const RenderItem& item : items)
            if ((item.worldBounds.max.x < 100) == near) return std::weak_ptr<const Mesh>(item.mesh);
        return std::weak_ptr<const Mesh>();
    };
    std::vector<RenderItem> all = Collect([](const Bounds&) { return true; });
    std::weak_ptr<const Mesh> near = meshNear(all, true), far = meshNear(all, false);
    // The items share ownership of their meshes; if they were kept, the far mesh could never
    // expire.
    all.clear();
    ASSERT_FALSE(far.expired());
    const std::uint64_t version = batches.Version();

    // The car drives on: only the near square is drawn from now on.
    auto keepNear = [](const Bounds& bounds) { return bounds.max.x < 100; };
    // Runs one update short of the limit, so that the update after the loop is the one that
    // reaches it. Collecting the near square each time keeps it counted as seen.
    for (std::uint64_t update = 1; update < StaticBatches::UnseenUpdates; update++) {
        batches.Update();
        Collect(keepNear);
    }
    EXPECT_FALSE(far.expired()) << "kept until it has been unseen for the whole time";
    batches.Update();
    Collect(keepNear);
    EXPECT_TRUE(far.expired()) << "unseen long enough: let go, and the device's copy with it";
    EXPECT_FALSE(near.expired()) << "what is still drawn stays";
    EXPECT_EQ(batches.Version(), version) << "nothing moved, so a kept shadow map has nothing to redraw";

    // Updates without a draw are when leftover squares get merged; the one just let go must not be
    // picked up as such a leftover.
    for (int update = 0; update < 3; update++) batches.Update();
    std::vector<int> merged;
    batches.LetGoOf([&](const Mesh& mesh) {
        merged.push_back(mesh.TriangleCount());
        return false;
    });
    EXPECT_EQ(merged.size(), 1u) << "left alone by the merges that run ahead of the draws";

    all = Collect([](const Bounds&) { return true; });
    EXPECT_EQ(Triangles(all), 2 * box->TriangleCount()) << "a draw that wants it back has it merged again";
}
