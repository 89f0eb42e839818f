#pragma once

class SceneObject;

namespace content::car {

/// The gold light trails that a car with a VIP skin leaves while its tyres mark the road: drawn by the swaying
/// `body`, which carries the tyre marks already.
void AddVipTrails(SceneObject& body);

}  // namespace content::car
