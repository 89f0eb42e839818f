#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/feedback/target.h"

/// The emoji inside an indicator: one picture at a time, drawn at random from the positive or the negative set.
class EmojiView : public Component {
public:
    /// Nothing while one is shown.
    void ShowEmoji(EmojiType type);
    void Hide();

    /// One child per picture.
    std::vector<Ref<SceneObject>> _positiveEmojis, _negativeEmojis;

private:
    const std::vector<Ref<SceneObject>>* _selectedEmojis = nullptr;
    bool _isShown = false;
    int _currentIndex = 0;
};
