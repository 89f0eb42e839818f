#pragma once

#include <string>

class Prize;
class SceneObject;

namespace RaceTexts {

/// The panels' descriptions are written for the usual race of 35 levels; this puts in the race's own length.
std::string WithLevels(std::string description, int levels);
/// The prize's model, placed under `target`; none without either.
SceneObject* PlacePrize(const Prize* prize, SceneObject* target);

}  // namespace RaceTexts
