#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/biquad_filter.h"
#include "engine/audio/envelope.h"
#include "engine/audio/oscillator.h"

class AudioClip;

/// One note of an oscillator.
struct Tone {
    /// Seconds from the start of the clip.
    float start = 0;
    /// How long the note is held; its release follows.
    float hold = 0.1f;
    float frequency = 440;
    /// Where the pitch glides to over the hold; 0 keeps it steady.
    float glideTo = 0;
    Wave wave = Wave::Sine;
    Envelope envelope;
    float gain = 1;
    /// -1 is left, 1 right; mono clips ignore it.
    float pan = 0;
    float vibratoHz = 0;
    float vibratoCents = 0;
    /// Softens a bright wave; 0 leaves it as it is.
    float lowPassHz = 0;
};

/// A burst of filtered noise: thuds, whooshes, crackle, hiss.
struct NoiseBurst {
    float start = 0;
    float hold = 0.1f;
    Envelope envelope;
    BiquadFilter::Kind filter = BiquadFilter::BandPass;
    float cutoff = 1000;
    /// Where the cutoff sweeps to over the hold; 0 keeps it.
    float cutoffTo = 0;
    float q = 1;
    float gain = 1;
    float pan = 0;
    std::uint32_t seed = 1;
};

/// Repeats of the whole sound, each `feedback` times the one before.
struct Echo {
    float delay = 0.25f;
    float feedback = 0.3f;
    /// How loud the repeats are beside the dry sound.
    float mix = 0.4f;
};

/// Draws a sound note by note on a timeline and renders it into a clip, so that the game's sounds are described in code
/// rather than stored. Every note has soft edges, and a clip is scaled to a set peak well below full scale.
class ClipBuilder {
public:
    /// Soft enough that a few sounds together stay clear of full scale.
    static constexpr float DefaultPeakDb = -6;

    explicit ClipBuilder(int sampleRate = 48000, int channels = 1);

    ClipBuilder& Add(const Tone& tone);
    ClipBuilder& Add(const NoiseBurst& noise);
    /// The tone on each of the frequencies at once.
    ClipBuilder& Chord(const std::vector<float>& frequencies, const Tone& tone);
    /// The tone on each of the frequencies in turn, `step` seconds apart, starting at the tone's start.
    ClipBuilder& Arpeggio(const std::vector<float>& frequencies, float step, const Tone& tone);
    ClipBuilder& WithEcho(Echo echo);

    /// Until the last note has faded, echoes included.
    float Length() const;

    /// A clip that ends when its sound has faded.
    std::shared_ptr<const AudioClip> Build(std::string name, float peakDb = DefaultPeakDb) const;
    /// A clip of exactly `length` seconds for looping: whatever sounds past the end carries on from the start, so the
    /// seam cannot be heard.
    std::shared_ptr<const AudioClip> BuildLoop(std::string name, float length, float peakDb = DefaultPeakDb) const;

private:
    /// Renders every note into `frames` frames; with `wrap`, sound past the end is added at the start.
    std::vector<float> Render(int frames, bool wrap) const;
    void ApplyEcho(std::vector<float>& samples, bool wrap) const;
    std::shared_ptr<const AudioClip> Finish(std::string name, std::vector<float> samples, float peakDb) const;

    int _sampleRate;
    int _channels;
    std::vector<Tone> _tones;
    std::vector<NoiseBurst> _noises;
    std::optional<Echo> _echo;
};
