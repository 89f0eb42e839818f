/*
 * Drives the tutorial manager from start-up to completion, then checks how it raises, dims and
 * highlights elements of a screen. A tutorial is requested by its condition or by a direct call,
 * waits in the queue while another plays, and is recorded as completed before its completion is
 * announced; after that the next one starts. The journal shows this order and the saved JSON shows
 * what was recorded. The isolation tests build their screen first and then start the manager, with
 * no tutorials in the list.
 */
#include "features/tutorial/tutorial_manager.h"

#include "common/events/observable_extensions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "features/tutorial/highlight_processor.h"
#include "features/tutorial/tutorial_conditions.h"
#include "features/tutorial/tutorial_fade.h"
#include "features/tutorial/tutorial_pointer.h"
#include "flow/ui/fade_group.h"
#include "tutorial_fixture.h"

using namespace TutorialTests;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TutorialManagerTest : public TutorialFixture {};

}  // namespace

TEST_F(TutorialManagerTest, TutorialsMetAtStartUpPlayOneAfterAnotherInListOrder) {
    Add("First", {Note("first one"), Wait(1), Note("first two")});
    Add("Second", {Note("second")});
    TutorialManager& manager = Start();

    // When Start returns, First has already run up to its one-second wait, so only the note before
    // the wait is in the journal.
    EXPECT_THAT(journal, ElementsAre("start First", "TutorialStart playing First", "first one"));
    EXPECT_TRUE(manager.IsPlaying());
    // The tutorial that plays is no longer in the queue, so two requested tutorials leave one
    // entry.
    ASSERT_EQ(manager.Queue().size(), 1u);
    EXPECT_EQ(manager.Queue().front()->AssetName, "Second");

    // Long enough for the one-second wait with some margin. Second has no wait of its own, so it
    // starts and finishes within the same stretch.
    StepSeconds(1.2f);
    EXPECT_THAT(journal,
                ElementsAre("start First", "TutorialStart playing First", "first one", "first two", "finish First",
                            "TutorialComplete playing no", "start Second", "TutorialStart playing Second", "second",
                            "finish Second", "TutorialComplete playing no"));
    EXPECT_FALSE(manager.IsPlaying());
    EXPECT_EQ(manager.PlayingTutorialConfig(), nullptr);
    // The ids come from the numbering in Add: First ends in 10 and Second in 11.
    EXPECT_EQ(
        progress.Saved(std::string(TutorialManager::SaveKey)),
        R"({"CompletedTutorials":["7c1d0a00-0000-4000-8000-000000000010","7c1d0a00-0000-4000-8000-000000000011"]})");
}

TEST_F(TutorialManagerTest, ATutorialWithoutInstructionsPlaysWithinTheRequestAndIsDoneWhenCompleteIsHeard) {
    // The switch stays off for the whole test. It keeps the tutorial from playing at start-up, and
    // the run below shows that a direct request does not ask the condition.
    TutorialConfig& empty = Add("Empty", {}, Switch(false));
    TutorialManager& manager = Start();
    bool doneWhenHeard = false;
    Velmora::DisposableActions::AddListener(manager.TutorialComplete(),
                                            [&] { doneWhenHeard = manager.IsTutorialCompleted(empty); });
    EXPECT_THAT(journal, IsEmpty());

    // No frame is stepped between this call and the check, so the whole run has to happen inside
    // the call.
    manager.ExecuteTutorial(empty);
    EXPECT_THAT(journal, ElementsAre("start Empty", "TutorialStart playing Empty", "finish Empty",
                                     "TutorialComplete playing no"));
    EXPECT_TRUE(doneWhenHeard);
}

