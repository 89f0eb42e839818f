/*
 * Builds short effects and three loops out of tones and filtered noise, with no recorded audio.
 * Each function fills a fresh ClipBuilder with pieces placed by a start time in seconds, then
 * returns the clip from Build or BuildLoop, so calls share no state. Shifted, Bell and Tick make
 * the pieces that several sounds use. Noise seeds are fixed or follow from the variant, so the
 * same arguments ask for the same noise.
 */
#include "engine/audio/stock_sounds.h"

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_builder.h"
#include "engine/audio/pitch.h"

using Pitch::NoteHz;

namespace {

/// Music sits a little under the effects.
constexpr float MusicPeakDb = -8;

/// The same chord an octave or more up or down.
std::vector<float> Shifted(std::vector<float> notes, float semitones) {
    for (float& note : notes) note = Pitch::Transpose(note, semitones);
    return notes;
}

/// A struck bell: a few partials above the note, the high ones dying first.
void Bell(ClipBuilder& builder, float start, float frequency, float decay, float gain, float pan = 0) {
    // Each partial scales the pitch, gain and life of the whole. For 1000 Hz, a decay of 0.9 s and
    // a gain of 0.5, the middle one gets 2760 Hz, 0.45 s and 0.175.
    for (auto [ratio, level, life] : {std::tuple{1.f, 1.f, 1.f}, {2.76f, 0.35f, 0.5f}, {5.4f, 0.12f, 0.3f}})
        builder.Add({.start = start,
                     .hold = decay * life,
                     .frequency = frequency * ratio,
                     .envelope = Envelope::Pluck(decay * life, 0.003f),
                     .gain = gain * level,
                     .pan = pan});
}

/// A short bright tick of filtered noise.
NoiseBurst Tick(float start, float cutoff, float gain, std::uint32_t seed = 1) {
    // Pluck derives a release of 6 ms, and the attack asked for is 1 ms. Both are under the floors
    // in Envelope, 10 ms and 3 ms, so the floors shape the edges.
    return {.start = start,
            .hold = 0.012f,
            .envelope = Envelope::Pluck(0.012f, 0.001f),
            .filter = BiquadFilter::BandPass,
            .cutoff = cutoff,
            .q = 2,
            .gain = gain,
            .seed = seed};
}

}  // namespace

