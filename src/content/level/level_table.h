#pragma once

#include <memory>

class LevelData;

namespace level_content {

/// The level table: which segments each level strings together, in driving order. Every level has an even number
/// of segments: the start with its passenger, then a drop-off and a pick-up in turn, ending on a drop-off.
std::shared_ptr<const LevelData> LevelTable();

}  // namespace level_content