TEST_F(TutorialManagerTest, RequestsForAPlayingWaitingOrDoneTutorialChangeNothing) {
    TutorialConfig& first = Add("First", {Wait(1)});
    TutorialConfig& second = Add("Second", {}, Switch(false));
    TutorialManager& manager = Start();
    // In the first round First is playing and Second enters the queue; in the second round Second
    // is already waiting there. One entry must remain, not two.
    for (int i = 0; i < 2; i++) {
        manager.ExecuteTutorial(first);
        manager.ExecuteTutorial(second);
    }
    EXPECT_EQ(manager.Queue().size(), 1u);
    StepSeconds(1.2f);
    // Both tutorials are done by now. With the journal emptied, a repeated run of either would
    // show up below.
    journal.clear();
    manager.ExecuteTutorial(first);
    manager.ExecuteTutorial(second);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TutorialManagerTest, AConditionMetLaterStartsTheTutorialAndADoneOneNeverStartsAgain) {
    auto later = Switch(false);
    auto done = Switch(true);
    Add("Later", {Note("later")}, later);
    Add("Done", {Note("done")}, done);
    // The id ending in 11 belongs to Done, the second tutorial added. The save is seeded before
    // Start so that the manager finds this entry when it initializes, although the condition of
    // Done holds from the beginning.
    progress.Seed(std::string(TutorialManager::SaveKey),
                  R"({"CompletedTutorials":["7c1d0a00-0000-4000-8000-000000000011"]})");
    Start();
    EXPECT_THAT(journal, IsEmpty());

    later->InvokeStateChanged();
    EXPECT_THAT(journal, IsEmpty()) << "a report that the condition is not met does nothing";
    // Setting the flag announces nothing by itself; the manager learns of it through the call that
    // follows.
    later->IsMet = true;
    later->InvokeStateChanged();
    done->InvokeStateChanged();
    EXPECT_THAT(journal, ElementsAre("start Later", "TutorialStart playing Later", "later", "finish Later",
                                     "TutorialComplete playing no"));
}

TEST_F(TutorialManagerTest, ATutorialThatWaitsForAnotherStartsWhenThatOneIsDone) {
    TutorialConfig& first = Add("First", {Wait(0.5f)});
    auto afterFirst = std::make_shared<Velmora::Conditions::Default::IsTutorialCompletedConditionData>();
    // The condition points at the config of the other tutorial, so that one has to be added first.
    afterFirst->TutorialConfig = &first;
    Add("Then", {Note("then")}, afterFirst);
    TutorialManager& manager = Start();
    EXPECT_TRUE(manager.Queue().empty()) << "not asked while its condition does not hold";
    // Nobody asks for the second tutorial: the completion of First makes its condition hold. The
    // journal also shows that First's completion is announced before Then starts.
    StepSeconds(0.7f);
    EXPECT_THAT(journal, ElementsAre("start First", "TutorialStart playing First", "finish First",
                                     "TutorialComplete playing no", "start Then", "TutorialStart playing Then", "then",
                                     "finish Then", "TutorialComplete playing no"));
}

TEST_F(TutorialManagerTest, ACancelStopsTheStepsRecordsNothingAndLetsTheGameGoOn) {
    TutorialConfig& first = Add("First", {Wait(1), Note("never")});
    Add("Second", {Note("second")});
    TutorialManager& manager = Start();
    // Cancelling empties the queue as well, so Second does not move up although its condition
    // holds.
    manager.CancelTutorial();
    // Outlasts the one-second wait, so a step that was still running would have written "never" by
    // now.
    StepSeconds(1.5f);
    EXPECT_THAT(journal, ElementsAre("start First", "TutorialStart playing First"));
    EXPECT_FALSE(manager.IsPlaying());
    EXPECT_TRUE(manager.Queue().empty());
    EXPECT_FALSE(manager.IsTutorialCompleted(first));
    // The save is there but lists nothing, which is why First can be requested again below.
    EXPECT_EQ(progress.Saved(std::string(TutorialManager::SaveKey)), R"({"CompletedTutorials":[]})");

    manager.ExecuteTutorial(first);
    EXPECT_TRUE(manager.IsPlaying()) << "asked again, it plays from its start";
}

namespace {

/// A screen with the dimming layer and the pointer, and two buttons, one on a canvas of its own.
class IsolationTest : public TutorialFixture {
protected:
    IsolationTest() {
        SceneObject& screen = Scenes::NewObject("Screen");
        screen.Add<RectTransform>().Stretch();
        screen.Add<Canvas>();
        fade = &Layer(screen, "Fade");
        fade->Add<TutorialFade>();
        pointer = &Layer(screen, "Pointer").Add<TutorialPointer>();
        plain = &Button(screen, "Plain");
        ownCanvas = &Button(screen, "OwnCanvas");
        auto& canvas = ownCanvas->Owner().Add<Canvas>();
        // A value of its own, so the test can tell a restored order from a default one.
        canvas.sortOrder = 5;
    }

