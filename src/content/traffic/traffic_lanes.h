#pragma once

class SceneObject;

namespace traffic_content {

/// The lanes a road segment carries. Traffic keeps left; every lane begins and ends out of the player's sight.
enum class Lanes {
    None,
    /// Both side roads, one lane each way straight across the route.
    Crossing,
    /// A side road to the left: oncoming cars turn into it across the route, and cars out of it join the route
    /// ahead of the player.
    JunctionLeft,
    /// A side road to the right: oncoming cars turn off into it, and cars out of it cross the oncoming lane to join
    /// the route ahead of the player.
    JunctionRight,
};

/// Adds the lanes of that kind to a segment `length` long whose side roads leave from its middle.
void AddLanes(SceneObject& segment, Lanes lanes, float length);

}  // namespace traffic_content
