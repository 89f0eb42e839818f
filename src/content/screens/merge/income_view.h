#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Label;
namespace Velmora::Inventory {
class IInventoryManager;
}

/// The merge screen's income: how many percent the owned items add to every fare, kept up to date while shown.
class IncomeView final : public Component {
public:
    Ref<Label> incomeCount;

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Velmora::Inventory::IInventoryManager* _inventoryManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _subscription;
};
