#pragma once

#include "gameplay/pickups/scene_object_pool.h"

/// The bursts that collected bills leave behind.
class CoinsVfxPool final : public SceneObjectPool<CoinsVfxPool> {};
