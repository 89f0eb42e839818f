#pragma once

/// How a note's loudness moves: it rises over `attack`, falls over `decay` to `sustain` while the note is held, and
/// fades out over `release` once it is let go. Attack and release never go below a few milliseconds, so no note starts
/// or ends with a click.
struct Envelope {
    static constexpr float ShortestAttack = 0.003f;
    static constexpr float ShortestRelease = 0.01f;

    float attack = 0.005f;
    float decay = 0.1f;
    /// A fraction of the peak.
    float sustain = 1;
    float release = 0.05f;

    /// A struck sound: a fast rise, then it dies away over `decay` with nothing held.
    static Envelope Pluck(float decay, float attack = 0.004f) { return {attack, decay, 0, decay * 0.5f}; }
    /// A held sound with soft edges.
    static Envelope Pad(float attack, float release) { return {attack, 0, 1, release}; }

    /// The level `t` seconds after the start of a note held for `held` seconds; 0 after its release.
    float Level(float t, float held) const;
    /// Held time plus release: how long the note sounds.
    float Length(float held) const;
};
