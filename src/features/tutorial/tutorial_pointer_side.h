#pragma once

#include "engine/reflect/describe.h"

/// Where the tutorial's pointer stands against the element it points at.
enum class TutorialPointerSide { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4, Center = 5 };
BOOST_DESCRIBE_ENUM(TutorialPointerSide, None, Top, Bottom, Left, Right, Center)
