/*
 * Translates between picture ids and registered picture names, with one map for each direction.
 */
#include "services/configs/sprite_dictionary.h"

#include "engine/render/sprite.h"

namespace Velmora::Configs {

Sprite* SpriteDictionary::SpriteOf(std::string_view id) const {
    auto found = SpriteById.find(std::string(id));
    return found == SpriteById.end() ? nullptr : Sprites::Find(found->second);
}

const std::string* SpriteDictionary::IdOf(const Sprite& sprite) const {
    auto found = IdBySprite.find(sprite.Name());
    return found == IdBySprite.end() ? nullptr : &found->second;
}

void SpriteDictionary::Rebuild() {
    IdBySprite.clear();
    // `emplace` keeps the first entry: with "a" and "b" both naming "sun", "sun" maps back to "a".
    for (const auto& [id, name] : SpriteById) IdBySprite.emplace(name, id);
}

}  // namespace Velmora::Configs
