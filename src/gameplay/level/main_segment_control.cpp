/*
 * Dresses one placed stretch of road. AssignVariations needs the builder's fields set first: it
 * numbers the paths, switches road pieces and decoration to match the direction and variation,
 * then places buildings and arms the pick-up points under a generator seeded from the level
 * number. GetFollowPath afterwards reads the active flags this leaves behind. UpdateAssignMan can
 * also run alone and then draws from the generator as it stands.
 */
#include "gameplay/level/main_segment_control.h"

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/path/path.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/generate_line.h"
#include "gameplay/level/last_monument_buildings_control.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/sub_building_position.h"
#include "gameplay/people/pick_up_point_activity.h"

namespace {

constexpr const char* LastDropOffBuildingKey = "lastDropoffBuildingIndex";

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects)
        if (object) object->SetActive(active);
}

/// Active as far as the segment is concerned: itself and every parent up to the segment's root. The segment itself
/// may be switched off by the window.
bool ActiveWithin(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* at = &object; at && at != &root; at = at->Parent().Get())
        if (!at->ActiveSelf()) return false;
    return true;
}

/// A building set at `anchor`, with only its variant `variant` showing (all of it when negative).
SceneObject& PlaceSet(const Template& set, SceneObject& anchor, int variant) {
    SceneObject& made = Instantiate(
        set, {.parent = Ref<SceneObject>(&anchor), .position = anchor.Position(), .rotation = anchor.Rotation()});
    // Variant 2 of a set with four children leaves only child 2 on. An index at or past the child
    // count would hide the whole set, so callers keep it in range.
    if (variant >= 0)
        for (int child = 0; child < made.ChildCount(); child++) made.Child(child).SetActive(child == variant);
    return made;
}

}  // namespace

void MainSegmentControl::AssignVariations() {
    for (const Ref<PathID>& id : pathIDs) {
        if (!id) continue;
        id->id = followId;
        if (id->Line) id->Line->Owner().SetActive(false);
    }
    // Paths and pick-up points pair up by position in their lists. A path beyond the shorter list
    // keeps the stop it had, while an empty pick-up entry clears the stop of its path.
    if (!manualLinedividerOverride)
        for (std::size_t i = 0; i < std::min(pickUpPointActivities.size(), pathIDs.size()); i++)
            if (pathIDs[i])
                pathIDs[i]->PickOrDropPoint =
                    pickUpPointActivities[i] ? Ref<SceneObject>(&pickUpPointActivities[i]->Owner()) : nullptr;

    // Everything goes off before anything comes on, so an object listed in several sets ends up on
    // when any chosen set holds it.
    for (const auto* set : {&leftEnd, &RightEnd, &straightEnd, &Variation_01_Objects, &Variation_02_Objects})
        SetAllActive(*set, false);
    if (variation == Variation::Variation_01 || variation == Variation::Both) SetAllActive(Variation_01_Objects, true);
    if (variation == Variation::Variation_02 || variation == Variation::Both) SetAllActive(Variation_02_Objects, true);
    SetAllActive(CityDeco, false);

    // The door the passengers leave by, and where their thanks show, follow the way out.
    switch (direction) {
        case Direction::Left:
            SetAllActive(leftEnd, true);
            if (DropOffPointLeft)
                DropOffPointLeft->UseRightSideDoor = DropOffPointLeft->useCustomAppreciationPosition = true;
            break;
        case Direction::Right:
            SetAllActive(RightEnd, true);
            if (DropOffPointRight) {
                DropOffPointRight->UseRightSideDoor = false;
                DropOffPointRight->useCustomAppreciationPosition = true;
            }
            break;
        case Direction::Straight:
            SetAllActive(straightEnd, true);
            if (DropOffPointStright)
                DropOffPointStright->UseRightSideDoor = DropOffPointStright->useCustomAppreciationPosition = false;
            break;
        // With every way out open, all three ends show and the drop-off points keep the door and
        // thanks settings they already had.
        case Direction::All:
            SetAllActive(leftEnd, true);
            SetAllActive(RightEnd, true);
            SetAllActive(straightEnd, true);
            break;
    }

    // A level shows the same buildings every time, and the rules' own draws go on as if nothing had been drawn.
    const RandomGenerator saved = Random();
    Ref<LevelManager> level = LevelManager::Instance();
    // The seed is the level number alone, so level 12 seeds 12 for each of its segments and every
    // one starts the same sequence. Adding or reordering draws below changes how existing levels
    // look.
    Random() = RandomGenerator(std::uint64_t(level ? level->currentLevelNumber : 1));
    if (Buildings && !DecoSegment) PlaceBuildings();
    UpdateAssignMan();
    // Nothing between the seeding and this line may return early, or the rest of the game would go
    // on with the level's fixed sequence.
    Random() = saved;
}

