#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Controllers::Merge {
class IMergeManager;
}

namespace GameUI::Merge {

class CellView;
class MergeWindow;

/// The equipment row as a drop area: an item dropped on it merges with an equal equipped item, else takes the first
/// equipment cell, whose item goes to the field in its place.
class EquipZone final : public Component {
public:
    Ref<MergeWindow> mergeWindow;

    void Equip(CellView& currentCell);

    void Inject(Injector& inject) override;

private:
    Controllers::Merge::IMergeManager* _mergeManager = nullptr;
};

}  // namespace GameUI::Merge
