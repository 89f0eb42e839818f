#pragma once

#include "engine/core/object.h"
#include "features/tutorial/merge_cell_views.h"

namespace GameUI::Merge {

/// Answers the tutorials from the cell views of the merge screens that are loaded.
class MergeCellViews final : public Object, public Velmora::Providers::IMergeCellViews {
public:
    std::vector<Ref<SceneObject>> Cells() override;
    const Data::Items::IMergeItemConfig* ShownItem(SceneObject& object) override;
};

}  // namespace GameUI::Merge
