#pragma once

#include "engine/scene/template.h"

class Scene;
class Sprite;
class SceneObject;

/// The bills and keys that lie on the road, and the effects they leave.
namespace pickups_content {

/// A green bill floating over the lane, which pays when the car drives through it.
Template Bill();
/// A segment's row of bills down the car's lane from `fromZ` to `toZ`, in driving order, `spacing` apart.
SceneObject& BillRow(SceneObject& segment, float x, float fromZ, float toZ, float spacing);
/// The burst a collected bill leaves: a puff of small notes and sparkles, timed by the physics step.
Template BillBurst();
/// The golden key over the road.
Template GoldenKey();
/// The key row's pictures of a collected key and of an empty slot, drawn once.
Sprite* KeyPicture(bool collected);
/// The gold sparkle that rises round the car while an investor rides, off at first.
SceneObject& InvestorGlow(SceneObject& car);
/// The scene's pool of bill bursts.
void AddPools(Scene& scene);

}  // namespace pickups_content
