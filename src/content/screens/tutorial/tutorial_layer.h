#pragma once

#include <string>

class SceneObject;

/// What the tutorials show over every screen: the dimming layer under a raised element, and the two pointers.
namespace TutorialScreens {

/// The tags by which the tutorials find the elements they point at.
namespace Tags {
inline constexpr const char* MergeButton = "MergeButton";
inline constexpr const char* MergeCell = "MergeCell";
inline constexpr const char* MergeBack = "MergeBack";
inline constexpr const char* MergeSaleZone = "MergeSaleZone";
inline constexpr const char* MergeEquipZone = "MergeEquipZone";
inline constexpr const char* GarageButton = "GarageButton";
inline constexpr const char* GarageScrollView = "GarageScrollView";
inline constexpr const char* GarageTutorialCar = "GarageTutorialCar";
inline constexpr const char* GarageBack = "GarageBack";
}  // namespace Tags

/// The tutorial that shows the merge board; the screens that wait for it find it by this id.
inline constexpr const char* MergeTutorialId = "3e6a9d40-7b21-4c5e-9f08-2d1c0b7a0001";

/// Over every screen built before it under `parent`.
void BuildTutorialLayer(SceneObject& parent);
/// Lets the tutorials find the element by the tag of that name.
void Tag(SceneObject& element, const std::string& tag);

}  // namespace TutorialScreens
