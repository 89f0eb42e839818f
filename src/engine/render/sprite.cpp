/*
 * Keeps one Sprite per name in a map that owns them, made at first use.
 */
#include "engine/render/sprite.h"

#include <map>
#include <memory>

namespace {

std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& Registered() {
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    return sprites;
}

}  // namespace

namespace Sprites {

Sprite* Register(std::string name, SharedTexture texture, Vec2 uvMin, Vec2 uvMax) {
    auto& sprites = Registered();
    // Copies the name into the key, so it can still be moved from below; a new name gets a null
    // slot.
    auto& slot = sprites[name];
    if (slot)
        *slot = Sprite(std::move(name), std::move(texture), uvMin, uvMax);
    else
        slot = std::make_unique<Sprite>(std::move(name), std::move(texture), uvMin, uvMax);
    return slot.get();
}

Sprite* Find(std::string_view name) {
    auto& sprites = Registered();
    auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second.get();
}

void Clear() {
    Registered().clear();
}

}  // namespace Sprites