    // Starts fully transparent, so a later alpha of 1 can only come from fading in. The fade takes
    // 0.1 s, and the tests step 0.2 s to be past its end.
    static SceneObject& Layer(SceneObject& parent, const char* name) {
        SceneObject& layer = parent.AddChild(name);
        layer.Add<RectTransform>().Stretch();
        layer.Add<CanvasGroup>().alpha = 0;
        layer.Add<Game::UI::Components::FadeGroup>().duration = 0.1f;
        return layer;
    }
    // Adds no button component, only a 200 by 100 rectangle in the middle of the screen; isolation
    // works on the rectangle.
    static RectTransform& Button(SceneObject& parent, const char* name) {
        SceneObject& button = parent.AddChild(name);
        return button.Add<RectTransform>().Anchor({0.5f, 0.5f}, {200, 100});
    }

    float FadeAlpha() const { return fade->Get<CanvasGroup>()->alpha; }
    float PointerAlpha() const { return pointer->Owner().Get<CanvasGroup>()->alpha; }

    SceneObject* fade = nullptr;
    TutorialPointer* pointer = nullptr;
    RectTransform* plain = nullptr;
    RectTransform* ownCanvas = nullptr;
};

}  // namespace

TEST_F(IsolationTest, RaisedElementsGoBackAsTheyWereAndTheDimmingAndPointerGo) {
    TutorialManager& manager = Start();
    // The second call adds to the first and does not replace it: both elements stay raised, while
    // the pointer moves on to the last one.
    manager.IsolateElement(*plain, TutorialPointerSide::Bottom, false);
    manager.IsolateElement(*ownCanvas, TutorialPointerSide::Top, false);
    StepSeconds(0.2f);
    for (RectTransform* element : {plain, ownCanvas}) {
        Ref<Canvas> canvas = element->Owner().Get<Canvas>();
        ASSERT_TRUE(canvas) << element->Owner().Name();
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortOrder, TutorialManager::IsolatedSortOrder);
    }
    EXPECT_FLOAT_EQ(FadeAlpha(), 1);
    EXPECT_FLOAT_EQ(PointerAlpha(), 1);
    EXPECT_EQ(pointer->Target().Get(), ownCanvas);

    manager.RemoveIsolation();
    StepSeconds(0.2f);
    // This element had no canvas before; the one it was raised with has to be removed again.
    EXPECT_FALSE(plain->Owner().Get<Canvas>());
    Ref<Canvas> kept = ownCanvas->Owner().Get<Canvas>();
    ASSERT_TRUE(kept) << "an element's own canvas is not taken from it";
    EXPECT_FALSE(kept->overrideSorting);
    EXPECT_EQ(kept->sortOrder, 5);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0);
    EXPECT_FLOAT_EQ(PointerAlpha(), 0);
    // The layer stays in the scene at alpha 0, so it also has to stop catching clicks meant for
    // what lies below it.
    EXPECT_FALSE(fade->Get<CanvasGroup>()->blocksRaycasts);
}

namespace {

/// Data whose processor class is no highlight processor.
class Misnamed final : public HighlightData {
public:
    const Type& ProcessorType() const override { return TypeOf<TutorialFade>(); }
};

}  // namespace

TEST_F(IsolationTest, AScaleHighlightSwellsTheElementAndBringsItBack) {
    TutorialManager& manager = Start();
    ScaleHighlightData swell;
    swell.Scale = 1.5f;
    swell.Duration = 0.25f;
    SceneObject& element = plain->Owner();
    // Starting at 0.8 and not at 1 shows two things: the element returns to its own scale, and
    // Scale is the size to reach and not a factor, since 0.8 times 1.5 would peak at 1.2.
    element.SetLocalScale(0.8f);
    manager.HighlightElement(element, swell);
    StepSeconds(0.25f);
    EXPECT_NEAR(element.LocalScale().x, 1.5f, 1e-3f);
    // Duration covers the way up alone. The way back takes as long again, and 0.3 s leaves a
    // little margin.
    StepSeconds(0.3f);
    EXPECT_NEAR(element.LocalScale().x, 0.8f, 1e-3f);

    // Data that names an unsuitable processor must leave the element at its scale.
    manager.HighlightElement(element, Misnamed());
    StepSeconds(0.3f);
    EXPECT_NEAR(element.LocalScale().x, 0.8f, 1e-3f);
}
