#pragma once

#include <vector>

#include "engine/core/ref.h"

class SceneObject;
namespace Data::Items {
class IMergeItemConfig;
}

namespace Velmora::Providers {

/// What the merge board's cells show, for the tutorials that point at a car on the board. The screens answer it, so
/// that the tutorials need not know how the board is drawn.
class IMergeCellViews {
public:
    virtual ~IMergeCellViews() = default;
    /// The objects of every cell view of the loaded scenes, the board's and the equipment row's.
    virtual std::vector<Ref<SceneObject>> Cells() = 0;
    /// The item that the cell view on the object shows; none for an empty cell or an object without a cell view.
    virtual const Data::Items::IMergeItemConfig* ShownItem(SceneObject& object) = 0;
};

}  // namespace Velmora::Providers
