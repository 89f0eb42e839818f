#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "engine/render/texture.h"

/// A named picture: a texture, or the part of one, that menus and records refer to by name. The repository holds no
/// image files, so content makes its pictures in code and registers them under a name for the whole run; saved data
/// and configs link to the registered object, never to a copy.
class Sprite : public Object {
public:
    Sprite() = default;
    Sprite(std::string name, SharedTexture texture, Vec2 uvMin = Vec2{0}, Vec2 uvMax = Vec2{1})
        : _name(std::move(name)), _texture(std::move(texture)), _uvMin(uvMin), _uvMax(uvMax) {}

    const std::string& Name() const { return _name; }
    const SharedTexture& Picture() const { return _texture; }
    /// The part of the texture, from its top left.
    Vec2 UvMin() const { return _uvMin; }
    Vec2 UvMax() const { return _uvMax; }

    BOOST_DESCRIBE_CLASS(Sprite, (Object), (), (), ())

private:
    std::string _name;
    SharedTexture _texture;
    Vec2 _uvMin{0};
    Vec2 _uvMax{1};
};

/// The pictures registered by name, for the whole run.
namespace Sprites {

/// Registers the picture under its name and returns the lasting object. A second registration of a name changes the
/// picture of the object already registered, so links to it stay good.
Sprite* Register(std::string name, SharedTexture texture, Vec2 uvMin = Vec2{0}, Vec2 uvMax = Vec2{1});
/// Null when there is none of that name.
Sprite* Find(std::string_view name);
/// Forgets every picture; links to them must be gone.
void Clear();

}  // namespace Sprites
