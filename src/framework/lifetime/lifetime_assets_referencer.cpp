/*
 * Provides one referencer per engine, searching the scenes before making one, and switches its
 * assets together with its own creation and destruction.
 */
#include "framework/lifetime/lifetime_assets_referencer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/per_engine.h"

namespace Dunmarrow::LifetimeManagement {

namespace {

struct ReferencerState {
    Ref<LifetimeAssetsReferencer> instance;
    // Cleared once a referencer is found or made, which is what spares later calls the scene
    // search.
    bool needsInstance = true;
};

Template& ReferencerTemplate() {
    // Built on first use and shared by every engine, unlike the state above.
    static Template source;
    return source;
}

}  // namespace

void LifetimeAssetsReferencer::SetTemplate(Template source) {
    ReferencerTemplate() = std::move(source);
}

LifetimeAssetsReferencer& LifetimeAssetsReferencer::Instance() {
    ReferencerState& state = PerEngine<ReferencerState>();
    if (state.needsInstance) {
        state.instance = Scenes::FindComponent<LifetimeAssetsReferencer>();
        state.needsInstance = !state.instance;
    }
    if (state.needsInstance) {
        Ref<LifetimeAssetsReferencer> made;
        if (const Template& source = ReferencerTemplate()) made = Instantiate(source).Get<LifetimeAssetsReferencer>();
        // Also reached when the template yields an object without this component.
        if (!made) made = Scenes::NewObject("LifetimeAssetsReferencer").Add<LifetimeAssetsReferencer>();
        state.instance = made;
        state.needsInstance = false;
    }
    return *state.instance;
}

// The list must be filled by now and hold no null entries; an asset added later is not switched on
// here.
void LifetimeAssetsReferencer::OnCreate() {
    std::string text = "Lifetime assets switched on:";
    for (const auto& asset : lifetimeAssets) {
        text += "\n" + asset->GetType().Name();
        asset->OnLifetimeEnable();
    }
    Log::Info("{}", text);
}

void LifetimeAssetsReferencer::OnDestroy() {
    for (const auto& asset : lifetimeAssets) asset->OnLifetimeDisable();
}

}  // namespace Dunmarrow::LifetimeManagement
