/*
 * Keeps a fog listed with the graphics module from its enabling until it is disabled or destroyed.
 */
#include "engine/render/fog.h"

#include "engine/render/graphics.h"

void Fog::OnEnable() {
    Graphics::Current()._fogs.push_back(this);
}

void Fog::OnDisable() {
    if (Graphics* graphics = Graphics::Existing()) std::erase(graphics->_fogs, this);
}

Fog::~Fog() {
    if (Graphics* graphics = Graphics::Existing()) std::erase(graphics->_fogs, this);
}
