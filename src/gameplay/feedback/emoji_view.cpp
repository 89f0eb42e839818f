/*
 * Shows one picture of an emoji set at a time, as a single random pick or as a timed cycle, by
 * switching scene objects on and off. Both ways in share `_isShown` as a lock: whichever starts
 * first holds the view until `Hide` frees it.
 */
#include "gameplay/feedback/emoji_view.h"

#include "engine/async/wait.h"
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
    // The index goes into the vector unchecked, so `Range` has to leave its upper bound out.
    _currentIndex = EmojiRandom().Range(0, int(_selectedEmojis->size()));
    if (auto& emoji = (*_selectedEmojis)[_currentIndex]) emoji->SetActive(true);
}

void EmojiView::ShowEmojiSequence() {
    if (_isShown) return;
    if (!_selectedEmojis) _selectedEmojis = &_positiveEmojis;
    if (_selectedEmojis->empty() || !Owner().ActiveInHierarchy()) return;
    _isShown = true;
    _currentIndex = 0;
    SetShown(_currentIndex, true);
    _sequence = StartRoutine(Sequence());
}

Routine EmojiView::Sequence() {
    while (_isShown && _selectedEmojis) {
        co_await Seconds(SequenceStepSeconds);
        if (!_isShown) co_return;
        SetShown(_currentIndex, false);
        // Three pictures run 0, 1, 2, 0.
        _currentIndex = (_currentIndex + 1) % int(_selectedEmojis->size());
        SetShown(_currentIndex, true);
    }
}

void EmojiView::SetShown(int index, bool shown) {
    if (!_selectedEmojis || index < 0 || index >= int(_selectedEmojis->size())) return;
    if (auto& emoji = (*_selectedEmojis)[std::size_t(index)]) emoji->SetActive(shown);
}

void EmojiView::Hide() {
    // The routine stops first, so it cannot switch on the next picture after this one goes off.
    _sequence.Stop();
    if (_isShown) SetShown(_currentIndex, false);
    _isShown = false;
}
