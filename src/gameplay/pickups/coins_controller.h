#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Coin;

/// A segment's group of bills, in driving order.
class CoinsController : public Component {
public:
    /// Every bill under `root`, depth first, each before its own children.
    void FindAllChildCoins(SceneObject& root);
    const std::vector<Ref<Coin>>& Coins() const { return _coins; }

private:
    std::vector<Ref<Coin>> _coins;
};
