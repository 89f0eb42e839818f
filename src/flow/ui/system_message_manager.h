#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/utility/pool.h"
#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/scene/template.h"

class IAssetManager;
class Injector;

namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Factory {
class IObjectCreator;
}

namespace UI::InfoDialog {

class SystemMessageConfig;
class SystemMessagePopup;

/// Short floating messages that tell the player something cannot be done.
class ISystemMessageManager {
public:
    virtual ~ISystemMessageManager() = default;
    virtual void CreateMessage(const std::string& msg) = 0;
    /// The same in the attention toast.
    virtual void CreateAttentionMessage(const std::string& msg) = 0;
};

/// Shows each message in a toast of its own, taken from a pool and given back when it has finished, so that several
/// can run at once. The toasts are made on first use, kept across scene loads and never destroyed. A kind's template
/// is loaded by its first message, which shows as soon as it is there, a frame later.
class SystemMessageManager final : public Object, public ISystemMessageManager {
public:
    using PopupPool = Velmora::Utility::Pooling::Pool<SystemMessagePopup*>;
    /// The asset group that holds the toasts' templates for the whole run.
    static constexpr const char* AssetGroup = "SystemMessages";

    void Inject(Injector& inject) override;

    void CreateMessage(const std::string& msg) override;
    void CreateAttentionMessage(const std::string& msg) override;

    /// None until the first message of that kind.
    const PopupPool* GeneralPool() const { return _systemMsgGeneralPopupPool.get(); }
    const PopupPool* AttentionPool() const { return _systemMsgAttantionPopupPool.get(); }

    /// For use without the container.
    void SetServices(Velmora::Configs::IConfigProvider* configProvider, Velmora::Factory::IObjectCreator* objectCreator,
                     IAssetManager* assetManager) {
        _configProvider = configProvider;
        _objectCreator = objectCreator;
        _assetManager = assetManager;
    }

private:
    /// One kind of toast: its pool and the template it is made from.
    struct Kind {
        explicit Kind(std::unique_ptr<PopupPool>& pool) : pool(pool) {}

        std::unique_ptr<PopupPool>& pool;
        Template source;
        /// Messages that came while the template was loading.
        std::vector<std::string> waiting;
        std::optional<Task<>> load;
        bool loading = false;
    };

    void Show(Kind& kind, bool attention, const std::string& msg);
    void Display(Kind& kind, const std::string& msg);
    Task<> Load(bool attention);

    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Velmora::Factory::IObjectCreator* _objectCreator = nullptr;
    IAssetManager* _assetManager = nullptr;
    /// Each made on its first message.
    std::unique_ptr<PopupPool> _systemMsgGeneralPopupPool, _systemMsgAttantionPopupPool;
    Kind _general{_systemMsgGeneralPopupPool}, _attention{_systemMsgAttantionPopupPool};
    SystemMessageConfig* _config = nullptr;
};

}  // namespace UI::InfoDialog
