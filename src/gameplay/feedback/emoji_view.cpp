#include "gameplay/feedback/emoji_view.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace {

/// The emoji only decorates, so it draws from a generator of its own and leaves the game's untouched.
RandomGenerator& EmojiRandom() {
    static RandomGenerator random(0x3e0f1);
    return random;
}

}  // namespace

void EmojiView::ShowEmoji(EmojiType type) {
    if (_isShown) return;
    _selectedEmojis = type == EmojiType::Positive ? &_positiveEmojis : &_negativeEmojis;
    if (_selectedEmojis->empty()) return;
    _isShown = true;
    _currentIndex = EmojiRandom().Range(0, int(_selectedEmojis->size()));
    if (auto& emoji = (*_selectedEmojis)[_currentIndex]) emoji->SetActive(true);
}

void EmojiView::Hide() {
    if (_isShown && _selectedEmojis && _currentIndex < int(_selectedEmojis->size()))
        if (auto& emoji = (*_selectedEmojis)[_currentIndex]) emoji->SetActive(false);
    _isShown = false;
}
