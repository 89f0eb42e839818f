/*
 * Synthesises the game's clips, some from the stock sounds and some built here, and hands them out
 * as one read-only set. StartRendering sets the work going once on its own thread and leaves the
 * future in Rendering. Game makes sure of that start, waits on the future and returns a reference
 * to the one result, while OneShots and Loops gather the set's clip pointers into lists.
 */
#include "content/sounds/game_sounds.h"

#include <future>
#include <mutex>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_builder.h"
#include "engine/audio/pitch.h"
#include "engine/audio/stock_sounds.h"

using Pitch::NoteHz;

namespace Sounds {

namespace {

/// A soft two-note call, like a doorbell: up for someone getting in, down for someone getting out.
GameSounds::Clip TwoNotes(const char* name, const char* first, const char* second) {
    ClipBuilder builder(48000, 2);
    // The second note enters at 0.14 s, while the first, held for 0.35 s, still has 0.21 s to go,
    // so the two overlap; the opposite pans keep them apart.
    for (auto [note, start, pan] : {std::tuple{first, 0.f, -0.15f}, {second, 0.14f, 0.15f}}) {
        builder.Add({.start = start,
                     .hold = 0.35f,
                     .frequency = NoteHz(note),
                     .envelope = Envelope::Pluck(0.35f, 0.004f),
                     .gain = 0.6f,
                     .pan = pan});
        // A quiet octave above gives it the ring of a small bell.
        builder.Add({.start = start,
                     .hold = 0.18f,
                     .frequency = NoteHz(note) * 2,
                     .wave = Wave::Triangle,
                     .envelope = Envelope::Pluck(0.18f, 0.004f),
                     .gain = 0.15f,
                     .pan = pan});
    }
    return builder.Build(name);
}

/// Coins tumbling into the counter: bright pings, quicker and higher as they land.
GameSounds::Clip CoinShower() {
    ClipBuilder builder(48000, 2);
    static constexpr const char* Notes[] = {"E6", "G6", "B6", "E6", "A6", "B6", "E7"};
    float at = 0;
    // The count stands apart from Notes, so change the two together: a higher count would read
    // past the array.
    for (int i = 0; i < 7; i++) {
        builder.Add({.start = at,
                     .hold = 0.16f,
                     .frequency = NoteHz(Notes[i]),
                     .wave = Wave::Square,
                     .envelope = Envelope::Pluck(0.16f, 0.002f),
                     .gain = 0.35f,
                     .pan = i % 2 ? 0.35f : -0.35f,
                     .lowPassHz = 4500});
        // Each gap is 6 ms shorter than the last, so the pings start at 0, 0.075, 0.144, 0.207,
        // 0.264, 0.315 and 0.36 s. From i = 13 the gap would turn negative, so a much longer list
        // needs a smaller step.
        at += 0.075f - 0.006f * float(i);
    }
    return builder.Build("CoinShower");
}

/// A bright rising run with a bell on top: an offer taken.
GameSounds::Clip Reward() {
    ClipBuilder builder(48000, 2);
    builder.Arpeggio(
        {NoteHz("G5"), NoteHz("C6"), NoteHz("E6"), NoteHz("G6")}, 0.06f,
        {.hold = 0.22f, .wave = Wave::Triangle, .envelope = Envelope::Pluck(0.22f), .gain = 0.5f, .pan = -0.1f});
    builder.Add(
        {.start = 0.2f, .hold = 0.5f, .frequency = NoteHz("C7"), .envelope = Envelope::Pluck(0.5f), .gain = 0.3f});
    builder.WithEcho({.delay = 0.1f, .feedback = 0.25f, .mix = 0.3f});
    return builder.Build("Reward");
}

/// A round little blip that slides up: a car picked in the garage.
GameSounds::Clip Select() {
    // The second note starts at 0.08 s, inside the 0.04 s release that follows the first one's
    // 0.07 s hold, so no silence falls between them.
    return ClipBuilder()
        .Add({.hold = 0.07f,
              .frequency = NoteHz("A4"),
              .glideTo = NoteHz("E5"),
              .wave = Wave::Triangle,
              .envelope = {.attack = 0.004f, .decay = 0.06f, .sustain = 0.5f, .release = 0.04f},
              .gain = 0.7f})
        .Add({.start = 0.08f,
              .hold = 0.16f,
              .frequency = NoteHz("A5"),
              .envelope = Envelope::Pluck(0.16f),
              .gain = 0.5f})
        .Build("Select");
}

GameSounds Render() {
    using namespace StockSounds;
    GameSounds sounds;
    sounds.menuMusic = MenuLoop();
    sounds.gameplayMusic = RoadLoop();
    sounds.pickUp = TwoNotes("PickUp", "E5", "A5");
    sounds.dropOff = TwoNotes("DropOff", "A5", "E5");
    sounds.doorOpen = DoorOpen();
    sounds.doorClose = DoorClose();
    sounds.fare = Chime();
    sounds.bill = Coin();
    sounds.coinShower = CoinShower();
    sounds.panel = Pop();
    sounds.vanishText = Whoosh();
    sounds.beep = Beep();
    sounds.rewardedButton = Reward();
    sounds.crash = Crash();
    sounds.firework = Firework();
    sounds.button = Click();
    sounds.carUnlock = Sparkle();
    sounds.carSelection = Select();
    sounds.win = WinJingle();
    sounds.trainHorn = TrainHorn();
    sounds.reviveCountdown = CountdownLoop();
    // One pass adds the same variant to all three lists, so an index stands for the variant number
    // in each of them.
    for (int variant = 0; variant < 3; variant++) {
        sounds.horns.push_back(Horn(variant));
        sounds.lightCollisions.push_back(Bump(variant));
        sounds.squeals.push_back(Squeal(variant));
    }
    return sounds;
}

}  // namespace

std::vector<GameSounds::Clip> GameSounds::OneShots() const {
    // Written out by hand: a new single clip has to be added here, or to Loops if it repeats, or
    // the lists will miss it. The 18 named here and three groups of three make 27.
    std::vector<Clip> all{pickUp,    dropOff,      doorOpen, doorClose,      fare,  bill,     coinShower,
                          panel,     vanishText,   beep,     rewardedButton, crash, firework, button,
                          carUnlock, carSelection, win,      trainHorn};
    for (const auto* group : {&horns, &lightCollisions, &squeals}) all.insert(all.end(), group->begin(), group->end());
    return all;
}

std::vector<GameSounds::Clip> GameSounds::Loops() const {
    return {menuMusic, gameplayMusic, reviveCountdown};
}

namespace {

// Returns a reference so that StartRendering fills the very future that Game reads. Until then it
// is empty, and calling get() on an empty future is undefined.
std::shared_future<GameSounds>& Rendering() {
    static std::shared_future<GameSounds> rendering;
    return rendering;
}

}  // namespace

void StartRendering() {
    // A second caller arriving during the first call waits in call_once until the future is
    // stored, so Game can read it straight afterwards from whichever thread it is on.
    static std::once_flag started;
    // Nothing in a clip's making touches the engine, so it can run beside the start-up.
    std::call_once(started, [] { Rendering() = std::async(std::launch::async, Render).share(); });
}

const GameSounds& Game() {
    StartRendering();
    // The result lives in the static future's shared state, so the reference stays good until the
    // program ends. If Render threw, get() throws that exception again here on each call.
    return Rendering().get();
}

}  // namespace Sounds
