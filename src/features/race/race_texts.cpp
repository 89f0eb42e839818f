/*
 * Helpers for the race panels that fill in a description's length and place the prize model.
 */
#include "features/race/race_texts.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "features/race/prize.h"

namespace RaceTexts {

std::string WithLevels(std::string description, int levels) {
    static const std::string Usual = "35 levels";
    // Replaces the first match only: with 20 levels, "35 levels" becomes "20 levels". A text
    // without it comes back unchanged.
    if (auto at = description.find(Usual); at != std::string::npos)
        description.replace(at, Usual.size(), std::to_string(levels) + " levels");
    return description;
}

SceneObject* PlacePrize(const Prize* prize, SceneObject* target) {
    if (!prize || !target || !prize->featuredArt3D) return nullptr;
    return &Instantiate(prize->featuredArt3D, *target);
}

}  // namespace RaceTexts
