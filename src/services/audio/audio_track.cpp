/*
 * Draws the clip for each play of a randomised track from a buffer that leaves out the clip played
 * last.
 */
#include "services/audio/audio_track.h"

#include <algorithm>

#include "engine/core/exceptions.h"

namespace Game::Audio {

std::shared_ptr<const AudioClip> RandomizedAudioTrack::Clip() {
    if (clips.empty()) return nullptr;
    if (clips.size() == 1) return clips.front();
    if (!_filled) {
        for (const auto& clip : clips)
            if (std::ranges::find(_buffer, clip) == _buffer.end()) _buffer.push_back(clip);
        _filled = true;
    }
    if (_buffer.empty()) throw InvalidOperationException("a randomised track needs two different clips");
    auto previous = _previous;
    const int index = _random.Range(0, int(_buffer.size()));
    _previous = _buffer[std::size_t(index)];
    _buffer.erase(_buffer.begin() + index);
    // Put back only after the draw. With A and B, drawing A leaves B; the next call must draw B,
    // then returns A.
    if (previous) _buffer.push_back(previous);
    return _previous;
}

}  // namespace Game::Audio
