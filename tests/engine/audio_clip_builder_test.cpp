/*
 * Checks synthesised sound by measuring the samples. The builder gathers notes and an optional
 * echo, then renders them either as a clip with its tail or as a loop of fixed length whose tail
 * wraps round to the start. Peaks, loudness over short windows and the largest step between
 * samples show where notes sound and whether there are clicks. The last tests cover how a clip
 * stores its samples and how note names become frequencies.
 */
#include <gtest/gtest.h>

#include "audio_signal.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_builder.h"
#include "engine/audio/pitch.h"

namespace {

// Clip samples are interleaved by channel; this picks out channel 0, which is all there is in a
// mono clip.
std::vector<float> Left(const AudioClip& clip) {
    return Signal::Channel(clip.Samples(), 0, clip.Channels());
}

}  // namespace

TEST(ClipBuilder, ScalesToItsPeakAndStartsAndEndsInSilence) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square})
        for (int rate : {44100, 48000}) {
            auto clip = ClipBuilder(rate)
                            .Add({.hold = 0.2f, .frequency = 660, .wave = wave, .envelope = {.release = 0.1f}})
                            .Build("Beep");
            SCOPED_TRACE(testing::Message() << "wave " << int(wave) << " at " << rate);
            EXPECT_EQ(clip->SampleRate(), rate);
            // The length is the hold of 0.2 s plus the release of 0.1 s.
            EXPECT_NEAR(clip->Length(), 0.3f, 0.001f);
            // A level of -6 dB is 10^(-6/20) = 0.501. It is the same for all four waves because
            // the finished clip is scaled to its measured peak.
            EXPECT_NEAR(clip->Peak(), 0.501f, 0.001f);  // -6 dB
            std::vector<float> samples = Left(*clip);
            EXPECT_LT(std::fabs(samples.front()), 0.01f);
            EXPECT_LT(std::fabs(samples.back()), 0.01f);
        }
}

TEST(ClipBuilder, NotesHaveNoClicksEvenWithSharpEnvelopes) {
    // An attack and release of zero are stretched to a few milliseconds, so the edges are about as steep as the wave
    // itself rather than a jump.
    // A triangle starts at its trough, the worst case.
    auto clip = ClipBuilder()
                    .Add({.start = 0.05f,
                          .hold = 0.1f,
                          .frequency = 200,
                          .wave = Wave::Triangle,
                          .envelope = {.attack = 0, .release = 0}})
                    .Build("Blip");
    std::vector<float> samples = Left(*clip);
    // A triangle travels four times its peak in each cycle, so at 200 Hz it moves 0.501 * 4 * 200
    // / 48000 = 0.0084 a sample. The limit is twice that, while a jump from silence to the trough
    // would be about 0.5.
    float waveStep = 0.501f * 4 * 200 / 48000;
    EXPECT_LT(Signal::LargestStep(samples), waveStep * 2);
}

TEST(ClipBuilder, LoopsCarryTheirTailRoundToTheStart) {
    // A note held across the end of a one-second loop sounds at its start, and the seam is as smooth as the wave.
    auto loop = ClipBuilder().Add({.start = 0.7f, .hold = 0.5f, .frequency = 300}).BuildLoop("Loop", 1);
    // The note is held until 1.2 s, yet the loop keeps exactly one second; what runs over is mixed
    // into the beginning.
    EXPECT_EQ(loop->Frames(), 48000);
    std::vector<float> samples = Left(*loop);
    EXPECT_GT(Signal::Peak(std::span(samples).first(4800)), 0.3f);
    EXPECT_LT(Signal::Peak(std::span(samples).subspan(24000, 4800)), 1e-6f);  // the gap between 0.5 and 0.6 s
    // When the loop repeats, the last sample is followed by the first, so this is the step heard
    // at the join.
    float seam = std::fabs(samples.front() - samples.back());
    EXPECT_LE(seam, Signal::LargestStep(samples) * 1.01f);
    // Guards the check above, which a silent loop would pass with a seam of 0.
    EXPECT_GT(Signal::LargestStep(samples), 0.01f);
}

TEST(ClipBuilder, ChordsArpeggiosPanAndEchoPlaceTheNotes) {
    // Three notes, which the arpeggio starts at 0, 0.1 and 0.2 s.
    std::vector<float> chord = Pitch::ChordHz("C5", Chord::Major);
    auto clip = ClipBuilder(48000, 2)
                    .Arpeggio(chord, 0.1f, {.hold = 0.05f, .envelope = {.release = 0.02f}, .pan = -1})
                    .WithEcho({.delay = 0.5f, .feedback = 0.3f, .mix = 0.5f})
                    .Build("Arpeggio");
    std::vector<float> left = Signal::Channel(clip->Samples(), 0, 2);
    std::vector<float> right = Signal::Channel(clip->Samples(), 1, 2);
    // With the pan at -1 everything goes to the left, echoes included.
    EXPECT_LT(Signal::Peak(right), 1e-6f);
    // Loudness between two times in seconds, turned into sample positions at 48000 a second; 0.5 s
    // is sample 24000.
    auto at = [&](float from, float to) {
        return Signal::Rms(std::span(left).subspan(std::size_t(from * 48000), std::size_t((to - from) * 48000)));
    };
    // The third note starts at 0.2 s; the first repeat of the phrase at 0.5 s; nothing sounds between them.
    EXPECT_GT(at(0.2f, 0.25f), 0.05f);
    // The third note ends at 0.2 + 0.05 + 0.02 = 0.27 s, well before this window opens.
    EXPECT_LT(at(0.3f, 0.5f), 1e-4f);
    EXPECT_GT(at(0.5f, 0.55f), 0.02f);
    EXPECT_LT(at(0.5f, 0.55f), at(0.f, 0.05f));
    // The clip has to be long enough for the echoes to die away, or it would end in a click.
    EXPECT_LT(std::fabs(left.back()), 1e-3f);
}

