#pragma once

#include <memory>
#include <string>

#include "common/utility/pool.h"
#include "engine/core/object.h"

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
/// can run at once. The toasts are made on first use, kept across scene loads and never destroyed.
class SystemMessageManager final : public Object, public ISystemMessageManager {
public:
    using PopupPool = Velmora::Utility::Pooling::Pool<SystemMessagePopup*>;

    void Inject(Injector& inject) override;

    void CreateMessage(const std::string& msg) override;
    void CreateAttentionMessage(const std::string& msg) override;

    /// None until the first message of that kind.
    const PopupPool* GeneralPool() const { return _systemMsgGeneralPopupPool.get(); }
    const PopupPool* AttentionPool() const { return _systemMsgAttantionPopupPool.get(); }

    /// For use without the container.
    void SetServices(Velmora::Configs::IConfigProvider* configProvider,
                     Velmora::Factory::IObjectCreator* objectCreator) {
        _configProvider = configProvider;
        _objectCreator = objectCreator;
    }

private:
    void Show(std::unique_ptr<PopupPool>& pool, bool attention, const std::string& msg);

    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Velmora::Factory::IObjectCreator* _objectCreator = nullptr;
    std::unique_ptr<PopupPool> _systemMsgGeneralPopupPool;
    std::unique_ptr<PopupPool> _systemMsgAttantionPopupPool;
    SystemMessageConfig* _config = nullptr;
};

}  // namespace UI::InfoDialog