namespace StockSounds {

std::shared_ptr<const AudioClip> Coin() {
    // The decay is longer than the 0.07 s hold, so the first note is let go before it reaches its
    // sustain level. Its 15 ms release laps over the start of the second note and leaves no gap.
    Envelope first{.attack = 0.003f, .decay = 0.1f, .sustain = 0.6f, .release = 0.015f};
    return ClipBuilder()
        .Add({.hold = 0.07f,
              .frequency = NoteHz("B5"),
              .wave = Wave::Square,
              .envelope = first,
              .gain = 0.6f,
              .lowPassHz = 3500})
        .Add({.start = 0.07f,
              .hold = 0.35f,
              .frequency = NoteHz("E6"),
              .wave = Wave::Square,
              .envelope = Envelope::Pluck(0.35f),
              .gain = 0.6f,
              .lowPassHz = 4000})
        .Build("Coin");
}

std::shared_ptr<const AudioClip> Chime() {
    ClipBuilder builder(48000, 2);
    std::vector<float> chord = Pitch::ChordHz("C6", Chord::Major);
    // The three bells start at 0, 0.035 and 0.07 s, with pans of -0.3, 0 and 0.3. A fourth note
    // would land at 0.6 and unbalance the chime.
    for (std::size_t i = 0; i < chord.size(); i++)
        Bell(builder, 0.035f * float(i), chord[i], 0.9f, 0.5f, -0.3f + 0.3f * float(i));
    return builder.Build("Chime");
}

std::shared_ptr<const AudioClip> Sparkle() {
    std::vector<float> notes = Pitch::ChordHz("C6", Chord::Major);
    // ChordHz returns the lowest note first, so appending the higher octave keeps the list rising:
    // MIDI 84, 88, 91, 96, 100, 103.
    for (float note : Pitch::ChordHz("C7", Chord::Major)) notes.push_back(note);
    return ClipBuilder(48000, 2)
        .Arpeggio(
            notes, 0.05f,
            {.hold = 0.25f, .wave = Wave::Triangle, .envelope = Envelope::Pluck(0.25f), .gain = 0.5f, .pan = 0.2f})
        .WithEcho({.delay = 0.12f, .feedback = 0.3f, .mix = 0.35f})
        .Build("Sparkle");
}

std::shared_ptr<const AudioClip> DoorOpen() {
    // A brace list without a type name is a tone here; NoiseBurst is spelled out to pick the noise
    // overload. After the latch, the pitch of the tone and the cut-off of the noise both rise,
    // which suggests opening.
    return ClipBuilder()
        .Add(Tick(0, 2500, 0.7f, 3))
        .Add({.start = 0.02f,
              .hold = 0.18f,
              .frequency = 160,
              .glideTo = 240,
              .wave = Wave::Triangle,
              .envelope = Envelope::Pad(0.04f, 0.08f),
              .gain = 0.25f,
              .lowPassHz = 800})
        .Add(NoiseBurst{.start = 0.02f,
                        .hold = 0.2f,
                        .envelope = Envelope::Pad(0.06f, 0.1f),
                        .cutoff = 400,
                        .cutoffTo = 1000,
                        .q = 1.2f,
                        .gain = 0.5f,
                        .seed = 4})
        .Build("DoorOpen");
}

std::shared_ptr<const AudioClip> DoorClose() {
    // The cut-off falls from 1000 to 400, the reverse of DoorOpen. The swing fades out by 0.18 s
    // while the thud lands at 0.16 s, so they overlap by 20 ms. The thud is a tone and a noise
    // with the same start; move both together, and the latch after them.
    return ClipBuilder()
        .Add(NoiseBurst{.hold = 0.15f,
                        .envelope = Envelope::Pad(0.05f, 0.03f),
                        .cutoff = 1000,
                        .cutoffTo = 400,
                        .q = 1.2f,
                        .gain = 0.45f,
                        .seed = 5})
        .Add({.start = 0.16f,
              .hold = 0.14f,
              .frequency = 120,
              .glideTo = 55,
              .envelope = Envelope::Pluck(0.14f),
              .gain = 1})
        .Add(NoiseBurst{.start = 0.16f,
                        .hold = 0.06f,
                        .envelope = Envelope::Pluck(0.06f),
                        .filter = BiquadFilter::LowPass,
                        .cutoff = 350,
                        .q = 0.7f,
                        .gain = 0.8f,
                        .seed = 6})
        .Add(Tick(0.18f, 2000, 0.4f, 7))
        .Build("DoorClose");
}

std::shared_ptr<const AudioClip> Horn(int variant) {
    static constexpr std::array Shifts{0.f, -3.f, 2.f};
    static constexpr std::array Holds{0.32f, 0.22f, 0.4f};
    // Variants 4 and -4 both give 1: three semitones down, held for 0.22 s. The size of Shifts
    // limits the index into both tables, so they must stay the same length.
    std::size_t which = std::size_t(std::abs(variant)) % Shifts.size();
    Envelope envelope{.attack = 0.012f, .decay = 0.06f, .sustain = 0.8f, .release = 0.06f};
    Tone tone{.hold = Holds[which],
              .wave = Wave::Saw,
              .envelope = envelope,
              .gain = 0.5f,
              .vibratoHz = 5,
              .vibratoCents = 6,
              .lowPassHz = 2200};
    // F4 and A4 are four semitones apart, and the common shift keeps that interval: variant 1
    // plays D4 and F#4.
    return ClipBuilder().Chord(Shifted({NoteHz("F4"), NoteHz("A4")}, Shifts[which]), tone).Build("Horn");
}

std::shared_ptr<const AudioClip> TrainHorn() {
    Envelope envelope{.attack = 0.06f, .decay = 0.2f, .sustain = 0.85f, .release = 0.35f};
    // These notes are a D# minor triad. The hold and release add up to 1.45 s.
    return ClipBuilder()
        .Chord({NoteHz("D#3"), NoteHz("F#3"), NoteHz("A#3")}, {.hold = 1.1f,
                                                               .wave = Wave::Saw,
                                                               .envelope = envelope,
                                                               .gain = 0.4f,
                                                               .vibratoHz = 3,
                                                               .vibratoCents = 4,
                                                               .lowPassHz = 1400})
        .Build("TrainHorn");
}

std::shared_ptr<const AudioClip> Click() {
    // The noise gives the snap and the tone the body; both start at 0, so they are heard as one.
    return ClipBuilder()
        .Add(Tick(0, 3000, 0.6f, 8))
        .Add({.hold = 0.035f, .frequency = 1300, .envelope = Envelope::Pluck(0.035f), .gain = 0.5f})
        .Build("Click");
}

std::shared_ptr<const AudioClip> Pop() {
    // Attack and decay take 0.084 s of the 0.09 s hold, so the tone has just settled at 0.3 when
    // its release begins; a Pluck would have faded to nothing there.
    return ClipBuilder()
        .Add({.hold = 0.09f,
              .frequency = 320,
              .glideTo = 900,
              .envelope = {.attack = 0.004f, .decay = 0.08f, .sustain = 0.3f, .release = 0.04f}})
        .Build("Pop");
}

std::shared_ptr<const AudioClip> Whoosh() {
    // Different seeds keep the two sides from carrying the same noise, which would narrow the
    // sound. The second attack is 20 ms longer, so its side peaks later and the sound seems to
    // move across.
    return ClipBuilder(48000, 2)
        .Add(NoiseBurst{.hold = 0.22f,
                        .envelope = Envelope::Pad(0.1f, 0.12f),
                        .cutoff = 350,
                        .cutoffTo = 2600,
                        .q = 1.4f,
                        .pan = -0.3f,
                        .seed = 9})
        .Add(NoiseBurst{.hold = 0.22f,
                        .envelope = Envelope::Pad(0.12f, 0.12f),
                        .cutoff = 420,
                        .cutoffTo = 2400,
                        .q = 1.4f,
                        .pan = 0.3f,
                        .seed = 10})
        .Build("Whoosh");
}

std::shared_ptr<const AudioClip> Beep(bool high) {
    // The high beep is seven semitones above the other, about 1319 Hz against 880 Hz, and held
    // about twice as long.
    return ClipBuilder()
        .Add({.hold = high ? 0.25f : 0.12f,
              .frequency = high ? NoteHz("E6") : NoteHz("A5"),
              .envelope = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.7f, .release = 0.05f}})
        .Build(high ? "BeepHigh" : "Beep");
}

