#include "engine/scene/scene.h"

Scene::Scene(std::string name) : _top(std::move(name)) {
    _top._topOf = this;
    // The top wakes once the scene is built whole.
    _top._activeSelf = false;
}
