/*
 * Plays tutorials one after another and dresses the scene for their steps. `Initialize` resolves
 * the services, loads the record, then either asks for each unfinished tutorial at once or
 * subscribes to its condition; both ways lead to `ExecuteTutorial`, which drops, queues or starts
 * the request. From there the `PlayTutorial` coroutine owns the playing state, records the end and
 * hands over to the front of the queue. `Initialize` has to run before a tutorial is asked for,
 * since the service pointers are null until then. Isolation keeps its own list, which
 * `IsolateElement` fills and `RemoveIsolation` empties.
 */
#include "features/tutorial/tutorial_manager.h"

#include <algorithm>

#include "common/conditions/condition_manager.h"
#include "common/yield/yield_instruction_launcher.h"
#include "engine/core/exceptions.h"
#include "engine/inject/container.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/tutorial/highlight_processor.h"
#include "features/tutorial/tutorial_config.h"
#include "features/tutorial/tutorial_fade.h"
#include "features/tutorial/tutorial_pointer.h"
#include "monetization/analytics/tutorial_analytics.h"
#include "persistence/save/progress_interfaces.h"
#include "services/configs/config_provider.h"

namespace {

// Looks among inactive objects too, so a hidden component is still found, and throws instead of
// returning null; `what` serves only the message.
template <class T>
T& SceneComponent(const char* what) {
    Ref<T> found = Scenes::FindComponent<T>(Inactive::Include);
    if (!found) throw NullReferenceException(std::string("The scene has no ") + what + ".");
    return *found;
}

}  // namespace

TutorialManager::~TutorialManager() {
    // The condition listeners capture `this`, so they must be gone before the object is.
    _activationSubscriptions.Dispose();
}

void TutorialManager::Inject(Injector& inject) {
    inject(_instantiator);
}

Task<> TutorialManager::Initialize() {
    // The back key asks the runner from the first frame, before the services it plays with can be made: the saves
    // of the player's account are bound by the start-up list.
    _configProvider = &_instantiator->Resolve<Velmora::Configs::IConfigProvider>();
    _progressManager = &_instantiator->Resolve<Velmora::SaveProgress::IProgressManager>();
    _launcher = &_instantiator->Resolve<Velmora::YieldInstructions::IYieldInstructionLauncher>();
    _conditionManager = &_instantiator->Resolve<Velmora::Conditions::IConditionManager>();
    _tutorialAnalytics = &_instantiator->Resolve<ITutorialAnalytics>();
    _highlightConfig = _configProvider->TryGet<HighlightConfig>();
    _data = _progressManager->GetOrCreateValue<PersistentData>(std::string(SaveKey));
    const TutorialList& list = _configProvider->Get<TutorialList>();
    for (TutorialConfig* config : list.TutorialConfigs) {
        if (!config || IsTutorialCompleted(*config)) continue;
        Velmora::Conditions::IConditionProcessor* condition =
            _conditionManager->BuildConditionProcessor(config->ActivationCondition);
        // A condition that already holds gets no listener. The config pointer is kept in listeners
        // and in the queue, so the configs have to outlive both.
        if (condition->IsMet(nullptr)) {
            ExecuteTutorial(*config);
            continue;
        }
        // A report for a tutorial done, waiting or playing meanwhile is dropped by `ExecuteTutorial`.
        condition->AddListener(
            [this, config](bool met) {
                if (met) ExecuteTutorial(*config);
            },
            _activationSubscriptions);
    }
    return CompletedTask();
}

bool TutorialManager::IsTutorialCompleted(const TutorialConfig& config) const {
    // Until `Initialize` has fetched the record, every tutorial counts as not done.
    if (!_data) return false;
    return std::find(_data->CompletedTutorials.begin(), _data->CompletedTutorials.end(), config.IdText()) !=
           _data->CompletedTutorials.end();
}

// The record is searched by id, the playing and waiting tutorials by address. With A playing,
// requests for B, A and B again leave just one B in the queue.
void TutorialManager::ExecuteTutorial(TutorialConfig& config) {
    if (IsTutorialCompleted(config) || _playingTutorialConfig == &config) return;
    if (std::find(_queue.begin(), _queue.end(), &config) != _queue.end()) return;
    if (_isPlaying) {
        _queue.push_back(&config);
        return;
    }
    StartTutorial(config);
}

// `_isPlaying` is raised inside the coroutine, so playing one at a time rests on `Launch` running
// its body up to the first wait before returning.
void TutorialManager::StartTutorial(TutorialConfig& config) {
    _launcher->Launch(PlayTutorial(&config));
}