std::shared_ptr<const AudioClip> Bump(int variant) {
    // Variants 0, 1 and 2 shift by -2, 0 and 2 semitones, so the default is the lowest. Both ends
    // of the glide move alike, which keeps the size of the drop. The seed follows the whole
    // variant: 0 and 3 share a pitch but use seeds 11 and 14.
    float shift = float(std::abs(variant) % 3) * 2 - 2;
    return ClipBuilder()
        .Add({.hold = 0.09f,
              .frequency = Pitch::Transpose(150, shift),
              .glideTo = Pitch::Transpose(70, shift),
              .envelope = Envelope::Pluck(0.09f)})
        .Add(NoiseBurst{.hold = 0.035f,
                        .envelope = Envelope::Pluck(0.035f),
                        .filter = BiquadFilter::LowPass,
                        .cutoff = 700,
                        .q = 0.7f,
                        .gain = 0.6f,
                        .seed = 11 + std::uint32_t(std::abs(variant))})
        .Build("Bump");
}

std::shared_ptr<const AudioClip> Crash() {
    ClipBuilder builder(48000, 2);
    builder.Add({.hold = 0.28f, .frequency = 95, .glideTo = 40, .envelope = Envelope::Pluck(0.28f), .gain = 1});
    builder.Add(NoiseBurst{.hold = 0.45f,
                           .envelope = Envelope::Pluck(0.45f),
                           .filter = BiquadFilter::LowPass,
                           .cutoff = 2600,
                           .cutoffTo = 300,
                           .q = 0.7f,
                           .gain = 0.9f,
                           .seed = 12});
    // Bits scattering: short bright knocks to either side.
    for (int i = 0; i < 9; i++) {
        // The i % 3 term breaks the even spacing: the first bits start at 0.06, 0.143, 0.226 and
        // 0.27 s. The gain falls to 0.18 at the ninth and would be negative from i = 13, so a
        // longer loop needs a smaller step.
        NoiseBurst bit = Tick(0.06f + 0.07f * float(i) + 0.013f * float(i % 3), 1800 + 400 * float(i % 5),
                              0.5f - 0.04f * float(i), 20 + std::uint32_t(i));
        bit.pan = i % 2 ? 0.5f : -0.5f;
        builder.Add(bit);
    }
    return builder.Build("Crash");
}

