#pragma once

#include "engine/reflect/describe.h"

namespace Data::Merge {

enum class LockedType { Unlock = 0, AdLocked = 1 };
BOOST_DESCRIBE_ENUM(LockedType, Unlock, AdLocked)

/// How one field cell starts: open, or locked until rewarded ads open it.
struct CellData {
    /// The field cell it applies to.
    int index = 0;
    LockedType lockedType = LockedType::Unlock;

    int Index() const { return index; }
    Data::Merge::LockedType LockedType() const { return lockedType; }
};
BOOST_DESCRIBE_STRUCT(CellData, (), (index, lockedType))

/// The field's columns (x) and rows (y).
struct FieldSize {
    int x = 0;
    int y = 0;
};
BOOST_DESCRIBE_STRUCT(FieldSize, (), (x, y))

}  // namespace Data::Merge
