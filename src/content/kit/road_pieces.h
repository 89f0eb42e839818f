#pragma once

#include <string>

#include "content/kit/palette.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"

class SceneObject;

namespace kit {

/// Sizes shared by every road piece, in metres.
namespace RoadSizes {
inline constexpr float LaneWidth = 3.4f;
inline constexpr float KerbWidth = 0.3f;
inline constexpr float PavementWidth = 4.5f;
/// Feet on the pavement stand this high.
inline constexpr float PavementHeight = 0.335f;
inline constexpr float KerbHeight = 0.36f;
/// Markings stand this far proud of the asphalt.
inline constexpr float PaintHeight = 0.012f;
inline constexpr float ZebraDepth = 3.2f;
}  // namespace RoadSizes

/// A piece of road: asphalt at y 0 running along +z from z 0, lanes split evenly into both ways, kerbs and pavements
/// either side, and the markings.
/// A city's road: its asphalt, kerbs, pavements and paint.
struct RoadColours {
    Color asphalt = palette::Asphalt;
    Color kerb = palette::Kerb;
    Color pavement = palette::Pavement;
    Color joint = palette::PavementJoint;
    Color paint = palette::LaneWhite;
    Color centreLine = palette::LaneYellow;
};

struct RoadOptions {
    float length = 40;
    /// Lanes in all, both ways; at least two.
    int lanes = 2;
    /// Lanes on the left of the middle line, the car's way; half of them when negative. Straights only.
    int lanesLeft = -1;
    /// Where the straight's zebra crossing is, along z; none when negative. Junctions have one on every arm.
    float zebraAt = -1;
    /// How far the side roads of a junction reach out from the main road's kerbs.
    float armLength = 14;
    RoadColours colours;
};

/// Where a placed piece joins the next: each end is an object facing the way the road leaves. A way that the piece
/// does not have is null.
struct RoadPiece {
    Ref<SceneObject> root;
    Ref<SceneObject> start;
    Ref<SceneObject> endStraight, endLeft, endRight;
    /// The road's width between the kerbs.
    float width = 0;
};

namespace RoadPieces {

RoadPiece Straight(SceneObject& parent, std::string name, const RoadOptions& options);
/// A crossroads in the middle of the piece, side roads leaving along -x (left) and +x (right).
RoadPiece Crossing(SceneObject& parent, std::string name, const RoadOptions& options);
/// A side road leaving from the middle of the piece along -x when `toLeft`, else along +x.
RoadPiece TJunction(SceneObject& parent, std::string name, const RoadOptions& options, bool toLeft);
/// Where a road turns a quarter: a square of asphalt as wide as the road, centred on the piece's origin, with kerbs
/// and pavements on its outer sides, the one towards `outerX` (−1 or 1) and the one towards `outerZ`.
RoadPiece Corner(SceneObject& parent, std::string name, const RoadOptions& options, float outerX, float outerZ);

}  // namespace RoadPieces
}  // namespace kit
