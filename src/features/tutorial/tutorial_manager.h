#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "common/initialization/initializable_async.h"
#include "engine/async/routine.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/reflect/describe.h"
#include "features/tutorial/tutorial_pointer_side.h"

class Container;
class RectTransform;
class SceneObject;
class TutorialConfig;
class ITutorialAnalytics;
class HighlightConfig;
class HighlightData;
class IHighlightProcessor;
class Type;
namespace Velmora::Conditions {
class IConditionManager;
}
namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::SaveProgress {
class IProgressManager;
}
namespace Velmora::YieldInstructions {
class IYieldInstructionLauncher;
}

/// The tutorials as the screens see them: whether one is playing, which are done, and when one starts or ends; and
/// the raising of an element above the dimmed screen that their steps use.
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;

    /// After `IsPlaying` is set and before the tutorial's first instruction.
    virtual Velmora::DisposableActions::DisposableAction<>& TutorialStart() = 0;
    /// After the tutorial has been recorded as done and `IsPlaying` has gone false, before a waiting one starts.
    virtual Velmora::DisposableActions::DisposableAction<>& TutorialComplete() = 0;
    /// None while nothing plays.
    virtual const TutorialConfig* PlayingTutorialConfig() const = 0;
    /// The back key is ignored while it is true.
    virtual bool IsPlaying() const = 0;
    virtual bool IsTutorialCompleted(const TutorialConfig& config) const = 0;
    /// Plays it now, or after the one playing; a tutorial done, waiting or playing already is not asked again.
    virtual void ExecuteTutorial(TutorialConfig& config) = 0;
    /// Stops what the tutorial started, without recording it.
    virtual void CancelTutorial() = 0;
    /// Raises the element above the dimming layer, where it still takes touches, and points at it from `side`;
    /// `moved` keeps the pointer on it while it moves.
    virtual void IsolateElement(RectTransform& target, TutorialPointerSide side, bool moved) = 0;
    /// Lowers every raised element and hides the dimming layer and the pointer.
    virtual void RemoveIsolation() = 0;
    virtual void HighlightElement(SceneObject& target, const HighlightData& data) = 0;
};

/// Plays the tutorials of the `TutorialList`: each one not yet done starts as soon as its activation condition holds,
/// one at a time, the others waiting their turn in the order they asked. A tutorial counts as done once its closing
/// instruction has ended; one cut short by quitting plays again from its start. Saves under "TutorialManager".
class TutorialManager final : public Object, public ITutorialManager, public IInitializableAsync {
public:
    static constexpr std::string_view SaveKey = "TutorialManager";
    /// Above every screen's own canvases, and above the dimming layer.
    static constexpr int IsolatedSortOrder = 999;

    class PersistentData final : public Object {
    public:
        /// The ids of the tutorials done, in the order they were done; only ever grows.
        std::vector<std::string> CompletedTutorials;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (CompletedTutorials), (), ())
    };

    /// Stops listening: some conditions hear events that outlive this game, as the level loads.
    ~TutorialManager() override;

    void Inject(Injector& inject) override;
    /// Takes the record and starts listening for every tutorial not done; one whose condition holds now starts here.
    Task<> Initialize() override;

    Velmora::DisposableActions::DisposableAction<>& TutorialStart() override { return _tutorialStart; }
    Velmora::DisposableActions::DisposableAction<>& TutorialComplete() override { return _tutorialComplete; }
    const TutorialConfig* PlayingTutorialConfig() const override { return _playingTutorialConfig; }
    bool IsPlaying() const override { return _isPlaying; }
    bool IsTutorialCompleted(const TutorialConfig& config) const override;
    void ExecuteTutorial(TutorialConfig& config) override;
    /// Also forgets the playing and the waiting tutorials, so that the game is not held as if one still played;
    /// they are asked again when their conditions next report, or at the next start.
    void CancelTutorial() override;
    /// Needs the scene's `TutorialFade` and `TutorialPointer`.
    void IsolateElement(RectTransform& target, TutorialPointerSide side, bool moved) override;
    /// An element that had a canvas of its own gets its sorting back rather than losing the canvas.
    void RemoveIsolation() override;
    /// A data kind whose processor is no highlight processor highlights nothing.
    void HighlightElement(SceneObject& target, const HighlightData& data) override;

    const std::deque<TutorialConfig*>& Queue() const { return _queue; }

private:
    /// What an element's canvas was before it was raised; none when it had none.
    struct Isolated {
        Ref<RectTransform> target;
        bool hadCanvas = false;
        bool overrideSorting = false;
        int sortOrder = 0;
    };

    void StartTutorial(TutorialConfig& config);
    Routine PlayTutorial(TutorialConfig* config);

    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    Velmora::YieldInstructions::IYieldInstructionLauncher* _launcher = nullptr;
    Velmora::Conditions::IConditionManager* _conditionManager = nullptr;
    Container* _instantiator = nullptr;
    ITutorialAnalytics* _tutorialAnalytics = nullptr;

    std::shared_ptr<PersistentData> _data;
    const HighlightConfig* _highlightConfig = nullptr;
    Velmora::DisposableActions::DisposableAction<> _tutorialStart;
    Velmora::DisposableActions::DisposableAction<> _tutorialComplete;
    TutorialConfig* _playingTutorialConfig = nullptr;
    bool _isPlaying = false;
    std::vector<Isolated> _isolatedElements;
    /// One processor of each kind serves every highlight of that kind; none for a kind that is no processor.
    std::unordered_map<const Type*, std::unique_ptr<Object>> _highlightProcessors;
    Velmora::DisposableActions::CompositeDisposable _activationSubscriptions;
    std::deque<TutorialConfig*> _queue;
};
