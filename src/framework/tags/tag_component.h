#pragma once

#include <memory>
#include <vector>

#include "common/utility/ordered_set.h"
#include "framework/lifetime/lifetime_behaviour.h"
#include "framework/tags/tag_config.h"

namespace Velmora::Tags {

/// Marks its object with tags, so that code finds it by tag while it is initialized.
class TagComponent : public Dunmarrow::LifetimeManagement::LifetimeBehaviour {
public:
    /// As authored; null entries and duplicates allowed.
    std::vector<std::shared_ptr<const TagConfig>> tags;

    /// The tags in force, each once: empty until the component is constructed.
    const OrderedSet<const TagConfig*>& Tags() const { return _tags; }

protected:
    void Construct() override {
        _tags.clear();
        for (const auto& tag : tags) _tags.insert(tag.get());
    }

private:
    OrderedSet<const TagConfig*> _tags;
};

}  // namespace Velmora::Tags
