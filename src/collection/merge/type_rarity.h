#pragma once

#include <string>

#include "engine/reflect/describe.h"

namespace Data::Items {

/// How rare an item is: its frame on the board and its name in the analytics.
enum class TypeRarity { None = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4, Unique = 5 };
BOOST_DESCRIBE_ENUM(TypeRarity, None, Common, Rare, Epic, Legendary, Unique)

/// The member's name in lower case ("common", "rare" ...), as reports and records write a rarity.
std::string RarityText(TypeRarity rarity);

}  // namespace Data::Items
