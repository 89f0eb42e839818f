/*
 * Keeps one map of pictures by name for the whole program, which Register fills, Find reads and
 * Clear empties.
 */
#include "engine/text/text_sprites.h"

#include <map>

namespace {
std::map<std::string, TextSprite, std::less<>>& Sprites() {
    static std::map<std::string, TextSprite, std::less<>> sprites;
    return sprites;
}
}  // namespace

void TextSprites::Register(std::string name, TextSprite sprite) {
    Sprites()[std::move(name)] = std::move(sprite);
}

const TextSprite* TextSprites::Find(std::string_view name) {
    auto found = Sprites().find(name);
    // Map entries do not move when others are added, so the pointer holds until Clear; registering
    // the same name again changes the picture behind it.
    return found == Sprites().end() ? nullptr : &found->second;
}

void TextSprites::Clear() {
    Sprites().clear();
}
