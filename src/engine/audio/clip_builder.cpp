/*
 * Renders described notes into samples and mixes them into one clip. Adding notes or an echo only
 * records them; the work happens in Build or BuildLoop, which choose a frame count for Render.
 * Render draws each note on its own, adds it at its start time and runs the echo over the whole
 * mix, after which Finish scales the peak and makes the clip. Building changes nothing in the
 * builder, so it can be repeated.
 */
#include "engine/audio/clip_builder.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/noise.h"

namespace {

/// Sixty decibels down: where a tail is no longer heard.
constexpr float Silence = 1e-3f;

/// Constant-power gains for a pan position.
std::pair<float, float> PanGains(float pan) {
    // Pan -1..1 becomes an angle of 0..90 degrees, so the squares of the two gains add up to 1:
    // the centre gives about 0.707 on each side, hard left gives 1 and 0.
    float angle = (std::clamp(pan, -1.f, 1.f) + 1) * std::numbers::pi_v<float> / 4;
    return {std::cos(angle), std::sin(angle)};
}

std::vector<float> RenderTone(const Tone& tone, int sampleRate) {
    int frames = int(std::ceil(tone.envelope.Length(tone.hold) * float(sampleRate)));
    std::vector<float> samples(std::size_t(std::max(frames, 0)));
    Oscillator oscillator(tone.wave, tone.frequency, sampleRate);
    std::optional<BiquadFilter> filter;
    if (tone.lowPassHz > 0) filter.emplace(BiquadFilter::LowPass, tone.lowPassHz, 0.707f, sampleRate);
    // The glide is counted in octaves so that it rises evenly to the ear: 440 to 880 Hz is 1
    // octave, and halfway through the hold the note is at about 622 Hz.
    float glide = tone.glideTo > 0 ? std::log2(tone.glideTo / tone.frequency) : 0;
    // A note that neither glides nor wavers keeps the frequency it was made with.
    const bool steady = glide == 0 && !(tone.vibratoHz > 0);
    for (int i = 0; i < frames; i++) {
        float t = float(i) / float(sampleRate);
        if (!steady) {
            // The glide is complete when the hold ends, and the release stays on the target pitch.
            // The floor keeps a hold of zero from dividing by zero.
            float octaves = glide * std::min(t / std::max(tone.hold, 1e-3f), 1.f);
            if (tone.vibratoHz > 0)
                octaves += tone.vibratoCents / 1200 * std::sin(2 * std::numbers::pi_v<float> * tone.vibratoHz * t);
            oscillator.SetFrequency(tone.frequency * std::exp2(octaves));
        }
        float value = oscillator.Next();
        if (filter) value = filter->Process(value);
        samples[std::size_t(i)] = value * tone.envelope.Level(t, tone.hold) * tone.gain;
    }
    return samples;
}

std::vector<float> RenderNoise(const NoiseBurst& burst, int sampleRate) {
    int frames = int(std::ceil(burst.envelope.Length(burst.hold) * float(sampleRate)));
    std::vector<float> samples(std::size_t(std::max(frames, 0)));
    Noise noise(burst.seed);
    BiquadFilter filter(burst.filter, burst.cutoff, burst.q, sampleRate);
    float sweep = burst.cutoffTo > 0 ? std::log2(burst.cutoffTo / burst.cutoff) : 0;
    for (int i = 0; i < frames; i++) {
        float t = float(i) / float(sampleRate);
        // Moving the cutoff every sample costs more than it is worth; every 16 is smooth to the ear.
        if (sweep != 0 && i % 16 == 0)
            filter.SetCutoff(burst.cutoff * std::exp2(sweep * std::min(t / std::max(burst.hold, 1e-3f), 1.f)));
        samples[std::size_t(i)] = filter.Process(noise.Next()) * burst.envelope.Level(t, burst.hold) * burst.gain;
    }
    return samples;
}

/// How many repeats of an echo are heard before they fall below silence.
int EchoRepeats(const Echo& echo) {
    float feedback = std::clamp(echo.feedback, 0.f, 0.95f);
    if (feedback <= 0) return 1;
    // Solves feedback^n = 0.001: at 0.3 that gives 5.7, rounded up to 6, and the first repeat
    // makes 7. The cap of 0.95 above keeps the divisor away from zero, and so the count finite.
    return 1 + int(std::ceil(std::log(Silence) / std::log(feedback)));
}

}  // namespace

ClipBuilder::ClipBuilder(int sampleRate, int channels) : _sampleRate(sampleRate), _channels(channels) {
    if (sampleRate != 44100 && sampleRate != 48000) throw std::invalid_argument("A clip is made at 44100 or 48000 Hz");
    if (channels != 1 && channels != 2) throw std::invalid_argument("A clip is mono or stereo");
}

ClipBuilder& ClipBuilder::Add(const Tone& tone) {
    _tones.push_back(tone);
    return *this;
}

ClipBuilder& ClipBuilder::Add(const NoiseBurst& noise) {
    _noises.push_back(noise);
    return *this;
}

ClipBuilder& ClipBuilder::Chord(const std::vector<float>& frequencies, const Tone& tone) {
    for (float frequency : frequencies) {
        Tone note = tone;
        // Only the frequency differs between the notes. A `glideTo` is copied as it is, so a chord
        // with a glide closes in on one shared pitch.
        note.frequency = frequency;
        Add(note);
    }
    return *this;
}