std::shared_ptr<const AudioClip> Firework() {
    ClipBuilder builder(48000, 2);
    // The whistle fades out by 0.54 s, just before the bang at 0.55 s. A longer hold means moving
    // the bang and the crackle too.
    builder.Add({.hold = 0.5f,
                 .frequency = 900,
                 .glideTo = 2100,
                 .envelope = Envelope::Pad(0.05f, 0.04f),
                 .gain = 0.25f,
                 .vibratoHz = 11,
                 .vibratoCents = 25});
    builder.Add(NoiseBurst{.start = 0.55f,
                           .hold = 0.4f,
                           .envelope = Envelope::Pluck(0.4f),
                           .filter = BiquadFilter::LowPass,
                           .cutoff = 1500,
                           .cutoffTo = 400,
                           .q = 0.7f,
                           .gain = 1,
                           .seed = 30});
    for (int i = 0; i < 14; i++) {
        // The gaps between starts are 56 ms three times and then 12 ms, which sounds irregular.
        // The gain falls from 0.35 to 0.155.
        NoiseBurst crackle = Tick(0.62f + 0.045f * float(i) + 0.011f * float(i % 4), 4000 + 300 * float(i % 4),
                                  0.35f - 0.015f * float(i), 40 + std::uint32_t(i));
        // Steps from -0.8 to 0.8 in a cycle of five. The cut-off has a cycle of four, so no two of
        // the 14 crackles share both.
        crackle.pan = float(i % 5) * 0.4f - 0.8f;
        builder.Add(crackle);
    }
    return builder.Build("Firework");
}

std::shared_ptr<const AudioClip> Squeal(int variant) {
    static constexpr std::array Pitches{1100.f, 950.f, 1250.f};
    static constexpr std::array Holds{0.6f, 0.45f, 0.8f};
    // Pitch, hold and seed all come from this index, so variants 0 and 3 give the same sound.
    std::size_t which = std::size_t(std::abs(variant)) % Pitches.size();
    Envelope envelope = Envelope::Pad(0.06f, 0.2f);
    // The noise cut-off is tied to the starting pitch, 1760 Hz for 1100 Hz, and both layers share
    // a hold and an envelope, so they swell and fade as one.
    return ClipBuilder()
        .Add({.hold = Holds[which],
              .frequency = Pitches[which],
              .glideTo = Pitches[which] * 0.9f,
              .envelope = envelope,
              .gain = 0.25f,
              .vibratoHz = 9,
              .vibratoCents = 40})
        .Add(NoiseBurst{.hold = Holds[which],
                        .envelope = envelope,
                        .cutoff = Pitches[which] * 1.6f,
                        .q = 4,
                        .gain = 0.9f,
                        .seed = 50 + std::uint32_t(which)})
        .Build("Squeal");
}

