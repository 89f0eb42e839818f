#pragma once

#include "gameplay/skid_marks/pool.h"
#include "gameplay/skid_marks/skid_mark.h"

namespace CorvaneGames::Rvq3d {

/// The car's tyre marks, six made up front.
class SkidMarksPool : public Pool<SkidMark> {};

}  // namespace CorvaneGames::Rvq3d