ClipBuilder& ClipBuilder::Arpeggio(const std::vector<float>& frequencies, float step, const Tone& tone) {
    for (std::size_t i = 0; i < frequencies.size(); i++) {
        Tone note = tone;
        note.frequency = frequencies[i];
        note.start = tone.start + step * float(i);
        Add(note);
    }
    return *this;
}

ClipBuilder& ClipBuilder::WithEcho(Echo echo) {
    _echo = echo;
    return *this;
}

float ClipBuilder::Length() const {
    float end = 0;
    for (const Tone& tone : _tones) end = std::max(end, tone.start + tone.envelope.Length(tone.hold));
    for (const NoiseBurst& noise : _noises) end = std::max(end, noise.start + noise.envelope.Length(noise.hold));
    // An echo with a delay of 0.25 s and a feedback of 0.3 has 7 repeats and adds 1.75 s.
    if (_echo) end += std::max(_echo->delay, 0.f) * float(EchoRepeats(*_echo));
    return end;
}

std::shared_ptr<const AudioClip> ClipBuilder::Build(std::string name, float peakDb) const {
    // Rounding up keeps the end of the last release, and a builder without notes still gives one
    // silent frame.
    int frames = std::max(1, int(std::ceil(Length() * float(_sampleRate))));
    return Finish(std::move(name), Render(frames, false), peakDb);
}

std::shared_ptr<const AudioClip> ClipBuilder::BuildLoop(std::string name, float length, float peakDb) const {
    if (!(length > 0)) throw std::invalid_argument("A loop needs a length");
    int frames = std::max(1, int(std::lround(length * float(_sampleRate))));
    return Finish(std::move(name), Render(frames, true), peakDb);
}

std::vector<float> ClipBuilder::Render(int frames, bool wrap) const {
    std::vector<float> out(std::size_t(frames * _channels));
    auto place = [&](const std::vector<float>& note, float start, float pan) {
        auto [left, right] = _channels == 2 ? PanGains(pan) : std::pair{1.f, 1.f};
        const long first = std::lround(start * float(_sampleRate)), count = long(note.size());
        // The note in stretches that each land in one piece of the clip, so that no sample needs a division.
        for (long i = 0; i < count;) {
            long frame = first + i;
            if (wrap) {
                // The second remainder brings a negative start into range: in a loop of 100
                // frames, -30 becomes 70. A note longer than the loop comes through here again and
                // is added on top of itself.
                frame = ((frame % frames) + frames) % frames;
            } else if (frame < 0) {
                // Skips what lies before the clip begins: at frame -5 with `i` at 0, `i` moves to
                // 5, which lands on frame 0.
                i -= frame;
                continue;
            } else if (frame >= frames) {
                break;
            }
            const long stretch = std::min(count - i, long(frames) - frame);
            float* at = &out[std::size_t(frame) * std::size_t(_channels)];
            for (long k = 0; k < stretch; k++, at += _channels) {
                const float sample = note[std::size_t(i + k)];
                at[0] += sample * left;
                if (_channels == 2) at[1] += sample * right;
            }
            i += stretch;
        }
    };
    for (const Tone& tone : _tones) place(RenderTone(tone, _sampleRate), tone.start, tone.pan);
    for (const NoiseBurst& noise : _noises) place(RenderNoise(noise, _sampleRate), noise.start, noise.pan);
    ApplyEcho(out, wrap);
    return out;
}

void ClipBuilder::ApplyEcho(std::vector<float>& samples, bool wrap) const {
    if (!_echo) return;
    long frames = long(samples.size()) / _channels;
    long delay = std::lround(std::max(_echo->delay, 0.f) * float(_sampleRate));
    if (delay <= 0 || frames == 0) return;
    float feedback = std::clamp(_echo->feedback, 0.f, 0.95f);
    std::vector<float> dry = samples;
    // The repeats: wet[n] = dry[n - delay] + feedback * wet[n - delay]. In a loop the line runs round the clip until
    // the repeats have died away, which is where it would settle after playing a long while.
    std::vector<float> wet(samples.size());
    // Near the start of a loop the line reads what the previous pass left at the end, so one pass
    // is not enough. A delay of 12000 frames with 7 repeats in a loop of 48000 gives 84000 /
    // 48000, cut to 1, plus 2: 3 passes.
    int passes = wrap ? 1 + int(delay * EchoRepeats(*_echo) / frames + 1) : 1;
    for (int pass = 0; pass < passes; pass++)
        for (long n = 0; n < frames; n++) {
            long from = n - delay;
            if (from < 0) {
                if (!wrap) continue;
                from = ((from % frames) + frames) % frames;
            }
            for (int c = 0; c < _channels; c++) {
                std::size_t to = std::size_t(n * _channels + c), source = std::size_t(from * _channels + c);
                wet[to] = dry[source] + feedback * wet[source];
            }
        }
    for (std::size_t i = 0; i < samples.size(); i++) samples[i] = dry[i] + _echo->mix * wet[i];
}

std::shared_ptr<const AudioClip> ClipBuilder::Finish(std::string name, std::vector<float> samples, float peakDb) const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    // A silent clip has no peak to divide by and stays as it is. Others are scaled up or down to
    // the goal: a peak of 2 at -6 dB is multiplied by 0.501 / 2, about 0.25. Goals above 0 dB
    // count as 0.
    if (peak > 0) {
        float scale = std::pow(10.f, std::min(peakDb, 0.f) / 20) / peak;
        for (float& sample : samples) sample *= scale;
    }
    return AudioClip::Make(std::move(name), _sampleRate, _channels, samples);
}
