/*
 * Assembles the sound player's object: an engine child that turns simulated revs into a note, and
 * an audio manager on the root with four sources to play through. The clips come from Game, so
 * building waits for their rendering if it is still under way. The simulator has to exist before
 * the note, which takes its rev range, and both before the bridge and the manager, which refer to
 * them.
 */
#include "content/sounds/sound_player.h"

#include "content/sounds/game_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/feedback/car_engine_simulator.h"
#include "gameplay/feedback/set_rpm_to_engine.h"

namespace Sounds {

namespace {

/// A flat source on one of the mixer's two buses.
AudioSource& Source(SceneObject& root, const char* name, const char* bus, bool loop) {
    auto& source = root.AddChild(name).Add<AudioSource>();
    source.SetOutput(bus);
    source.SetLoop(loop);
    return source;
}

}  // namespace

Template SoundPlayer() {
    // Made on the first call and kept, so later calls hand back the same template.
    static const Template player("Sound Player", BuildSoundPlayer);
    return player;
}

void BuildSoundPlayer(SceneObject& root) {
    const GameSounds& sounds = Game();

    auto& engine = root.AddChild("Engine");
    auto& simulator = engine.Add<CarEngineSimulator>();
    // The revs climb from idle to the top in about the time the cab takes to reach its top speed.
    simulator._accelerationValue = 3.5f;
    auto& note = engine.Add<EngineSound>();
    // The range is read from the simulator rather than written again, so the note and the revs
    // that drive it cannot drift apart.
    note.shape = {.cylinders = 4, .idleRpm = simulator._idleRpm, .maxRpm = simulator._maxRpm};
    // Loud enough to be heard under the road loop at the default volumes, where effects sit 6 dB under the music.
    note.SetVolume(1);
    note.SetThrottle(0.5f);
    note.SetOutput("Effects");
    // The note starts switched off, though its volume and throttle are already set for when it is
    // enabled.
    note.SetEnabled(false);
    auto& bridge = engine.Add<SetRPMToEngine>();
    bridge.engineSound = note;
    bridge._carEngineSimulator = simulator;

    auto& player = root.Add<AudioManagerOld>();
    player._carEngineSimulator = simulator;
    player.engineSound = note;
    // One-shots, loops, music and tyres each get a source of their own, so their loop settings
    // stay separate. Only Music goes to the music bus.
    player._audioSource = Source(root, "Effects", "Effects", false);
    player._loopAudioSource = Source(root, "Loop", "Effects", true);
    player._musicAudioSource = Source(root, "Music", "Music", true);
    player._tiresAudioSource = Source(root, "Tyres", "Effects", false);

    player.menuMusic = sounds.menuMusic;
    player.gameplayMusic = sounds.gameplayMusic;
    player._carHorn = sounds.horns;
    player.lightCollision = sounds.lightCollisions;
    player.TiresSqueal = sounds.squeals;
    player.PickUpSound = sounds.pickUp;
    player.DropOffSound = sounds.dropOff;
    player.DoorOpen = sounds.doorOpen;
    player.DoorClose = sounds.doorClose;
    // The names on the two sides are easily crossed: MoneySound is the fare's chime, CollectMoney
    // the single bill, and MoneyCollectSound the coin shower.
    player.MoneySound = sounds.fare;
    player.CollectMoney = sounds.bill;
    player.MoneyCollectSound = sounds.coinShower;
    player.PickUpPanelSound = sounds.panel;
    player.PopUpVanishText = sounds.vanishText;
    player.BeepSound = sounds.beep;
    player.RewardedButton = sounds.rewardedButton;
    player.CarCrash = sounds.crash;
    player.FireWork = sounds.firework;
    player.Button = sounds.button;
    player.CarUnlock = sounds.carUnlock;
    player.CarSelection = sounds.carSelection;
    player.FinishSound = sounds.win;
    player.TrainHorn = sounds.trainHorn;
    player.ReviveCountdown = sounds.reviveCountdown;
}

}  // namespace Sounds
