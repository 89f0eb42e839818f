#pragma once

#include <functional>
#include <string>

#include "engine/render/mesh.h"

class SceneObject;

namespace kit {

/// A house's two meshes on `building`: its walls, sills and slabs, which throw its shadow, and on a "Panes" child its
/// glass, frames and shutters, which lie within that shadow and throw none. Both come from one call of `make`, which
/// appends to the empty `walls` and `panes` it is given, and are cached under `key`; either may be asked for again
/// alone once the cache has let it go.
void AddHouseMeshes(SceneObject& building, const std::string& key,
                    const std::function<void(Mesh& walls, Mesh& panes)>& make);

}  // namespace kit
