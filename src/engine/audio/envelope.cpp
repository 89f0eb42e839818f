#include "engine/audio/envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// The level while held, before any release.
float HeldLevel(const Envelope& envelope, float t) {
    float attack = std::max(envelope.attack, Envelope::ShortestAttack);
    if (t < attack) return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / attack);
    if (envelope.decay <= 0) return envelope.sustain;
    // An exponential fall that is near its goal after `decay`.
    float fall = std::exp(-4.6f * (t - attack) / envelope.decay);
    return envelope.sustain + (1 - envelope.sustain) * fall;
}

}  // namespace

float Envelope::Level(float t, float held) const {
    if (t < 0) return 0;
    if (t < held) return HeldLevel(*this, t);
    float length = std::max(release, ShortestRelease);
    float since = t - held;
    if (since >= length) return 0;
    // A raised-cosine fade from wherever the note was when let go.
    return HeldLevel(*this, held) * (0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * since / length));
}

float Envelope::Length(float held) const {
    return std::max(held, 0.f) + std::max(release, ShortestRelease);
}
