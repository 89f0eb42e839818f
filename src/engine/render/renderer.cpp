/*
 * Ties a renderer's place in Graphics to its being enabled, with the destructor as a fallback.
 */
#include "engine/render/renderer.h"

#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

Renderer::~Renderer() {
    // The derived class is already destroyed here, so Unregister must not ask for its bounds or
    // meshes.
    if (Graphics* graphics = Graphics::Existing(); graphics && _registered) graphics->Unregister(*this);
}

void Renderer::OnEnable() {
    Graphics::Current().Register(*this);
}

void Renderer::OnDisable() {
    if (_visible) {
        // Leaving the world is leaving every view.
        _visible = false;
        Owner().Notify([](Component& component) { component.OnBecameInvisible(); });
    }
    if (Graphics* graphics = Graphics::Existing()) graphics->Unregister(*this);
}
