#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/road_pieces.h"
#include "engine/core/math.h"

class SceneObject;

namespace kit {

/// A road carried off the ground: bridges, flyovers and overpasses. The deck's asphalt follows `line` (its middle,
/// in the parent's space, y being the top of the asphalt), with raised pavements, parapets, piers down to the ground
/// where it stands high, and solid boxes along it, so that whatever falls on it lands there.
/// `pierAllowed` says where a pier may stand, so that none stands in a road underneath.
SceneObject& Deck(SceneObject& parent, std::string name, const std::vector<Vec3>& line, const RoadOptions& options,
                  const std::function<bool(Vec3)>& pierAllowed = {});

/// Half the width of a deck with these options, from its middle to the outside of its pavements.
float DeckHalfWidth(const RoadOptions& options);

/// A river across the way at `z` of the parent, `width` wide along z and `span` long along x, with its stone banks.
SceneObject& River(SceneObject& parent, std::string name, float z, float width, float span);

}  // namespace kit
