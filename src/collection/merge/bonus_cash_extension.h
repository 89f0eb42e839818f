#pragma once

#include "services/configs/composite_parts.h"

/// The part of an item kind that raises the player's cash income while the item is owned: its bonus in percent.
struct BonusCashExtension : Velmora::Configs::Int {
    BOOST_DESCRIBE_CLASS(BonusCashExtension, (Velmora::Configs::Int), (), (), ())
};
