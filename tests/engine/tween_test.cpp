/*
 * Checks the tween library by stepping frames at a fixed rate and comparing values, scene objects
 * and callback lists with worked-out numbers. A tween takes its start from a getter or an object,
 * writes a new value as frames pass, and is driven by the TweenRunner unless it is part of a
 * Sequence, which then drives it. The fixture makes its object and value anew for each test. Sixty
 * frames make one second at normal time scale, so Step(30) and StepSeconds(0.5f) cover the same
 * time.
 */
#include "engine/tween/tweens.h"

#include <gmock/gmock.h>

#include "engine/core/curve.h"
#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "support/engine_test.h"

namespace {

MATCHER_P2(Near, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// A float that tweens can reach through a getter and a setter, living as long as the test.
struct Value {
    float value = 0;
    // The returned function holds a pointer to this Value, which therefore must neither move nor
    // end while a tween uses it.
    std::function<float()> Get() {
        return [this] { return value; };
    }
    std::function<void(float)> Set() {
        return [this](float v) { value = v; };
    }
};

/// A banner that pops in, holds and shrinks away, as screens do.
struct Banner : Component {
    // Must be set before Show, since Play writes through it without a test for null.
    std::vector<std::string>* journal = nullptr;

    void Show() { StartRoutine(Play()); }

    Routine Play() {
        // The three waits take 0.25, 0.5 and 0.25 s, one second in all. The routine belongs to the
        // component, so it ends when the owner is destroyed.
        co_await Tweens::Scale(Owner(), 1, 0.25f).SetEase(Ease::OutBack);
        journal->push_back("popped");
        co_await Seconds(0.5f);
        co_await Tweens::Scale(Owner(), 0, 0.25f).SetEase(Ease::InBack);
        journal->push_back("shrunk");
    }
};

class TweenTest : public EngineTest {
protected:
    SceneObject& object = Scenes::NewObject("Tweened");
    Value value;

    // The null target ties the tween to no scene object, so destroying an object does not end it.
    Tween FloatTo(float to, float seconds) { return Tweens::Float(nullptr, value.Get(), value.Set(), to, seconds); }

    // Takes the tween by value so that the coroutine keeps its own handle while it waits; the log
    // is borrowed and must outlive the task.
    static Task<> AwaitTween(Tween tween, std::vector<std::string>* log) {
        co_await tween;
        log->push_back("awaited");
    }
};

TEST(Ease, EveryEaseRunsFromZeroToExactlyOne) {
    for (int i = 0; i <= int(Ease::Flash); i++) {
        auto ease = Ease(i);
        EXPECT_EQ(Eased(ease, 0), 0) << i;
        EXPECT_EQ(Eased(ease, 1), 1) << i;
        // Progress outside 0 to 1 is held at the nearer end.
        EXPECT_EQ(Eased(ease, -2), 0) << i;
        EXPECT_EQ(Eased(ease, 3), 1) << i;
    }
}

TEST(Ease, ShapesMatchTheirNames) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Worked by hand: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InExpo at 0.5 is 2 to the
    // power of -5, or 1/32. The Flash points fit straight strokes of 0.2: up to 1 at 0.2, back to
    // 0 at 0.4, half way up again at 0.5.
    for (auto [ease, t, expected] : {
             Case{Ease::Linear, 0.3f, 0.3f},
             Case{Ease::InQuad, 0.5f, 0.25f},
             Case{Ease::OutQuad, 0.5f, 0.75f},
             Case{Ease::InOutQuad, 0.25f, 0.125f},
             Case{Ease::InCubic, 0.5f, 0.125f},
             Case{Ease::OutCubic, 0.5f, 0.875f},
             Case{Ease::InQuint, 0.5f, 0.03125f},
             Case{Ease::OutQuint, 0.5f, 0.96875f},
             Case{Ease::InOutQuint, 0.5f, 0.5f},
             Case{Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
             Case{Ease::OutSine, 0.5f, std::sqrt(0.5f)},
             Case{Ease::InOutSine, 0.5f, 0.5f},
             Case{Ease::InExpo, 0.5f, 1 / 32.f},
             Case{Ease::OutExpo, 0.5f, 1 - 1 / 32.f},
             Case{Ease::Flash, 0.2f, 1},
             Case{Ease::Flash, 0.4f, 0},
             Case{Ease::Flash, 0.5f, 0.5f},
         })
        EXPECT_NEAR(Eased(ease, t), expected, 1e-5f) << int(ease) << " at " << t;
    // Back eases swing past their ends.
    EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
    EXPECT_LT(Eased(Ease::InOutBack, 0.15f), 0);
    EXPECT_GT(Eased(Ease::InOutBack, 0.85f), 1);
}

TEST_F(TweenTest, LandsExactlyOnItsEndValueWithEveryEase) {
    for (int i = 0; i <= int(Ease::Flash); i++) {
        // From 0.7 to 0.1 a plain blend lands a rounding away from the end.
        value.value = 0.7f;
        Tween tween = FloatTo(0.1f, 0.3f).SetEase(Ease(i));
        Step(18);
        EXPECT_FALSE(tween.IsActive()) << "0.3 s are 18 frames; ease " << i;
        EXPECT_EQ(value.value, 0.1f) << "ease " << i;
    }
    object.SetPosition(Vec3(-7.3f));
    Vec3 odd{0.1f, 0.3f, 0.7f};
    Tween move = Tweens::Move(object, odd, 0.5f);
    Step(30);
    EXPECT_EQ(object.Position(), odd);
}

TEST_F(TweenTest, EasesOutQuadByDefaultAndFollowsTheFrames) {
    Tween tween = FloatTo(1, 1);
    Step(30);
    // Half way through, OutQuad gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(value.value, 0.75f, 1e-3f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4f);
    Step(30);
    EXPECT_EQ(value.value, 1);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DesignersCurveShapesTheProgress) {
    // The curve runs straight between its points: 0.1 at half time gives 1 of 10, and at 0.75 it
    // is midway between 0.1 and 1, so 0.55 gives 5.5.
    Tween tween = FloatTo(10, 1).SetEase(Curve{{0, 0}, {0.5f, 0.1f}, {1, 1}});
    Step(30);
    EXPECT_NEAR(value.value, 1, 1e-3f);
    Step(15);
    EXPECT_NEAR(value.value, 5.5f, 1e-3f);
    Step(15);
    EXPECT_EQ(value.value, 10);
}

TEST_F(TweenTest, MovesScalesAndRotatesSceneObjects) {
    SceneObject& child = object.AddChild("Child", {1, 0, 0});
    object.SetPosition({10, 0, 0});
    Tweens::MoveLocalY(object, 2, 0.5f).SetEase(Ease::Linear);
    Tweens::Scale(object, 3, 0.5f);
    // Move aims at a world position while the parent rises from y 0 to 2, so the child's local
    // target changes from frame to frame.
    Tweens::Move(child, {0, 5, 0}, 0.5f).SetEase(Ease::Linear);
    Tweens::RotateLocal(child, {0, 90, 0}, 0.5f);
    Step(15);
    EXPECT_THAT(object.Position(), Near(Vec3(10, 1, 0), 1e-3f)) << "only the height moves";
    Step(15);
    EXPECT_THAT(child.Position(), Near(Vec3(0, 5, 0), 1e-5f)) << "in world space, though the parent moved meanwhile";
    EXPECT_EQ(object.Position(), Vec3(10, 2, 0));
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    EXPECT_THAT(child.LocalRotation() * Axis::Forward, Near(Axis::Right, 1e-5f));
}

TEST_F(TweenTest, RotationsTurnPast360WhenAskedTo) {
    // Adds up the signed turn of each frame, as an angle read once cannot tell two turns from
    // none. The sum holds only while a single frame turns less than 180 degrees: the fastest case,
    // 900 degrees in 60 frames, peaks at about 30.
    auto turnsOf = [&](const Tween& tween, int frames) {
        float turned = 0, previous = object.LocalEulerAngles().y;
        for (int i = 0; i < frames; i++) {
            Step();
            float now = object.LocalEulerAngles().y;
            turned += SignedDegrees(now - previous);
            previous = now;
        }
        EXPECT_FALSE(tween.IsActive());
        return turned / 360;
    };
    EXPECT_NEAR(turnsOf(Tweens::RotateLocal(object, {0, 720, 0}, 1, RotateMode::Beyond360), 60), 2, 1e-3f);
    EXPECT_NEAR(turnsOf(Tweens::RotateLocal(object, {0, 720, 0}, 1), 60), 0, 1e-3f) << "the shortest way is none";
    // A relative turn takes the angle as an amount: -360 is a whole turn backwards and not a
    // heading equal to the present one.
    EXPECT_NEAR(turnsOf(Tweens::RotateLocal(object, {0, -360, 0}, 1).SetRelative(), 60), -1, 1e-3f);
    // A banner spinning two and a half turns ends facing backwards.
    object.SetLocalRotation(NoRotation);
    EXPECT_NEAR(turnsOf(Tweens::RotateLocal(object, {0, 900, 0}, 1, RotateMode::Beyond360), 60), 2.5f, 1e-3f);
    EXPECT_THAT(object.Forward(), Near(-Axis::Forward, 1e-5f));
}

TEST_F(TweenTest, DelaysLoopsAndYoyos) {
    struct Case {
        int loops;
        LoopType type;
        float seconds;
        float expected;
    };
    // The delay of 0.4 s comes once, before the first run. At 1.9 s, 1.5 s have been played, which
    // is half way through the second run, forwards or back. A Yoyo of two runs ends at 0 and one
    // of three at 1.
    for (auto [loops, type, seconds, expected] : {
             Case{1, LoopType::Restart, 0.4f, 0},
             Case{1, LoopType::Restart, 0.9f, 0.5f},
             Case{3, LoopType::Restart, 1.9f, 0.5f},
             Case{3, LoopType::Restart, 5, 1},
             Case{2, LoopType::Yoyo, 1.9f, 0.5f},
             Case{2, LoopType::Yoyo, 5, 0},
             Case{3, LoopType::Yoyo, 5, 1},
             Case{-1, LoopType::Yoyo, 10.9f, 0.5f},
             Case{-1, LoopType::Yoyo, 11.9f, 0.5f},
         }) {
        Value counted;
        Tween tween = Tweens::Float(nullptr, counted.Get(), counted.Set(), 1, 1)
                          .SetEase(Ease::Linear)
                          .SetDelay(0.4f)
                          .SetLoops(loops, type);
        StepSeconds(seconds);
        EXPECT_NEAR(counted.value, expected, 1e-3f) << loops << " runs at " << seconds << " s";
        // Duration spans all the runs, so an endless tween is still active at the times tested.
        EXPECT_EQ(tween.IsActive(), seconds < tween.Duration()) << loops << " runs at " << seconds << " s";
        // The Value named counted dies at the end of this pass; an endless tween would go on
        // writing to it.
        tween.Kill();
    }
}

TEST_F(TweenTest, CallbacksComeInOrderAfterTheDelay) {
    std::vector<std::string> calls;
    int steps = 0;
    FloatTo(1, 0.5f)
        .SetDelay(0.25f)
        .OnStart([&] { calls.push_back("start at " + std::to_string(int(std::lround(value.value * 10)))); })
        .OnStep([&] { steps++; })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    value.value = 0.3f;  // the start value is taken when the delay is over
    StepSeconds(0.2f);
    EXPECT_THAT(calls, testing::IsEmpty());
    // 0.2 s are 12 frames and these 3 make 15, the 0.25 s of the delay.
    Step(3);
    EXPECT_THAT(calls, testing::ElementsAre("start at 3"));
    StepSeconds(1);
    EXPECT_THAT(calls, testing::ElementsAre("start at 3", "complete", "kill"));
    // Frames 15 to 45, both counted, are 31.
    EXPECT_EQ(steps, 31) << "from the frame that ends the delay to the one that ends the tween";

    calls.clear();
    Tween endless = FloatTo(0, 1).SetLoops(-1).OnComplete([&] { calls.push_back("complete"); });
    StepSeconds(5);
    EXPECT_TRUE(endless.IsActive());
    // The argument true moves the tween to its end before killing it: the target 0 is written
    // although OnComplete is not called.
    endless.Kill(true);
    EXPECT_THAT(calls, testing::IsEmpty()) << "a tween without end never completes";
    EXPECT_EQ(value.value, 0) << "but is put at the end of its run";
}

TEST_F(TweenTest, SequencesPlayPartsInTurnAndSideBySide) {
    std::vector<std::string> calls;
    Sequence sequence = Tweens::NewSequence();
    // Times on the sequence: move from 0 to 0.5, scale beside it from 0 to 0.25, gap until 0.75,
    // then the callback, then the float's delay until 1 and its run until 1.5. InsertCallback
    // names a time on the sequence, so being added last does not matter.
    sequence.Append(Tweens::MoveLocal(object, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(object, 2, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { calls.push_back("after the gap"); })
        .Append(FloatTo(1, 0.5f).SetDelay(0.25f).OnStart([&] { calls.push_back("float starts"); }))
        .InsertCallback(0.1f, [&] { calls.push_back("early"); });
    sequence.OnComplete([&] { calls.push_back("sequence complete"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    value.value = 0.5f;

    StepSeconds(0.25f);
    EXPECT_THAT(object.LocalPosition(), Near(Vec3(0.5f, 0, 0), 1e-3f));
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    EXPECT_THAT(calls, testing::ElementsAre("early"));
    StepSeconds(0.5f);
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 0, 0));
    EXPECT_THAT(calls, testing::ElementsAre("early", "after the gap"));
    EXPECT_EQ(value.value, 0.5f);
    StepSeconds(0.5f);
    EXPECT_THAT(calls, testing::ElementsAre("early", "after the gap", "float starts"));
    StepSeconds(0.25f);
    EXPECT_EQ(value.value, 1);
    EXPECT_THAT(calls, testing::ElementsAre("early", "after the gap", "float starts", "sequence complete"));
    EXPECT_EQ(Engine::Module<TweenRunner>().RunningCount(), 0) << "parts do not run by themselves";
}

TEST_F(TweenTest, SequenceLoopsBackAndForthForEver) {
    // The blinking hint: up to 1 in 0.5 s, down to 0.25 in 0.5 s, back and forth.
    Sequence blink = Tweens::NewSequence();
    blink.Append(FloatTo(1, 0.5f).SetEase(Ease::Linear)).Append(FloatTo(0.25f, 0.5f).SetEase(Ease::Linear));
    blink.SetLoops(-1, LoopType::Yoyo).SetId("Blink");
    std::vector<float> seen;
    // One run lasts 1 s or four samples, so twelve samples are a run forwards, one back and one
    // forwards. The second part starts from the 1 that the first one left, and the way back ends
    // at 0, the value before the blink.
    for (int i = 0; i < 12; i++) {
        StepSeconds(0.25f);
        seen.push_back(value.value);
    }
    EXPECT_THAT(
        seen, testing::Pointwise(testing::FloatNear(1e-3f), std::vector<float>{0.5f, 1, 0.625f, 0.25f, 0.625f, 1, 0.5f,
                                                                               0, 0.5f, 1, 0.625f, 0.25f}));
    EXPECT_EQ(Tweens::Kill("Blink"), 1);
    EXPECT_FALSE(blink.IsActive());

    // Restarting runs each part from the values it first took, and calls its callbacks again.
    int calls = 0;
    value.value = 0;
    Sequence again = Tweens::NewSequence();
    again.AppendCallback([&] { calls++; }).Append(FloatTo(1, 0.5f).SetRelative());
    again.SetLoops(3);
    StepSeconds(2);
    EXPECT_EQ(calls, 3);
    // Every run goes from 0 to 1 again; adding on each time would have ended at 3.
    EXPECT_EQ(value.value, 1);
}

TEST_F(TweenTest, KilledPausedAndRewoundByIdOrTarget) {
    SceneObject& other = Scenes::NewObject("Other");
    Tween byName = FloatTo(1, 10).SetId("Named");
    Tween byNumber = Tweens::MoveLocal(other, {1, 0, 0}, 1).SetId(7);
    Tween onObject = Tweens::Scale(object, 2, 10);
    Tweens::MoveLocal(object, {0, 1, 0}, 10);
    Step(30);

    // The count is of the tweens reached: the scale and the move on this object, whereas those on
    // the other object and on value are left running.
    EXPECT_EQ(Tweens::Pause(object), 2);
    EXPECT_FALSE(onObject.IsPlaying());
    Vec3 scale = object.LocalScale();
    Step(10);
    EXPECT_EQ(object.LocalScale(), scale);
    EXPECT_EQ(Tweens::Play(object), 2);
    Step();
    EXPECT_NE(object.LocalScale(), scale);

    EXPECT_EQ(Tweens::Rewind(7), 1);
    EXPECT_EQ(other.LocalPosition(), Vec3(0)) << "back at the start";
    Step(10);
    EXPECT_EQ(other.LocalPosition(), Vec3(0)) << "and paused";
    EXPECT_EQ(Tweens::Restart(7), 1);
    Step(60);
    EXPECT_EQ(other.LocalPosition(), Vec3(1, 0, 0));

    EXPECT_TRUE(Tweens::IsTweening("Named"));
    EXPECT_EQ(Tweens::Kill("Named", true), 1);
    EXPECT_EQ(value.value, 1) << "killed at its end";
    EXPECT_FALSE(Tweens::IsTweening("Named"));
    EXPECT_EQ(Tweens::Kill("Named"), 0);
    EXPECT_EQ(Tweens::Kill(object), 2);
    Step();
    EXPECT_EQ(Tweens::KillAll(), 0);
    EXPECT_FALSE(Tweens::IsTweening(object));
    EXPECT_FALSE(Tweens::IsTweening(7));
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    Ref<SceneObject> doomed = Scenes::NewObject("Doomed");
    int steps = 0, ends = 0;
    std::vector<std::string> log;
    Tween tween =
        Tweens::Scale(*doomed, 2, 1).OnStep([&] { steps++; }).OnComplete([&] { ends++; }).OnKill([&] { ends++; });
    Value fading;
    Tweens::Fade(*doomed, fading.Get(), fading.Set(), 1, 1).OnStep([&] { steps++; }).OnKill([&] { ends++; });
    Task<> waiting = AwaitTween(tween, &log);
    Step(10);
    doomed->Destroy();
    Step();  // the object lives to the end of this frame
    ASSERT_FALSE(doomed);
    int before = steps;
    Step(60);
    EXPECT_EQ(steps, before) << "no step after the target is gone";
    // Both kinds of ending callback stay silent, yet the awaiting task is still released and does
    // not hang.
    EXPECT_EQ(ends, 0) << "nor an end";
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(waiting.IsCompleted()) << "whoever waited goes on";
    EXPECT_EQ(Engine::Module<TweenRunner>().RunningCount(), 0);
}

TEST_F(TweenTest, AwaitingEndsWhenTheTweenCompletesOrIsKilled) {
    std::vector<std::string> log;
    Tween finishing = FloatTo(1, 0.5f).OnComplete([&] { log.push_back("completed"); });
    Task<> first = AwaitTween(finishing, &log);
    Tween killed = Tweens::Scale(object, 2, 5);
    Task<> second = AwaitTween(killed, &log);
    StepSeconds(0.5f);
    EXPECT_TRUE(first.IsCompleted());
    // The callback runs before the waiting task goes on.
    EXPECT_THAT(log, testing::ElementsAre("completed", "awaited"));
    EXPECT_FALSE(second.IsCompleted());
    killed.Kill();
    Step();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(AwaitTween(killed, &log).IsCompleted()) << "an ended tween is no wait";
    EXPECT_TRUE(AwaitTween(Tween(), &log).IsCompleted());
}

TEST_F(TweenTest, RoutinesAwaitTweensAndStopWithTheirObject) {
    std::vector<std::string> journal;
    object.SetLocalScale(0);
    Banner& banner = object.Add<Banner>();
    banner.journal = &journal;
    banner.Show();
    StepSeconds(0.25f);
    EXPECT_THAT(journal, testing::ElementsAre("popped"));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    StepSeconds(0.75f);
    EXPECT_THAT(journal, testing::ElementsAre("popped", "shrunk"));
    EXPECT_EQ(object.LocalScale(), Vec3(0));

    // Destroyed while it waits for the pop: neither the routine nor the tween goes on.
    journal.clear();
    banner.Show();
    Step(5);
    object.Destroy();
    Step(30);
    EXPECT_THAT(journal, testing::IsEmpty());
    EXPECT_EQ(Engine::Module<TweenRunner>().RunningCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    Value real;
    Tween scaled = FloatTo(1, 0.5f);
    Tweens::Float(nullptr, real.Get(), real.Set(), 1, 0.5f).SetUnscaled();
    // Time stands still for scaled tweens from here. The scaled tween's clock must not advance, so
    // it still needs its full 30 frames after the scale returns to 1.
    FrameTime::SetScale(0);
    Step(30);
    EXPECT_EQ(value.value, 0);
    EXPECT_EQ(real.value, 1);
    FrameTime::SetScale(1);
    Step(30);
    EXPECT_EQ(value.value, 1);
}

TEST_F(TweenTest, PunchSwingsAndSettlesWhereItBegan) {
    object.SetLocalScale(1.5f);
    object.SetLocalPosition({0.3f, 0.1f, -2.7f});
    Tween punch = Tweens::PunchScale(object, Vec3(0.5f), 1, 4);
    Tweens::PunchPosition(object, {0, 1, 0}, 1, 6, 0.5f);
    // These start values lie outside the expected range, so that the first frame replaces both.
    float highest = 0, lowest = 10;
    for (int i = 0; i < 60; i++) {
        Step();
        highest = std::max(highest, object.LocalScale().x);
        lowest = std::min(lowest, object.LocalScale().x);
    }
    EXPECT_GT(highest, 1.8f);
    EXPECT_LT(lowest, 1.4f) << "it swings to the other side too";
    EXPECT_FALSE(punch.IsActive());
    EXPECT_EQ(object.LocalScale(), Vec3(1.5f));
    EXPECT_EQ(object.LocalPosition(), Vec3(0.3f, 0.1f, -2.7f));

    object.SetLocalEulerAngles({0, 350, 0});
    Tweens::PunchRotation(object, {0, 0, 20}, 0.5f);
    Step(30);
    // Compares directions, because 350 and -10 degrees are the same heading and either may be read
    // back.
    EXPECT_THAT(object.Forward(), Near(Euler(0, 350, 0) * Axis::Forward, 1e-5f));
}

TEST_F(TweenTest, KeptTweenRestartsFromItsStartDelayIncluded) {
    // A toast: built once, played again for every message.
    Sequence toast = Tweens::NewSequence();
    toast.Append(FloatTo(1, 0.3f).SetDelay(0.2f));
    // Without this the finished sequence would be ended and could not be played again.
    toast.SetAutoKill(false);
    Step(30);
    EXPECT_TRUE(toast.IsComplete());
    EXPECT_TRUE(toast.IsActive());
    EXPECT_EQ(value.value, 1);
    toast.Rewind();
    EXPECT_EQ(value.value, 0);
    // Rewind leaves the sequence paused, so it has to be set going again.
    toast.Play();
    // 0.15 s lies inside the delay of 0.2 s; 0.35 s more complete the 0.5 s.
    StepSeconds(0.15f);
    EXPECT_EQ(value.value, 0) << "the delay is played again";
    StepSeconds(0.35f);
    EXPECT_EQ(value.value, 1);
    EXPECT_TRUE(toast.IsComplete());
}

TEST_F(TweenTest, NestedSequencesPlayAsPartsAndCyclesAreRefused) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(Tweens::MoveLocal(object, {1, 0, 0}, 0.5f)).Append(Tweens::Scale(object, 2, 0.5f));
    Sequence outer = Tweens::NewSequence();
    outer.Append(inner).Append(FloatTo(1, 0.5f));
    // Both calls are refused and leave the sequences as they were: inner already belongs to outer,
    // and outer cannot hold itself. The duration stays 1 + 0.5 = 1.5 s.
    inner.Append(outer);
    outer.Append(outer);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("one sequence only")));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    StepSeconds(0.5f);
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(value.value, 0);
    StepSeconds(1);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    EXPECT_EQ(value.value, 1);
    EXPECT_FALSE(inner.IsActive()) << "a part ends with its sequence";
}

TEST_F(TweenTest, AFailingSetterEndsOnlyItsOwnTween) {
    Tweens::Float(
        nullptr, [] { return 0.f; }, [](float) { throw InvalidOperationException("no such bar"); }, 1, 1);
    Tween healthy = FloatTo(1, 0.5f);
    Step(30);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no such bar")));
    EXPECT_EQ(value.value, 1);
    // The failing tween was to last 1 s, so an empty runner after 0.5 s shows that the exception
    // ended it.
    EXPECT_EQ(Engine::Module<TweenRunner>().RunningCount(), 0);
}

TEST_F(TweenTest, TweensMadeByCallbacksBeginOnTheNextStep) {
    Value chained;
    FloatTo(1, 0.1f).OnComplete(
        [&] { Tweens::Float(nullptr, chained.Get(), chained.Set(), 1, 0.1f).SetEase(Ease::Linear); });
    // 0.1 s are 6 frames. The chained tween is made in the sixth and takes its first step in the
    // seventh, so 3 more frames bring it half way.
    StepSeconds(0.1f);
    EXPECT_EQ(chained.value, 0);
    Step(3);
    EXPECT_NEAR(chained.value, 0.5f, 1e-3f);
    Tweens::DelayedCall(
        0.5f, [&] { chained.value = -1; }, object);
    // The chained tween ends within the first 3 of these 30 frames, so it cannot overwrite the -1
    // set by the delayed call.
    StepSeconds(0.5f);
    EXPECT_EQ(chained.value, -1);
}

}  // namespace
