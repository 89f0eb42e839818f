#pragma once

#include <functional>
#include <string_view>

#include "engine/render/mesh.h"

/// Meshes generated once and shared by every object that shows them, found by a key that says what was asked for
/// ("wheel 0.38 0.32"). Meshes are plain data, so the cache outlives any one engine; it lets go of meshes that nothing
/// shows once it has grown to twice what it held after the last time it did.
namespace kit::MeshCache {

/// The mesh under `key`, made by `make` the first time it is asked for.
SharedMesh Get(std::string_view key, const std::function<Mesh()>& make);
/// Lets go of every mesh that nothing shows: called once a level's road is laid, so that what the cache holds is
/// what the present street needs, whatever the streets before it showed.
void LetGoOfUnused();
/// How many meshes are held: a street built twice holds no more than built once.
int Count();
/// How many of them nothing shows.
int Unshown();

}  // namespace kit::MeshCache