Routine TutorialManager::PlayTutorial(TutorialConfig* config) {
    const std::string name = config->AssetName;
    _tutorialAnalytics->ReportTutorialStart(name);
    _isPlaying = true;
    _playingTutorialConfig = config;
    _tutorialStart.Invoke();
    // Each instruction is awaited before the next is launched, so preparation, steps and disposal
    // never overlap; empty ones are skipped.
    if (config->PrepareInstruction) co_await _launcher->Launch(config->PrepareInstruction);
    for (const TutorialStep& step : config->Steps)
        if (step.Instruction) co_await _launcher->Launch(step.Instruction);
    if (config->DisposeInstruction) co_await _launcher->Launch(config->DisposeInstruction);

    _tutorialAnalytics->ReportTutorialFinish(name);
    // Recorded only here, after the last wait, so a coroutine stopped earlier leaves the tutorial
    // to be played again.
    _data->CompletedTutorials.push_back(config->IdText());
    _progressManager->SetDirty(std::string(SaveKey));
    _playingTutorialConfig = nullptr;
    _isPlaying = false;
    _tutorialComplete.Invoke();
    // The flags are cleared before the event because its listeners may ask for a tutorial, which
    // then starts at once. In that case `_isPlaying` is true again here and the queue waits for
    // that tutorial's end.
    if (!_isPlaying && !_queue.empty()) {
        TutorialConfig* next = _queue.front();
        _queue.pop_front();
        StartTutorial(*next);
    }
}

// A coroutine stopped part way does not reach its own clean-up, so the playing state is reset
// here. `TutorialComplete` is not invoked.
void TutorialManager::CancelTutorial() {
    _launcher->Cancel();
    _playingTutorialConfig = nullptr;
    _isPlaying = false;
    _queue.clear();
}

void TutorialManager::IsolateElement(RectTransform& target, TutorialPointerSide side, bool moved) {
    SceneObject& object = target.Owner();
    Isolated isolated{.target = &target};
    Ref<Canvas> canvas = object.Get<Canvas>();
    // An element raised twice keeps what it had before the first time.
    const bool raised = std::any_of(_isolatedElements.begin(), _isolatedElements.end(),
                                    [&](const Isolated& each) { return each.target == isolated.target; });
    if (canvas && !raised) {
        isolated.hadCanvas = true;
        isolated.overrideSorting = canvas->overrideSorting;
        isolated.sortOrder = canvas->sortOrder;
    }
    // `hadCanvas` stays false for a canvas added here, which tells `RemoveIsolation` to remove it
    // again.
    if (!canvas) canvas = &object.Add<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortOrder = IsolatedSortOrder;
    // One entry per element: a canvas with sort order 5 is saved as 5 and set to 999. A second
    // entry would save 999, and restoring it would leave the element raised.
    if (!raised) _isolatedElements.push_back(isolated);
    SceneComponent<TutorialFade>("tutorial fade").Show();
    SceneComponent<TutorialPointer>("tutorial pointer").Show(target, side, moved);
}

void TutorialManager::RemoveIsolation() {
    for (const Isolated& isolated : _isolatedElements) {
        RectTransform* target = isolated.target.Get();
        if (!target) continue;
        Ref<Canvas> canvas = target->Owner().Get<Canvas>();
        if (!canvas) continue;
        if (isolated.hadCanvas) {
            canvas->overrideSorting = isolated.overrideSorting;
            canvas->sortOrder = isolated.sortOrder;
        } else {
            target->Owner().Remove(*canvas);
        }
    }
    _isolatedElements.clear();
    // Hidden even when no element was raised, so the scene needs both components for this call
    // too.
    SceneComponent<TutorialFade>("tutorial fade").Hide();
    SceneComponent<TutorialPointer>("tutorial pointer").Hide();
}

// Processors are made on first use and cached under the address of their type. A kind that yields
// no processor is cached as null, so its creation is not tried again.
void TutorialManager::HighlightElement(SceneObject& target, const HighlightData& data) {
    const Type& type = data.ProcessorType();
    auto found = _highlightProcessors.find(&type);
    if (found == _highlightProcessors.end()) {
        std::unique_ptr<Object> made;
        if (type.CanCreate()) {
            made = type.Create();
            if (!dynamic_cast<IHighlightProcessor*>(made.get())) made.reset();
        }
        // Injected once, before it is cached and first used.
        if (made) _instantiator->Inject(*made);
        found = _highlightProcessors.emplace(&type, std::move(made)).first;
    }
    // The cast of a null entry gives null, which makes the call do nothing.
    if (auto* processor = dynamic_cast<IHighlightProcessor*>(found->second.get())) processor->Highlight(target, data);
}
