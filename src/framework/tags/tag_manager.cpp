/*
 * Indexes initialized tag components by tag key, so that a lookup by tag needs no search of the
 * scene. `Initialize` subscribes two handlers to the lifetime hub, one that adds a component under
 * its tags' keys and one that takes it out on disposal.
 */
#include "framework/tags/tag_manager.h"

#include "framework/lifetime/lifetime.h"

namespace Velmora::Tags {

using Dunmarrow::Delegate;
using Dunmarrow::LifetimeManagement::Lifetime;

namespace {

// One shared empty set, so a failed lookup can return a reference without inserting a key.
const OrderedSet<TagComponent*>& Nothing() {
    static const OrderedSet<TagComponent*> nothing;
    return nothing;
}

}  // namespace

bool TagManager::TryGetKey(const TagConfig* tag, std::string& key) {
    key = tag ? tag->DictionaryKey() : std::string();
    return !key.empty();
}

Task<> TagManager::Initialize() {
    Lifetime::AddInitializedCallback<TagComponent>(
        Delegate<TagComponent&>(*this, &TagManager::HandleTagComponentInitialized));
    Lifetime::AddDisposedCallback<TagComponent>(
        Delegate<TagComponent&>(*this, &TagManager::HandleTagComponentDisposed));
    co_return;
}

void TagManager::HandleTagComponentInitialized(TagComponent& component) {
    std::string key;
    for (const TagConfig* tag : component.Tags())
        if (TryGetKey(tag, key)) _dictionary[key].insert(&component);
}

void TagManager::HandleTagComponentDisposed(TagComponent& component) {
    std::string key;
    for (const TagConfig* tag : component.Tags()) {
        if (!TryGetKey(tag, key)) continue;
        auto found = _dictionary.find(key);
        // Two tags of one component can share a key: the first may erase the emptied set, and the
        // second then finds nothing.
        if (found == _dictionary.end()) continue;
        found->second.erase(&component);
        if (found->second.empty()) _dictionary.erase(found);
    }
}

// The result refers into the dictionary and ends when the last component under that key is
// disposed, so copy it before disposing components in a loop.
const OrderedSet<TagComponent*>& TagManager::GetObjectsWithTag(Ref<const TagConfig> tag) {
    std::string key;
    if (!tag || !TryGetKey(tag.Get(), key)) return Nothing();
    auto found = _dictionary.find(key);
    return found == _dictionary.end() ? Nothing() : found->second;
}

}  // namespace Velmora::Tags
