/*
 * Appends running dots to a label, choosing the suffix from a clock that advances each frame.
 */
#include "flow/startup/loading_text_suffix_animation.h"

#include <cmath>

#include "engine/async/wait.h"
#include "engine/core/frame_time.h"
#include "engine/ui/label.h"

namespace Game {

const char* LoadingTextSuffixAnimation::SuffixAt(double seconds) {
    // The remainder repeats the pattern every two seconds: 5.2 leaves 1.2, which gives two dots.
    const double phase = std::fmod(seconds, CycleSeconds);
    if (phase < 0.5) return "";
    if (phase < 1.0) return ".";
    if (phase < 1.5) return "..";
    return "...";
}

void LoadingTextSuffixAnimation::OnStart() {
    StartRoutine(Animate());
}

Routine LoadingTextSuffixAnimation::Animate() {
    // Read once before the loop, so each suffix replaces the last instead of piling up behind it.
    const std::string baseText = text->Text();
    double clock = FrameTime::Now();
    // Runs until its object goes.
    while (true) {
        clock += FrameTime::Delta();
        text->SetText(baseText + SuffixAt(clock));
        co_await NextFrame();
    }
}

}  // namespace Game
