/*
 * Loads an overlay template in the background and keeps at most one live copy of it on screen. The
 * loading task and the slot share the template object, so a finished load shows up in HasTemplate
 * without a callback.
 */
#include "monetization/ads/reward_loading_canvas_slot.h"

#include "engine/assets/addressables.h"
#include "engine/async/task.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace Velmora::Ads {

namespace {

/// Owns what it needs across its waits: the slot may be gone when the load ends.
Task<> LoadTemplate(std::shared_ptr<Template> target, std::string address) {
    try {
        std::vector<AssetLocation> locations = co_await Addressables::Current().Locate(address);
        // An address that leads to something other than a template is treated like a missing one.
        if (locations.empty() || !locations.front().isTemplate) {
            Log::Warning("[AdManager] There is no reward loading canvas '{}'.", address);
            co_return;
        }
        AssetHandle handle = Addressables::Current().Load(locations.front());
        co_await handle.Completion();
        *target = handle.TemplateResult();
        // The handle is given back only after the result has been copied into the shared template.
        handle.Release();
    } catch (const std::exception& error) {
        // Load does not wait for this task, so a failure is logged here and the slot simply stays
        // without a new template.
        Log::Warning("[AdManager] The reward loading canvas '{}' cannot be loaded: {}", address, error.what());
    }
}

}  // namespace

// The pointer is set from the start and only its content is empty, so the other methods can
// dereference it without a test.
RewardLoadingCanvasSlot::RewardLoadingCanvasSlot() : _template(std::make_shared<Template>()) {}

RewardLoadingCanvasSlot::~RewardLoadingCanvasSlot() = default;

void RewardLoadingCanvasSlot::Load(std::string address) {
    if (address.empty()) return;
    LoadTemplate(_template, std::move(address));
}

void RewardLoadingCanvasSlot::SetTemplate(const Template& source) {
    *_template = source;
}

bool RewardLoadingCanvasSlot::HasTemplate() const {
    return bool(*_template);
}

void RewardLoadingCanvasSlot::Show(int sortOrder) {
    // Runs before the template test, so an old overlay goes even when no new one can be made.
    Hide();
    if (!HasTemplate()) return;
    SceneObject& canvas = Instantiate(*_template);
    canvas.KeepAcrossScenes();
    if (Ref<Canvas> root = canvas.Get<Canvas>()) root->sortOrder = sortOrder;
    _canvas = canvas;
}

void RewardLoadingCanvasSlot::Hide() {
    if (_canvas) _canvas->Destroy();
    _canvas = {};
}

}  // namespace Velmora::Ads
