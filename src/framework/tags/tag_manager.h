#pragma once

#include <string>
#include <unordered_map>

#include "common/initialization/initializable_async.h"
#include "common/utility/ordered_set.h"
#include "engine/core/ref.h"
#include "framework/tags/tag_component.h"

namespace Velmora::Tags {

/// Finds the live components that carry a tag.
class ITagManager {
public:
    virtual ~ITagManager() = default;
    /// The components initialized and not yet disposed that carry the tag: a live view, in the order they came,
    /// that changes as components come and go (copy it to create or destroy tagged objects while walking it). Empty
    /// for a null or destroyed tag, a tag without a key, or one nobody carries.
    virtual const OrderedSet<TagComponent*>& GetObjectsWithTag(Ref<const TagConfig> tag) = 0;
};

/// Indexes tag components by the keys of their tags, from the lifetime hub's initialized and disposed reports.
/// Components initialized before its start-up are not seen.
class TagManager : public Object, public ITagManager, public IInitializableAsync {
public:
    const OrderedSet<TagComponent*>& GetObjectsWithTag(Ref<const TagConfig> tag) override;
    Task<> Initialize() override;

    /// The tag's key; false for a null tag or an empty key.
    static bool TryGetKey(const TagConfig* tag, std::string& key);

private:
    void HandleTagComponentInitialized(TagComponent& component);
    void HandleTagComponentDisposed(TagComponent& component);

    std::unordered_map<std::string, OrderedSet<TagComponent*>> _dictionary;
};

}  // namespace Velmora::Tags
