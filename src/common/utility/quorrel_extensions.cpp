/*
 * Asks each direct child of an object to destroy itself, in order.
 */
#include "common/utility/quorrel_extensions.h"

#include "engine/scene/scene_object.h"

namespace Quorrel::Extensions {

void ClearAllChild(SceneObject& object) {
    for (SceneObject* child : object.Children()) child->Destroy();
}

}  // namespace Quorrel::Extensions
