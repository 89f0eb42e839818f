/*
 * Turns note names and chords into frequencies by way of MIDI note numbers, where adding 12
 * doubles the frequency. Names are parsed to whole numbers, and chords add semitone offsets before
 * MidiHz converts the sum.
 */
#include "engine/audio/pitch.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace {

int MidiOf(std::string_view name) {
    static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    auto bad = [&] { return std::invalid_argument(fmt::format("\"{}\" is not a note such as C4, F#5 or Bb3", name)); };
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
    int semitone = Semitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
        semitone++, at++;
    else if (name[at] == 'b')
        semitone--, at++;
    // Exactly one octave digit must end the name. The length test comes first, so "C#" is refused
    // before name[at] is read past the end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') throw bad();
    int octave = name[at] - '0';
    // C4 gives 5 * 12 + 0 = 60 and A4 gives 69; Cb4 gives 59, the same as B3.
    return (octave + 1) * 12 + semitone;
}

std::vector<int> IntervalsOf(Chord chord) {
    switch (chord) {
        case Chord::Major: return {0, 4, 7};
        case Chord::Minor: return {0, 3, 7};
        case Chord::Sus4: return {0, 5, 7};
        case Chord::Major7: return {0, 4, 7, 11};
        case Chord::Minor7: return {0, 3, 7, 10};
        case Chord::Dominant7: return {0, 4, 7, 10};
    }
    return {0};
}

}  // namespace

namespace Pitch {

float MidiHz(float note) {
    return 440.f * std::exp2((note - 69) / 12);
}

float NoteHz(std::string_view name) {
    return MidiHz(float(MidiOf(name)));
}

std::vector<float> ChordHz(std::string_view root, Chord chord) {
    int base = MidiOf(root);
    std::vector<float> notes;
    for (int interval : IntervalsOf(chord)) notes.push_back(MidiHz(float(base + interval)));
    return notes;
}

float Transpose(float frequency, float semitones) {
    return frequency * std::exp2(semitones / 12);
}

}  // namespace Pitch
