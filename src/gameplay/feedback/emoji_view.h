#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/feedback/target.h"

/// The emoji inside an indicator: one picture at a time, drawn at random from the positive or the negative set.
class EmojiView : public Component {
public:
    /// Nothing while one is shown.
    void ShowEmoji(EmojiType type);
    /// The pictures of the set last chosen (the positive one at first) one after another, `SequenceStepSeconds` each,
    /// round and round until `Hide`. Nothing while one is shown.
    void ShowEmojiSequence();
    void Hide();

    static constexpr float SequenceStepSeconds = 0.25f;

    /// One child per picture.
    std::vector<Ref<SceneObject>> _positiveEmojis, _negativeEmojis;

private:
    Routine Sequence();
    void SetShown(int index, bool shown);

    const std::vector<Ref<SceneObject>>* _selectedEmojis = nullptr;
    RoutineHandle _sequence;
    bool _isShown = false;
    int _currentIndex = 0;
};