TEST(ClipBuilder, LoopedEchoesSettleAsIfTheLoopHadPlayedForAWhile) {
    // The repeats of a note near the end of the loop come back round at its start.
    auto loop = ClipBuilder()
                    .Add({.start = 1.5f, .hold = 0.1f, .frequency = 400, .envelope = {.release = 0.05f}})
                    .WithEcho({.delay = 0.75f, .feedback = 0.5f, .mix = 1})
                    .BuildLoop("Echoes", 2);
    std::vector<float> samples = Left(*loop);
    // Each window is 4800 samples, a tenth of a second.
    auto rms = [&](float from) { return Signal::Rms(std::span(samples).subspan(std::size_t(from * 48000), 4800)); };
    EXPECT_GT(rms(0.25f), 0.05f);  // first repeat, 1.5 + 0.75 - 2
    // The second repeat falls at 1.5 + 2 * 0.75 = 3.0 s, which is 1.0 s into the two-second loop.
    // It has been through the feedback of 0.5 once more, so it is the quieter one.
    EXPECT_GT(rms(1.0f), 0.02f);   // second repeat
    EXPECT_GT(rms(0.25f), rms(1.0f));
}

TEST(ClipBuilder, RefusesRatesAndChannelsThatClipsCannotHave) {
    EXPECT_THROW(ClipBuilder(22050), std::invalid_argument);
    EXPECT_THROW(ClipBuilder(48000, 6), std::invalid_argument);
    EXPECT_THROW(ClipBuilder().BuildLoop("Empty", 0), std::invalid_argument);
    // Three samples cannot be shared out evenly between two channels.
    EXPECT_THROW(AudioClip("Odd", 48000, 2, {0.f, 0.f, 0.f}), std::invalid_argument);
}

TEST(AudioClip, KeepsSixteenBitsASampleAndClipsWhatIsBeyondFullScale) {
    // The last three values cannot be stored as they are: 1.7 and -3 are held to 1 and -1, and a
    // NaN becomes silence.
    const AudioClip clip("Levels", 48000, 2, {0.f, 0.5f, -0.25f, 1.f, -1.f, 1.7f, -3.f, std::nanf("")});
    EXPECT_EQ(clip.Pcm().size_bytes(), 8 * sizeof(std::int16_t));
    const std::vector<float> heard = clip.Samples();
    const float expected[] = {0.f, 0.5f, -0.25f, 1.f, -1.f, 1.f, -1.f, 0.f};
    // The tolerance is half a step of the 16-bit scale, so samples have to be rounded to the
    // nearest step and not cut off.
    for (std::size_t i = 0; i < 8; i++) EXPECT_NEAR(heard[i], expected[i], 0.5f / AudioClip::FullScale) << i;
    // Frame 1, channel 1 of a stereo clip is at index 1 * 2 + 1 = 3.
    EXPECT_EQ(clip.Sample(1, 1), heard[3]);
    EXPECT_EQ(clip.Peak(), 1.f);
}

TEST(Pitch, NamesNotesInEqualTemperament) {
    for (auto [name, hz] : {std::pair{"A4", 440.f},
                            {"C4", 261.63f},
                            {"A#4", 466.16f},
                            {"Bb4", 466.16f},
                            {"C5", 523.25f},
                            {"E6", 1318.5f}})
        EXPECT_NEAR(Pitch::NoteHz(name), hz, 0.05f) << name;
    // A name needs a capital letter from A to G, an optional accidental and a single octave digit.
    for (const char* bad : {"H4", "C", "C#", "c4", "C44", ""})
        EXPECT_THROW(Pitch::NoteHz(bad), std::invalid_argument) << bad;
    std::vector<float> minor = Pitch::ChordHz("A4", Chord::Minor);
    ASSERT_EQ(minor.size(), 3u);
    // A minor chord is the root with the notes 3 and 7 semitones above it: 440 * 2^(3/12) = 523.25
    // Hz and 440 * 2^(7/12) = 659.26 Hz. Octave numbers change at C, so above A4 these are C5 and
    // E5.
    EXPECT_NEAR(minor[1], Pitch::NoteHz("C5"), 0.01f);
    EXPECT_NEAR(minor[2], Pitch::NoteHz("E5"), 0.01f);
}
