#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/path_id.h"

class PickUpPointActivity;

/// One stretch of road, placed by the level builder: it shows the road pieces of its way out and its decoration
/// variant, places its buildings, arms its pick-up and drop-off points and offers its active follow path.
class MainSegmentControl : public Component {
public:
    /// Once, after the builder has set the direction, variation, index and flags.
    void AssignVariations();
    /// The first active follow path, or none when every path object is off.
    std::optional<PathInfo> GetFollowPath() const;
    /// Arms the points and places their passengers; again each time the segment window switches the segment on.
    void UpdateAssignMan();
    bool HasAnyDropOffPoint() const { return DropOffPointLeft || DropOffPointRight || DropOffPointStright; }

    /// A closing decoration segment: no buildings.
    bool DecoSegment = false;
    /// Set by the builder on the level's last segment.
    bool lastSegment = false;
    /// The segment's pick-up points are armed as stops.
    bool firstSegment = false;
    // Entry and exit anchors; the left and right ones may be absent.
    Ref<SceneObject> StartStraightPos, StartLeftPos, StartRightPos;
    Ref<SceneObject> EndStraightPos, EndLeftPos, EndRightPos;
    /// Set by the builder.
    Direction direction = Direction::Straight;
    /// Road pieces shown for each way out.
    std::vector<Ref<SceneObject>> leftEnd, RightEnd, straightEnd;
    /// Any may be absent.
    Ref<PickUpPointActivity> DropOffPointLeft, DropOffPointRight, DropOffPointStright;
    /// Each child is one variant.
    Template Buildings, EndDropOffBuilding;
    Template LastMonumentBuildings;
    Ref<SceneObject> leftBuildingPosition, RightBuildingPosition, straightBuildingPosition;
    /// The segment's index in the level, set by the builder.
    int followId = 0;
    Variation variation = Variation::Variation_01;
    std::vector<Ref<SceneObject>> Variation_01_Objects, Variation_02_Objects;
    /// In route order.
    std::vector<Ref<PickUpPointActivity>> pickUpPointActivities;
    std::vector<Ref<PathID>> pathIDs;
    /// Set by the builder on the last segment of a city's last level.
    bool lastLevelofThisCity = false;
    std::vector<Ref<SceneObject>> CoinsControllers;
    /// One per city; all are switched off.
    std::vector<Ref<SceneObject>> CityDeco = std::vector<Ref<SceneObject>>(LocationCount);
    Location location = Location::NewYorkCity;
    /// The follow paths keep the stop points set on them in the editor.
    bool manualLinedividerOverride = false;

private:
    /// The roadside sets, and at the level's end its drop-off building or the city's monument.
    void PlaceBuildings();
};
