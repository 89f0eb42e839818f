/*
 * Checks the skid trails of a car and the lamps of a police car. Trails are children of the car
 * while it skids; releasing them detaches them at their world position, and they disappear some
 * time later. Spawning and releasing both depend on the skin selected at that moment, which the
 * tests set through a fake.
 */
#include "features/vip/skid_mark_drawer.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "features/vip/register_vip_types.h"
#include "features/vip/vip_police_car_control.h"
#include "support/engine_test.h"
#include "vip_fakes.h"

using Velmora::Vip::SkidMarkDrawer;

namespace {

class SkidMarkDrawerTest : public EngineTest {
protected:
    void SetUp() override {
        ::Vip::RegisterTypes();
        // Bound before the drawer is added, so that the fake is there from the moment the drawer
        // becomes part of the scene.
        Engine::Services().BindExisting(skins);
        car = &Scenes::NewObject("Car");
        car->SetPosition({10, 0, 20});
        drawer = &car->Add<SkidMarkDrawer>();
        drawer->skidMarkTemplate = Template("Trail", [](SceneObject&) {});
        Step();
    }

    PickedSkins skins;
    SceneObject* car = nullptr;
    SkidMarkDrawer* drawer = nullptr;
};

TEST_F(SkidMarkDrawerTest, AVipCarLeavesTwoTrailsThatStayAWhileWhereTheyWereDrawn) {
    skins.selected = {"VIPChar", 1};
    drawer->SpawnSkidMark();
    ASSERT_TRUE(drawer->HasAnySkidMark());
    // Copies, because the drawer lets go of its own references on release. A Ref reads as false
    // once its object is destroyed, which the end of the test uses.
    Ref<SceneObject> left = drawer->left, right = drawer->right;
    EXPECT_EQ(left->Parent(), Ref<SceneObject>(car));
    EXPECT_EQ(left->LocalPosition(), SkidMarkDrawer::LeftPosition);
    EXPECT_EQ(right->LocalPosition(), SkidMarkDrawer::RightPosition);

    // Still attached, the trails travel with the car to z = 40 and are released there. The next
    // move, to 80, must leave them behind.
    car->SetPosition({10, 0, 40});
    drawer->ReleaseSkidMark();
    EXPECT_FALSE(drawer->HasAnySkidMark());
    EXPECT_FALSE(left->Parent());
    EXPECT_EQ(left->Position(), Vec3(10, 0, 40) + SkidMarkDrawer::LeftPosition);
    car->SetPosition({10, 0, 80});
    EXPECT_EQ(right->Position(), Vec3(10, 0, 40) + SkidMarkDrawer::RightPosition);
    // Still there after 5 s and gone by 5.5 s, so the lifetime is only pinned to that range.
    StepSeconds(5);
    EXPECT_TRUE(left && right);
    StepSeconds(0.5f);
    EXPECT_FALSE(left || right);
}

TEST_F(SkidMarkDrawerTest, OnlyAVipSkinSpawnsOrReleasesTrails) {
    drawer->SpawnSkidMark();
    EXPECT_FALSE(drawer->HasAnySkidMark()) << "a cash car draws none";

    // Changed to a cash car between the start and the end of a skid: the trails stay on the car.
    skins.selected = {"VIPChar", 0};
    drawer->SpawnSkidMark();
    skins.selected = {"CashChar", 3};
    // Release asks for the skin again and does nothing for a cash car, even though trails are
    // attached.
    drawer->ReleaseSkidMark();
    ASSERT_TRUE(drawer->HasAnySkidMark());
    EXPECT_EQ(drawer->left->Parent(), Ref<SceneObject>(car));
}

using VipPoliceCarTest = EngineTest;

TEST_F(VipPoliceCarTest, ItsLampsLightLeftMiddleRightInTurnWhileItIsShown) {
    ::Vip::RegisterTypes();
    SceneObject& car = Scenes::NewObject("Police car");
    // Off until the lamps are assigned, so the cycle begins with all three in place.
    car.SetActive(false);
    auto& siren = car.Add<Velmora::Vip::VIPPoliceCarControl>();
    siren.LightLeft = &car.AddChild("Left");
    siren.LightMiddle = &car.AddChild("Middle");
    siren.LrightRight = &car.AddChild("Right");
    // Built dark, as the showcase's are.
    for (const Ref<SceneObject>& lamp : {siren.LightLeft, siren.LightMiddle, siren.LrightRight}) lamp->SetActive(false);
    const auto lit = [&] {
        std::string on;
        for (const Ref<SceneObject>& lamp : {siren.LightLeft, siren.LightMiddle, siren.LrightRight})
            on += lamp->ActiveSelf() ? "1" : "0";
        return on;
    };
    car.SetActive(true);
    // Each lamp is lit for 0.15 s, nine frames; the look is taken in the middle of each.
    std::vector<std::string> seen;
    // The looks fall on frames 4, 13, 22, 31, 40 and 49. A full round takes 27 frames, so frame 31
    // shows the left lamp again.
    for (int frame = 4; frame < 54; frame += 9) {
        Step(frame == 4 ? 4 : 9);
        seen.push_back(lit());
    }
    EXPECT_THAT(seen, testing::ElementsAre("100", "010", "001", "100", "010", "001"));
    // The last look, at frame 49, found the right lamp lit until frame 54. A cycle that merely
    // went on would still show "001" four frames later.
    car.SetActive(false);
    car.SetActive(true);
    Step(4);
    EXPECT_EQ(lit(), "100") << "shown again, it starts again at the left";
}

}  // namespace
