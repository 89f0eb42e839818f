#pragma once

#include "gameplay/pickups/scene_object_pool.h"

/// Bills kept for reuse; the road's bills are part of their segments, so nothing takes from it yet.
class CoinsPool final : public SceneObjectPool<CoinsPool> {};
