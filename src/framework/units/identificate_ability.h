#pragma once

#include <string>

#include "common/utility/unique_identifier.h"
#include "framework/units/game_unit.h"

namespace Velmora::UnitsExtensions::Abilities {

/// Gives a car an identifier of its own, set where the car is authored.
class IdentificateAbility : public Dunmarrow::UnitFramework::Ability<GameUnit> {
public:
    const Utility::UniqueIdentifier& ID() const { return _id; }
    void SetID(Utility::UniqueIdentifier id) { _id = std::move(id); }

    std::string ToString() const { return _id.Value; }

private:
    Utility::UniqueIdentifier _id;
};

}  // namespace Velmora::UnitsExtensions::Abilities
