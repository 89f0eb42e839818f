/*
 * Makes shared placements from a bare place text.
 */
#include "persistence/economy/placement.h"

namespace Velmora::Analytics {

std::shared_ptr<Placement> Placement::FromPlace(const char* place) {
    // Must come first: a std::string cannot be built from a null pointer.
    if (!place) return nullptr;
    return FromPlace(std::string(place));
}

std::shared_ptr<Placement> Placement::FromPlace(std::string place) {
    return std::make_shared<Placement>(std::move(place), ImplicitReason);
}

}  // namespace Velmora::Analytics
