#include "flow/ui/system_message_manager.h"

#include "common/events/observable_extensions.h"
#include "common/factory/object_creator.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "flow/ui/system_message_config.h"
#include "flow/ui/system_message_popup.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_provider.h"

namespace UI::InfoDialog {

using namespace Velmora::DisposableActions;

void SystemMessageManager::Inject(Injector& inject) {
    inject(_configProvider, _objectCreator, _assetManager);
}

void SystemMessageManager::CreateMessage(const std::string& msg) {
    Show(_general, false, msg);
}

void SystemMessageManager::CreateAttentionMessage(const std::string& msg) {
    Show(_attention, true, msg);
}

void SystemMessageManager::Show(Kind& kind, bool attention, const std::string& msg) {
    if (!kind.pool) {
        if (!_config) _config = &_configProvider->Get<SystemMessageConfig>();
        Kind* owner = &kind;
        kind.pool = std::make_unique<PopupPool>([this, owner]() -> SystemMessagePopup* {
            // Kept across scene loads: the pool owns its toasts for the whole run.
            return &_objectCreator->InstantiatePersistent<SystemMessagePopup>(owner->source, nullptr);
        });
    }
    if (!kind.source) {
        kind.waiting.push_back(msg);
        if (!kind.loading) {
            kind.loading = true;
            kind.load.emplace(Load(attention));
        }
        return;
    }
    Display(kind, msg);
}

void SystemMessageManager::Display(Kind& kind, const std::string& msg) {
    PopupPool* pool = kind.pool.get();
    const bool isNew = pool->FreeCount() == 0;
    SystemMessagePopup* popup = pool->Get();
    // A new toast goes back to the pool that made it whenever it has finished; a free one is not given back twice.
    if (isNew) AddListener(popup->OnClosed, [pool, popup] { pool->Release(popup); });
    popup->Initialize(msg);
}

Task<> SystemMessageManager::Load(bool attention) {
    // The service lives for the whole run, so it outlasts the load.
    Kind& kind = attention ? _attention : _general;
    const std::string address = attention ? _config->AttentionPopup : _config->GeneralPopup;
    try {
        std::shared_ptr<TemplateAsset> asset = co_await _assetManager->LoadAsset<TemplateAsset>(AssetGroup, address);
        if (asset) kind.source = asset->Source;
    } catch (const std::exception& error) {
        Log::Error("[SystemMessage] The toast '{}' cannot be loaded: {}", address, error.what());
    }
    kind.loading = false;
    std::vector<std::string> waiting = std::exchange(kind.waiting, {});
    if (kind.source)
        for (const std::string& msg : waiting) Display(kind, msg);
}

}  // namespace UI::InfoDialog
