#pragma once

#include <string>
#include <vector>

class Collider;
class Rigidbody;
class SceneObject;

/// What the player's car carries for near misses and skids.
namespace hazards_content {

/// The names the near-miss pictures are registered under: the everyday ones and those of a close pass at speed.
std::vector<std::string> StandardNearMissPictures();
std::vector<std::string> AdvancedNearMissPictures();
/// Draws the pictures and registers them, once a run.
void RegisterNearMissPictures();

/// The two near zones around the car's box, the popups' view beside the car and the ability that joins them.
void AddNearMisses(SceneObject& car, SceneObject& abilities, Collider& carBox, Rigidbody& swayingBody);
/// The tyre marks on the swaying body, their pool and the ability that tells them when the car brakes.
void AddSkidMarks(SceneObject& body, SceneObject& abilities);

}  // namespace hazards_content
