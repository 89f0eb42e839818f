/*
 * Writes the bonus from the inventory into a label, once on enable and again on each inventory
 * change until the view is disabled.
 */
#include "content/screens/merge/income_view.h"

#include <fmt/format.h>

#include "collection/merge/inventory_manager_extension.h"
#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "engine/ui/label.h"
#include "persistence/economy/inventory_manager.h"

using namespace Velmora::DisposableActions;

void IncomeView::Inject(Injector& inject) {
    inject(_inventoryManager);
}

void IncomeView::OnEnable() {
    // Drops a listener left from an earlier enable; otherwise two would refresh the label on one
    // change.
    _subscription.Dispose();
    AddTo(AddListener<const Velmora::Inventory::IReadOnlyInventoryChanges*>(
              _inventoryManager->InventoryChangeAction(),
              [this](const Velmora::Inventory::IReadOnlyInventoryChanges*) { Refresh(); }),
          _subscription);
    // Changes made while the view was disabled were not heard, so the label catches up here.
    Refresh();
}

void IncomeView::OnDisable() {
    _subscription.Dispose();
}

void IncomeView::Refresh() {
    // The float's shortest text: 15 gives "15%", 12.5 gives "12.5%".
    if (incomeCount)
        incomeCount->SetText(
            fmt::format("{}%", InventoryManagerExtension::GetBonusCashMultiplierInPercents(*_inventoryManager)));
}
