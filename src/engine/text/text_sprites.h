#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

/// A picture that texts can show inline with `<sprite name="…">`: an icon of the currency, a key, a play sign.
struct TextSprite {
    SharedTexture texture;
    /// The part of the texture, from its top left.
    Vec2 uvMin{0};
    Vec2 uvMax{1};
    /// Width over height, as it is shown.
    float aspect = 1;
    /// Tinted by the text's colour, as a single-colour icon; otherwise drawn in its own colours.
    bool tinted = false;
};

/// The pictures texts can name, for the whole run.
namespace TextSprites {

/// Replaces a picture of the same name.
void Register(std::string name, TextSprite sprite);
/// Null when there is none of that name.
const TextSprite* Find(std::string_view name);
void Clear();

}  // namespace TextSprites
