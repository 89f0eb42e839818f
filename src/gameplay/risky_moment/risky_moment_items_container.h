#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Sprite;

namespace CorvaneGames::Rvq3d::RiskyMoment::UI {

class RiskyMomentItem;

/// The popups of one kind: it reuses a free one or makes another, so that near misses at once each get their own.
class RiskyMomentItemsContainer : public Component {
public:
    /// `position` is a world point.
    void Show(Vec3 position, Sprite* picture);
    /// A free item, else a new one.
    Ref<RiskyMomentItem> GetItem();
    /// The first item of the list whose object is inactive.
    static bool TryGetRiskyMomentItem(const std::vector<Ref<RiskyMomentItem>>& items, Ref<RiskyMomentItem>& item);
    Ref<RiskyMomentItem> CreateNewItem();
    int ItemCount() const { return int(_riskyMomentItems.size()); }

    std::vector<Ref<RiskyMomentItem>> _riskyMomentItems;
    /// Makes an object with a `RiskyMomentItem`.
    Template _itemTemplate;
    Ref<SceneObject> _itemsRoot;
    /// Its local position is where the popups travel.
    Ref<SceneObject> _itemDest;
};

}  // namespace CorvaneGames::Rvq3d::RiskyMoment::UI
