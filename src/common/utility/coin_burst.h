#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/template.h"

class SceneObject;

// Twelve coins that pop out of a point, spin, and fly one after another into a counter: how the garage and the chest
// room pay cash. The coins only decorate, so their dice are their own and never change a game.
namespace CoinBurst {

struct Options {
    /// What the coins are made under, and from; a plain object when the template is empty.
    SceneObject* parent = nullptr;
    Template coin;
    /// Where they pop out, in the world; they fly to the target's x and y.
    Vec3 start{0};
    Ref<SceneObject> target;
    /// As each coin lands; `first` for the first of them.
    std::function<void(bool first)> landed;
};

void Play(const Options& options);

}  // namespace CoinBurst
