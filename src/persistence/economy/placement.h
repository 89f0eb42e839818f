#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Velmora::Analytics {

/// Where and why currency or a reward changed hands ("level_win" because of "level_complete"). The wallet, the
/// inventory and the rewards carry it with every change, and analytics reports it.
class Placement final : public Object {
public:
    static constexpr const char* ImplicitReason = "implicit";

    /// Neither a place nor a reason.
    Placement() = default;
    Placement(std::string place, std::string reason) : Place(std::move(place)), Reason(std::move(reason)) {}

    /// What a bare place text stands for: that place for the reason "implicit". No text gives no placement.
    static std::shared_ptr<Placement> FromPlace(const char* place);
    static std::shared_ptr<Placement> FromPlace(std::string place);

    /// "level_win_level_complete".
    std::string ToString() const { return Place + "_" + Reason; }
    /// The text form, and "" for no placement.
    static std::string ToString(const Placement* placement) { return placement ? placement->ToString() : ""; }

    std::string Place;
    std::string Reason;

    BOOST_DESCRIBE_CLASS(Placement, (Object), (Place, Reason), (), ())
};

/// Placements are shared: a staged reward keeps the very placement it was granted with.
using PlacementPtr = std::shared_ptr<Placement>;

}  // namespace Velmora::Analytics
