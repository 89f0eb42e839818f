/*
 * Walks the tree below a root recursively and appends the bills it finds; a repeated call appends
 * them again.
 */
#include "gameplay/pickups/coins_controller.h"

#include "engine/scene/scene_object.h"
#include "gameplay/pickups/coin.h"

void CoinsController::FindAllChildCoins(SceneObject& root) {
    for (SceneObject* child : root.Children()) {
        if (Ref<Coin> coin = child->Get<Coin>()) _coins.push_back(coin);
        FindAllChildCoins(*child);
    }
}
