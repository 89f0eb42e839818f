/*
 * Serves each request with a popup whose object is inactive, and makes and lists a new one when
 * none is. Deactivating an item's object is what frees it: there is no release call, and nothing
 * here takes an item off the list.
 */
#include "gameplay/risky_moment/risky_moment_items_container.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/risky_moment/risky_moment_item.h"

namespace CorvaneGames::Rvq3d::RiskyMoment::UI {

void RiskyMomentItemsContainer::Show(Vec3 position, Sprite* picture) {
    Ref<RiskyMomentItem> item = GetItem();
    if (!item) return;
    // Without a picture a reused item keeps the texture of its last showing.
    if (item->image && picture) item->image->texture = picture->Picture();
    // The place must be set before the item's `Show`, since `RiskyMomentItemStandart` works out
    // its target from where the item is then.
    item->Owner().SetPosition(position);
    SceneObject& root = _itemsRoot ? *_itemsRoot : Owner();
    SceneObject& destination = _itemDest ? *_itemDest : root;
    item->Show(root, destination);
}

Ref<RiskyMomentItem> RiskyMomentItemsContainer::GetItem() {
    Ref<RiskyMomentItem> item;
    if (TryGetRiskyMomentItem(_riskyMomentItems, item)) return item;
    return CreateNewItem();
}

bool RiskyMomentItemsContainer::TryGetRiskyMomentItem(const std::vector<Ref<RiskyMomentItem>>& items,
                                                      Ref<RiskyMomentItem>& item) {
    for (const auto& each : items)
        if (each && !each->Owner().ActiveSelf()) {
            item = each;
            return true;
        }
    return false;
}

Ref<RiskyMomentItem> RiskyMomentItemsContainer::CreateNewItem() {
    if (!_itemTemplate) return nullptr;
    SceneObject& root = _itemsRoot ? *_itemsRoot : Owner();
    SceneObject& object = Instantiate(_itemTemplate, root);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    object.SetLocalScale(Vec3(1));
    Ref<RiskyMomentItem> item = object.Get<RiskyMomentItem>();
    // An object without the component is not listed, and the caller gets null.
    if (item) _riskyMomentItems.push_back(item);
    return item;
}

}  // namespace CorvaneGames::Rvq3d::RiskyMoment::UI
