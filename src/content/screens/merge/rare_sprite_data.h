#pragma once

#include "collection/merge/type_rarity.h"
#include "flow/home/picture.h"

namespace GameUI::Merge {

/// The frame a cell shows around an item of one rarity.
struct RareSpriteData {
    Data::Items::TypeRarity rarity = Data::Items::TypeRarity::None;
    Picture sprite;

    Data::Items::TypeRarity Rarity() const { return rarity; }
    const Picture& Sprite() const { return sprite; }
};

}  // namespace GameUI::Merge
