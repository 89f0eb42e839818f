#pragma once

#include <string_view>
#include <vector>

/// The chords a tune can ask for by name.
enum class Chord { Major, Minor, Sus4, Major7, Minor7, Dominant7 };

/// Notes by name, in equal temperament with A4 at 440 Hz.
namespace Pitch {

/// The frequency of a MIDI note number; fractions bend between notes.
float MidiHz(float note);
/// "C4", "F#5", "Bb3": a letter, an optional sharp or flat, an octave. Throws for anything else.
float NoteHz(std::string_view name);
/// The notes of the chord on `root`, lowest first.
std::vector<float> ChordHz(std::string_view root, Chord chord);
/// `frequency` moved by that many semitones.
float Transpose(float frequency, float semitones);

}  // namespace Pitch