void MainSegmentControl::PlaceBuildings() {
    int endIndex = Device::Preferences().GetInt(LastDropOffBuildingKey, 0);
    const int endVariants = EndDropOffBuilding ? EndDropOffBuilding.Inspect().ChildCount() : 0;
    // The stored index wraps here: with five variants a stored 5 is written back as 0 and the
    // first building is used. Without an end building the count is 0, so the entry goes back to 0
    // as well.
    if (endIndex >= endVariants) {
        Device::Preferences().SetInt(LastDropOffBuildingKey, 0);
        endIndex = 0;
    }
    const int roadsideVariants = Buildings.Inspect().ChildCount();

    auto monument = [&](SceneObject& anchor) {
        if (!LastMonumentBuildings) return;
        SceneObject& made = PlaceSet(LastMonumentBuildings, anchor, -1);
        // The level manager gets the control found in the monument just made, even if it sits on a
        // switched-off child.
        if (Ref<LevelManager> level = LevelManager::Instance())
            level->lastMonumentBuildingsControl = made.GetInChildren<LastMonumentBuildingsControl>(Inactive::Include);
    };
    auto endBuilding = [&](SceneObject& anchor) {
        if (EndDropOffBuilding) PlaceSet(EndDropOffBuilding, anchor, endIndex);
    };
    auto roadside = [&](SceneObject& anchor) {
        return &PlaceSet(Buildings, anchor, Random().Range(0, roadsideVariants));
    };
    auto closing = [&](SceneObject& anchor) {
        // The city's last level is tested first because its final segment has lastSegment set too,
        // and the monument must win over the ordinary drop-off building.
        if (lastLevelofThisCity)
            monument(anchor);
        else if (lastSegment)
            endBuilding(anchor);
        else
            roadside(anchor);
    };

    // The first set: the end of the level stands on the side the road leaves by.
    if (direction == Direction::Straight) {
        if (straightBuildingPosition) {
            if (lastLevelofThisCity) {
                monument(*straightBuildingPosition);
            } else if (lastSegment) {
                endBuilding(*straightBuildingPosition);
            } else {
                const int variant = Random().Range(0, roadsideVariants);
                SceneObject& made = PlaceSet(Buildings, *straightBuildingPosition, variant);
                // The offset list may be shorter than the set: with three offsets, variant 3 stays
                // on the anchor. The variant is drawn here rather than in the helper because the
                // same number picks the offset.
                if (Ref<SubBuildingPosition> offsets = made.Get<SubBuildingPosition>();
                    offsets && variant < int(offsets->straightBuildingOffset.size()))
                    made.SetLocalPosition(made.LocalPosition() + offsets->straightBuildingOffset[std::size_t(variant)]);
            }
        }
    } else if (direction == Direction::Left) {
        if (leftBuildingPosition) closing(*leftBuildingPosition);
    } else if (leftBuildingPosition) {
        roadside(*leftBuildingPosition);
    }

    // The second set.
    if (RightBuildingPosition) {
        if (direction == Direction::Right)
            closing(*RightBuildingPosition);
        else
            roadside(*RightBuildingPosition);
    }
}

std::optional<PathInfo> MainSegmentControl::GetFollowPath() const {
    for (const Ref<PathID>& id : pathIDs) {
        // A path counts as off when any parent below the segment is off, so one placed under a
        // hidden road piece or variation is passed over. List order decides between several active
        // paths.
        if (!id || !ActiveWithin(id->Owner(), Owner())) continue;
        return PathInfo{id->Owner().Get<Path>(), id};
    }
    return std::nullopt;
}

void MainSegmentControl::UpdateAssignMan() {
    // A segment without pick-up points ends here, before the drop-off visuals too.
    if (pickUpPointActivities.empty()) return;
    if (lastSegment)
        for (const Ref<PickUpPointActivity>& point : {DropOffPointLeft, DropOffPointRight, DropOffPointStright})
            if (point) point->EnableCheckpointVisual();
    if (firstSegment)
        for (const Ref<PickUpPointActivity>& point : pickUpPointActivities)
            if (point) point->EnableCheckpointVisual();
    for (const Ref<PickUpPointActivity>& point : pickUpPointActivities) {
        if (!point) continue;
        // The index is set before AssignMan so that the call already finds the point carrying its
        // segment's number.
        point->ID = followId;
        point->AssignMan();
    }
}
