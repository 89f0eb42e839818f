/*
 * Enters enabled suns into the list in Graphics and takes them out again.
 */
#include "engine/render/sun.h"

#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

Vec3 Sun::Direction() const {
    return Owner().Forward();
}

void Sun::OnEnable() {
    Graphics::Current()._suns.push_back(this);
}

void Sun::OnDisable() {
    if (Graphics* graphics = Graphics::Existing()) std::erase(graphics->_suns, this);
}

Sun::~Sun() {
    // Covers destruction without OnDisable; erasing one already gone does nothing.
    if (Graphics* graphics = Graphics::Existing()) std::erase(graphics->_suns, this);
}
