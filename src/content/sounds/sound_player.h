#pragma once

class SceneObject;
class Template;

namespace Sounds {

/// The game's sound player with its four sources, its clips and the engine note. Instantiate it once, before anything
/// asks for the player: it stays across scenes.
Template SoundPlayer();

void BuildSoundPlayer(SceneObject& root);

}  // namespace Sounds