std::shared_ptr<const AudioClip> WinJingle() {
    ClipBuilder builder(48000, 2);
    std::vector<float> rise = Pitch::ChordHz("C5", Chord::Major);
    rise.push_back(NoteHz("C6"));
    builder.Arpeggio(rise, 0.11f,
                     {.hold = 0.3f, .wave = Wave::Triangle, .envelope = Envelope::Pluck(0.3f), .gain = 0.5f});
    // Attack and decay add up to 0.61 s against holds of 0.6 s, so the chord and the bass are let
    // go just as they near the sustain level. Before the echo, they end at 1.6 s.
    Envelope ring{.attack = 0.01f, .decay = 0.6f, .sustain = 0.35f, .release = 0.5f};
    builder.Chord(
        rise, {.start = 0.5f, .hold = 0.6f, .wave = Wave::Triangle, .envelope = ring, .gain = 0.3f, .lowPassHz = 3000});
    builder.Add({.start = 0.5f, .hold = 0.6f, .frequency = NoteHz("C3"), .envelope = ring, .gain = 0.5f});
    Bell(builder, 0.55f, NoteHz("E7"), 0.6f, 0.15f, 0.4f);
    builder.WithEcho({.delay = 0.18f, .feedback = 0.25f, .mix = 0.3f});
    return builder.Build("WinJingle");
}

std::shared_ptr<const AudioClip> CountdownLoop() {
    // The tone is over after 0.075 s and the loop is 1 s long, so the silence that fills it sets
    // the tempo.
    return ClipBuilder()
        .Add(Tick(0, 3500, 0.6f, 60))
        .Add({.hold = 0.05f, .frequency = 1800, .envelope = Envelope::Pluck(0.05f), .gain = 0.5f})
        .BuildLoop("CountdownLoop", 1);
}

std::shared_ptr<const AudioClip> MenuLoop() {
    // At 96 beats a minute a beat is 0.625 s, a bar 2.5 s and the whole loop 10 s.
    constexpr float Beat = 60.f / 96;
    constexpr float Bar = Beat * 4;
    struct Step {
        const char* root;
        Chord chord;
        const char* bass;
    };
    static constexpr Step Progression[] = {{"C4", Chord::Major7, "C2"},
                                           {"A3", Chord::Minor7, "A1"},
                                           {"F3", Chord::Major7, "F1"},
                                           {"G3", Chord::Sus4, "G1"}};
    ClipBuilder builder(48000, 2);
    // The four bars are also the size of Progression and the length given to BuildLoop; all three
    // must change together.
    for (int bar = 0; bar < 4; bar++) {
        const Step& step = Progression[bar];
        float start = Bar * float(bar);
        std::vector<float> chord = Pitch::ChordHz(step.root, step.chord);
        // A soft pad under the whole bar; its release runs into the next.
        builder.Chord(chord, {.start = start,
                              .hold = Bar - 0.2f,
                              .wave = Wave::Triangle,
                              .envelope = Envelope::Pad(0.4f, 0.8f),
                              .gain = 0.22f,
                              .lowPassHz = 1100});
        // A bass note lasts 0.9375 + 0.25 = 1.1875 s, just under the 1.25 s to the next, so the
        // low notes do not overlap.
        for (int beat : {0, 2})
            builder.Add({.start = start + Beat * float(beat),
                         .hold = Beat * 1.5f,
                         .frequency = NoteHz(step.bass),
                         .envelope = {.attack = 0.01f, .decay = 0.4f, .sustain = 0.6f, .release = 0.25f},
                         .gain = 0.45f});
        // Plucked eighths up and down the chord, an octave higher, from side to side.
        std::vector<float> high = Shifted(chord, 12);
        for (int eighth = 0; eighth < 8; eighth++) {
            // Runs 0, 1, 2, 3, 3, 2, 1, 0. Sus4 has only three notes, so the remainder below turns
            // each 3 into 0 for that bar.
            int index = eighth < 4 ? eighth : 7 - eighth;
            builder.Add({.start = start + Beat / 2 * float(eighth),
                         .hold = 0.4f,
                         .frequency = high[std::size_t(index) % high.size()],
                         .envelope = Envelope::Pluck(0.4f),
                         .gain = 0.3f,
                         .pan = eighth % 2 ? 0.4f : -0.4f});
        }
    }
    // This is one and a half eighths, so the first echo of a pluck falls midway between two later
    // ones.
    builder.WithEcho({.delay = Beat * 0.75f, .feedback = 0.3f, .mix = 0.25f});
    return builder.BuildLoop("MenuLoop", Bar * 4, MusicPeakDb);
}

