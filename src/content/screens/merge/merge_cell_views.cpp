#include "content/screens/merge/merge_cell_views.h"

#include "content/screens/merge/cell_view.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace GameUI::Merge {

std::vector<Ref<SceneObject>> MergeCellViews::Cells() {
    std::vector<Ref<SceneObject>> cells;
    // The board is built hidden and shown when opened; a tutorial may look for its cells before that.
    for (const Ref<CellView>& view : Scenes::FindComponents<CellView>(Inactive::Include))
        cells.emplace_back(&view->Owner());
    return cells;
}

const Data::Items::IMergeItemConfig* MergeCellViews::ShownItem(SceneObject& object) {
    Ref<CellView> view = object.Get<CellView>();
    return view ? view->CurrentMergeItem() : nullptr;
}

}  // namespace GameUI::Merge
