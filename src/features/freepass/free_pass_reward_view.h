#pragma once

#include <memory>
#include <vector>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "services/configs/composite_config.h"

class Button;
class Label;
class SceneObject;
namespace Game::BackButton {
class IBackButtonManager;
}
namespace Velmora::Rewards {
class IReward;
}

/// The pop-up that presents a reward the free pass just gave: cash as its picture and amount, an item as its picture
/// and description. It can be closed only after a short moment, so that a tap meant for the step does not close it.
class FreePassRewardView final : public Component {
public:
    static constexpr float ContinueDelay = 0.5f;
    static constexpr float PopSeconds = 0.5f;

    void Inject(Injector& inject) override;
    void OnDestroy() override;

    /// Presents the first reward of the list; more than one is a caller's mistake and is logged.
    void Display(const std::vector<std::shared_ptr<Velmora::Rewards::IReward>>& rewards);
    void Close();
    bool ContinueAvailable() const { return _continueAvailable; }
    Velmora::DisposableActions::DisposableAction<>& OnClose() { return _onClose; }

    /// A reward's part of that class. The config loader indexes only the configs' own parts, so the parts of a
    /// reward inside a config are also looked for as authored.
    template <class T>
    static const T* PartOf(const Velmora::Configs::CompositeConfig* parts) {
        if (!parts) return nullptr;
        if (const T* found = parts->Get<T>()) return found;
        for (const auto& part : *parts)
            if (const T* found = dynamic_cast<const T*>(part.get())) return found;
        return nullptr;
    }

    Ref<Button> continueButton;
    Ref<SceneObject> currencyVariant, itemVariant;
    /// The pictures are drawn as text, so an icon is a glyph or an inline sprite name.
    Ref<Label> currencyImage, currencyAmountText, itemImage, itemDescriptionText;

private:
    void PopIn(SceneObject& image);

    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::DisposableActions::DisposableAction<> _onClose;
    Velmora::DisposableActions::CompositeDisposable _backButton, _continue;
    bool _continueAvailable = false;
};
