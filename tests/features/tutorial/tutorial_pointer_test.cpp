/*
 * Tests two pointers on a laid-out screen: one sits at a side of an element and can follow it, the
 * other glides from one element to another. Places are compared in world space with the corners of
 * the target, which are numbered from the bottom left by way of the top left: 0 and 1 bound the
 * left side, 1 and 2 the top. Both pointers show and hide by fading their canvas group.
 */
#include "features/tutorial/tutorial_pointer.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "features/tutorial/tutorial_pointer_move.h"
#include "flow/ui/fade_group.h"
#include "support/engine_test.h"

namespace {

/// A 200 × 100 element in the middle of a screen, and the two pointers.
class TutorialPointerTest : public EngineTest {
protected:
    TutorialPointerTest() {
        SceneObject& screen = Scenes::NewObject("Screen");
        screen.Add<RectTransform>().Stretch();
        screen.Add<Canvas>();
        SceneObject& element = screen.AddChild("Element");
        target = &element.Add<RectTransform>().Anchor({0.5f, 0.5f}, {200, 100}, {0, 0});
        pointer = &Faded(screen, "Pointer").Add<TutorialPointer>();
        mover = &Faded(screen, "Mover").Add<TutorialPointerMove>();
        Step();
    }

    static SceneObject& Faded(SceneObject& parent, const char* name) {
        SceneObject& object = parent.AddChild(name);
        object.Add<RectTransform>().Anchor({0.5f, 0.5f}, {100, 100});
        object.Add<CanvasGroup>().alpha = 0;
        object.Add<Game::UI::Components::FadeGroup>().duration = 0.1f;
        return object;
    }
    static float Alpha(const Component& component) { return component.Owner().Get<CanvasGroup>()->alpha; }
    // Computed afresh on each call, so the result is right after a test has moved the target.
    Vec3 Corner(int index) const { return TutorialPointer::WorldCorners(*target)[index]; }
    static void ExpectNear(Vec3 a, Vec3 b) {
        EXPECT_NEAR(glm::distance(a, b), 0, 1e-4f) << a.x << "," << a.y << " against " << b.x << "," << b.y;
    }

    RectTransform* target = nullptr;
    TutorialPointer* pointer = nullptr;
    TutorialPointerMove* mover = nullptr;
};

}  // namespace

TEST_F(TutorialPointerTest, EachSideHasItsPlaceTurnAndMirror) {
    struct Case {
        TutorialPointerSide side;
        Vec3 place;
        float degrees;
        float scaleX;
    };
    const Vec3 middle = target->Owner().Position();
    // One pointer goes through all sides without being hidden in between, so each Show must also
    // undo what the last one set. After Left, the one mirrored side, Top has to bring the x scale
    // back from -1 to 1.
    for (const Case& each : {Case{TutorialPointerSide::Left, (Corner(0) + Corner(1)) / 2.f, 270, -1},
                             Case{TutorialPointerSide::Top, (Corner(1) + Corner(2)) / 2.f, 180, 1},
                             Case{TutorialPointerSide::Right, (Corner(2) + Corner(3)) / 2.f, 90, 1},
                             Case{TutorialPointerSide::Bottom, (Corner(0) + Corner(3)) / 2.f, 0, 1},
                             Case{TutorialPointerSide::Center, middle, 0, 1}}) {
        pointer->Show(*target, each.side, false);
        SCOPED_TRACE(int(each.side));
        ExpectNear(pointer->Owner().Position(), each.place);
        EXPECT_NEAR(pointer->Owner().LocalEulerAngles().z, each.degrees, 1e-3f);
        EXPECT_FLOAT_EQ(pointer->Owner().LocalScale().x, each.scaleX);
    }
    // If the corners all fell on one point, the midpoints above would agree without proving
    // anything. This also fixes corner 2 as lying up and to the right of corner 0.
    EXPECT_GT(Corner(2).x, Corner(0).x);
    EXPECT_GT(Corner(2).y, Corner(0).y);

    // This is the place of the last case, the middle of the element.
    const Vec3 before = pointer->Owner().Position();
    pointer->Hide();
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Alpha(*pointer), 0);
    pointer->Show(*target, TutorialPointerSide::None, false);
    StepSeconds(0.2f);
    ExpectNear(pointer->Owner().Position(), before);
    EXPECT_FLOAT_EQ(Alpha(*pointer), 1) << "side None fades in where it is";
}

TEST_F(TutorialPointerTest, AFollowedElementKeepsThePointerAtItsSideUntilHidden) {
    pointer->Show(*target, TutorialPointerSide::Bottom, true);
    SceneObject& element = target->Owner();
    for (int frame = 0; frame < 4; frame++) {
        // A list that scrolls moves its element every frame.
        element.SetPosition(element.Position() + Vec3(0, 0.2f, 0));
        // The pointer catches up during the frames, not at the moment the element moves, so the
        // check needs them.
        Step(2);
        ExpectNear(pointer->Owner().Position(), (Corner(0) + Corner(3)) / 2.f);
    }
    pointer->Hide();
    const Vec3 left = pointer->Owner().Position();
    // Moved right after Hide, while the pointer is still fading: following has to end with the
    // call and not with the fade.
    element.SetPosition(element.Position() + Vec3(1, 1, 0));
    Step(3);
    ExpectNear(pointer->Owner().Position(), left);
    EXPECT_EQ(pointer->Side(), TutorialPointerSide::None);
}

TEST_F(TutorialPointerTest, TheGlidingPointerEndsAfterItsLoopsOrWhenStopped) {
    // The two elements have different parents, so the glide must work with world positions.
    SceneObject& from = Faded(Scenes::NewObject("From"), "A");
    SceneObject& to = Faded(Scenes::NewObject("To"), "B");
    from.SetPosition({-2, 1, 0});
    to.SetPosition({2, 1, 0});

    // One loop of half a second. The pointer has to be at the first element as soon as the call
    // returns, before a frame has passed.
    mover->StartMoveAnim(from, to, 0.5f, 1);
    ExpectNear(mover->Owner().Position(), from.Position());
    StepSeconds(0.6f);
    ExpectNear(mover->Owner().Position(), to.Position());
    EXPECT_FALSE(mover->IsMoving());
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Alpha(*mover), 0) << "it fades out once it has arrived";

    mover->StartMoveAnim(from, to, 0.5f, -1);
    // With a count of -1 the glide has no end. 5.25 s is ten and a half passes of 0.5 s, so the
    // pointer is on its way again, well short of the second element at x = 2.
    StepSeconds(5.25f);
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_FLOAT_EQ(Alpha(*mover), 1);
    EXPECT_LT(mover->Owner().Position().x, 1.5f) << "it starts again from the first element";
    // Stopping leaves the pointer where it is, neither finishing the pass nor jumping to an end,
    // and it fades out there.
    mover->StopMoveAnim();
    const Vec3 stopped = mover->Owner().Position();
    StepSeconds(0.3f);
    ExpectNear(mover->Owner().Position(), stopped);
    EXPECT_FLOAT_EQ(Alpha(*mover), 0);
}
