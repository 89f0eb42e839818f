#include "flow/ui/system_message_manager.h"

#include "common/events/observable_extensions.h"
#include "common/factory/object_creator.h"
#include "engine/inject/injector.h"
#include "flow/ui/system_message_config.h"
#include "flow/ui/system_message_popup.h"
#include "services/configs/config_provider.h"

namespace UI::InfoDialog {

using namespace Velmora::DisposableActions;

void SystemMessageManager::Inject(Injector& inject) {
    inject(_configProvider, _objectCreator);
}

void SystemMessageManager::CreateMessage(const std::string& msg) {
    Show(_systemMsgGeneralPopupPool, false, msg);
}

void SystemMessageManager::CreateAttentionMessage(const std::string& msg) {
    Show(_systemMsgAttantionPopupPool, true, msg);
}

void SystemMessageManager::Show(std::unique_ptr<PopupPool>& pool, bool attention, const std::string& msg) {
    if (!pool) {
        _config = &_configProvider->Get<SystemMessageConfig>();
        pool = std::make_unique<PopupPool>([this, attention]() -> SystemMessagePopup* {
            const Template& source = attention ? _config->AttentionPopup : _config->GeneralPopup;
            // Kept across scene loads: the pool owns its toasts for the whole run.
            auto& popup = _objectCreator->InstantiatePersistent<SystemMessagePopup>(source, nullptr);
            return &popup;
        });
    }
    PopupPool* owner = pool.get();
    const bool isNew = owner->FreeCount() == 0;
    SystemMessagePopup* popup = owner->Get();
    // A new toast goes back to the pool that made it whenever it has finished; a free one is not given back twice.
    if (isNew) AddListener(popup->OnClosed, [owner, popup] { owner->Release(popup); });
    popup->Initialize(msg);
}

}  // namespace UI::InfoDialog