std::shared_ptr<const AudioClip> RoadLoop() {
    // At 120 beats a minute a bar is 2 s and the loop 8 s.
    constexpr float Beat = 0.5f;
    constexpr float Bar = Beat * 4;
    struct Step {
        const char* root;
        Chord chord;
        const char* bass;
    };
    static constexpr Step Progression[] = {
        {"A3", Chord::Minor, "A2"}, {"F3", Chord::Major, "F2"}, {"C4", Chord::Major, "C3"}, {"G3", Chord::Major, "G2"}};
    ClipBuilder builder(48000, 2);
    for (int bar = 0; bar < 4; bar++) {
        const Step& step = Progression[bar];
        float start = Bar * float(bar);
        std::vector<float> chord = Pitch::ChordHz(step.root, step.chord);
        builder.Chord(chord, {.start = start,
                              .hold = Bar - 0.15f,
                              .wave = Wave::Triangle,
                              .envelope = Envelope::Pad(0.05f, 0.2f),
                              .gain = 0.13f,
                              .lowPassHz = 1500});
        for (int beat = 0; beat < 4; beat++) {
            float at = start + Beat * float(beat);
            // A soft kick on every beat, a brush on two and four, a hat between.
            builder.Add({.start = at,
                         .hold = 0.1f,
                         .frequency = 110,
                         .glideTo = 45,
                         .envelope = Envelope::Pluck(0.1f),
                         .gain = 0.8f});
            // Beats count from 0, so the odd ones are two and four. Brush seeds run from 71 to 85
            // and hat seeds from 90 to 105, so no two strokes share one.
            if (beat % 2)
                builder.Add(NoiseBurst{.start = at,
                                       .hold = 0.1f,
                                       .envelope = Envelope::Pluck(0.1f),
                                       .cutoff = 1800,
                                       .q = 0.8f,
                                       .gain = 0.35f,
                                       .seed = 70 + std::uint32_t(bar * 4 + beat)});
            builder.Add(NoiseBurst{.start = at + Beat / 2,
                                   .hold = 0.03f,
                                   .envelope = Envelope::Pluck(0.03f),
                                   .filter = BiquadFilter::HighPass,
                                   .cutoff = 7000,
                                   .q = 0.7f,
                                   .gain = 0.3f,
                                   .pan = 0.25f,
                                   .seed = 90 + std::uint32_t(bar * 4 + beat)});
        }
        // Each note lasts 0.18 + 0.05 = 0.23 s of a 0.25 s eighth, and the 20 ms gap keeps the
        // notes apart.
        for (int eighth = 0; eighth < 8; eighth++)
            builder.Add({.start = start + Beat / 2 * float(eighth),
                         .hold = 0.18f,
                         .frequency = NoteHz(step.bass),
                         .wave = Wave::Triangle,
                         .envelope = {.attack = 0.005f, .decay = 0.15f, .sustain = 0.5f, .release = 0.05f},
                         .gain = 0.45f,
                         .lowPassHz = 700});
        std::vector<float> lead = Shifted(chord, 12);
        // Eighths 0, 3 and 6 take chord notes 0, 1 and 2. Eighth 3 falls between two beats, which
        // gives the lead its push.
        for (int eighth : {0, 3, 6})
            builder.Add({.start = start + Beat / 2 * float(eighth),
                         .hold = 0.15f,
                         .frequency = lead[std::size_t(eighth / 3) % lead.size()],
                         .wave = Wave::Square,
                         .envelope = Envelope::Pluck(0.15f),
                         .gain = 0.15f,
                         .pan = -0.3f,
                         .lowPassHz = 2500});
    }
    builder.WithEcho({.delay = Beat * 0.75f, .feedback = 0.25f, .mix = 0.2f});
    return builder.BuildLoop("RoadLoop", Bar * 4, MusicPeakDb);
}

}  // namespace StockSounds
