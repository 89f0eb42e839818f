/*
 * Finds a tutorial step's scene objects by passing lists from provider to provider. No list means
 * no restriction, so a finder searches everything, while an empty list leaves it nothing to
 * search. FirstObject starts a search with no list and takes the first result. Both it and
 * IncludeObjectProvider inject a provider before running it, since the finders use injected
 * pointers without a check.
 */
#include "features/tutorial/objects_provider.h"

#include <algorithm>

#include "collection/merge/merge_item_config.h"
#include "engine/core/exceptions.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "features/tutorial/merge_cell_views.h"
#include "framework/tags/tag_manager.h"
#include "persistence/economy/inventory_item_config.h"
#include "services/configs/config.h"

namespace Velmora::Providers {

void TagObjectsProvider::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_tagManager);
}

Objects TagObjectsProvider::Provide(const Objects& objects) {
    std::vector<Ref<SceneObject>> found;
    for (Tags::TagComponent* component : _tagManager->GetObjectsWithTag(TagConfig.get())) {
        Ref<SceneObject> object = &component->Owner();
        if (objects && std::find(objects->begin(), objects->end(), object) == objects->end()) continue;
        // An object with several matching tag components is listed once, at its first place.
        if (std::find(found.begin(), found.end(), object) == found.end()) found.push_back(object);
    }
    return found;
}

void CellViewItemProvider::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_cellViews);
}

Objects CellViewItemProvider::Provide(const Objects& objects) {
    if (!itemConfig) throw NullReferenceException("A cell provider names no item.");
    // Items are compared by identifier text, not by address.
    const std::string wanted = itemConfig->IdText();
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& object : objects ? *objects : _cellViews->Cells()) {
        if (!object) continue;
        // The cast reaches the Config side of the item, which has IdText. An empty cell gives
        // null, which stays null through the cast and is dropped below.
        const auto* shown = dynamic_cast<const Configs::Config*>(_cellViews->ShownItem(*object));
        if (shown && shown->IdText() == wanted) found.push_back(object);
    }
    return found;
}

void IncludeObjectProvider::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_container);
}

Objects IncludeObjectProvider::Provide(const Objects&) {
    // Starts as none, so the first provider searches without limits; a tag provider followed by an
    // index provider then gives one tagged object.
    Objects result;
    for (const std::shared_ptr<IObjectsProvider>& provider : providers) {
        if (!provider) throw NullReferenceException("An include provider holds an empty provider.");
        if (auto* object = dynamic_cast<Object*>(provider.get())) _container->Inject(*object);
        result = provider->Provide(result);
    }
    return result;
}

Objects ArrayNumObjectProvider::Provide(const Objects& objects) {
    if (!objects) return std::nullopt;
    // Both checks must precede the index: a negative number would turn into a huge unsigned one,
    // and size() - 1 would wrap on an empty list.
    if (num < 0) throw ArgumentException("An index provider's number is negative.");
    if (objects->empty()) throw ArgumentException("An index provider was given no objects.");
    // With 3 objects, num 1 gives index 1 and num 5 gives index 2, the last.
    const std::size_t index = std::min(std::size_t(num), objects->size() - 1);
    return std::vector<Ref<SceneObject>>{(*objects)[index]};
}

SceneObject& FirstObject(Container& container, IObjectsProvider* provider) {
    if (!provider) throw NullReferenceException("The step has no element provider.");
    if (auto* object = dynamic_cast<Object*>(provider)) container.Inject(*object);
    Objects objects = provider->Provide(std::nullopt);
    // The last test catches a listed reference that points to no object, before it is
    // dereferenced.
    if (!objects || objects->empty() || !objects->front())
        throw InvalidOperationException("The step's element provider found nothing.");
    return *objects->front();
}

}  // namespace Velmora::Providers
