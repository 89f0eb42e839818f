#pragma once

#include <memory>

#include "engine/core/ref.h"

class SceneObject;
class Sprite;
class PoliceChaseView;
class PoliceArrestAbility;
namespace Game::Audio {
class AudioTrack;
}

/// What a player sees and hears of a police chase: the wanted stars with the flashing light over the screen, the
/// siren, and the arrest gauge over the car.
namespace content::police {

/// The chase view on the heads-up display, hidden until a chase starts.
PoliceChaseView& BuildChaseView(SceneObject& hud);
/// The gauge over the car, under `parent` (the arrest ability's object), bound to `arrest`.
void BuildArrestGauge(SceneObject& parent, PoliceArrestAbility& arrest);
/// The lit star of the wanted level, for other screens that speak of the police.
Ref<Sprite> WantedStarSprite();
/// A soft two-tone wail that loops without a seam.
std::shared_ptr<Game::Audio::AudioTrack> SirenTrack();

}  // namespace content::police
