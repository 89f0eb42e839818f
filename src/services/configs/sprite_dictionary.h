#pragma once

#include <map>
#include <string>

#include "engine/reflect/describe.h"
#include "services/configs/config.h"

class Sprite;

namespace Velmora::Configs {

/// The ids that saved records and configs store pictures as. A picture is named by its registered name (`Sprites`),
/// so the table reads from the asset without the pictures it names having been made yet.
class SpriteDictionary final : public TypedConfig {
public:
    /// The authored table: id to the picture's name.
    std::map<std::string, std::string> SpriteById;
    /// The inverse, stored with the asset; `Rebuild` makes it again from `SpriteById`.
    std::map<std::string, std::string> IdBySprite;

    /// The registered picture of that id; null when the id is not in the table or names no registered picture.
    Sprite* SpriteOf(std::string_view id) const;
    /// The id a picture is stored as; null when it is not in the table.
    const std::string* IdOf(const Sprite& sprite) const;
    /// Makes `IdBySprite` the inverse of `SpriteById` (a picture under two ids keeps the first in id order).
    void Rebuild();

    BOOST_DESCRIBE_CLASS(SpriteDictionary, (TypedConfig), (SpriteById, IdBySprite), (), ())
};

}  // namespace Velmora::Configs
