#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/reflect/describe.h"

class Container;
class SceneObject;
namespace Velmora::Inventory {
template <class TItem>
class InventoryItemConfig;
}
namespace Velmora::Tags {
class ITagManager;
class TagConfig;
}  // namespace Velmora::Tags

namespace Velmora::Providers {

/// Scene objects, or none at all (which is not the same as an empty list).
using Objects = std::optional<std::vector<Ref<SceneObject>>>;

/// Finds the scene objects a tutorial step acts on, maybe among those another provider found.
class IObjectsProvider {
public:
    virtual ~IObjectsProvider() = default;
    virtual Objects Provide(const Objects& objects) = 0;
};

/// The objects that carry a tag, in the order the tag manager knows them; given objects, only those among them.
class TagObjectsProvider final : public Object, public IObjectsProvider {
public:
    std::shared_ptr<Tags::TagConfig> TagConfig;

    void Inject(Injector& inject) override;
    Objects Provide(const Objects& objects) override;

    BOOST_DESCRIBE_CLASS(TagObjectsProvider, (Object), (TagConfig), (), ())

private:
    Tags::ITagManager* _tagManager = nullptr;
};

class IMergeCellViews;

/// The cells that show a given merge item, among the objects given or else among all the cell views; empty cells and
/// cells of other items are dropped.
class CellViewItemProvider final : public Object, public IObjectsProvider {
public:
    Inventory::InventoryItemConfig<void>* itemConfig = nullptr;

    void Inject(Injector& inject) override;
    Objects Provide(const Objects& objects) override;

    BOOST_DESCRIBE_CLASS(CellViewItemProvider, (Object), (itemConfig), (), ())

private:
    IMergeCellViews* _cellViews = nullptr;
};

/// Runs its providers in order, each on what the one before found; the first is given none.
class IncludeObjectProvider final : public Object, public IObjectsProvider {
public:
    std::vector<std::shared_ptr<IObjectsProvider>> providers;

    void Inject(Injector& inject) override;
    /// Its own input is not used; none for an empty list.
    Objects Provide(const Objects& objects) override;

    BOOST_DESCRIBE_CLASS(IncludeObjectProvider, (Object), (providers), (), ())

private:
    Container* _container = nullptr;
};

/// The one object at index `num` of its input, or the last one when there are fewer; none for none.
class ArrayNumObjectProvider final : public Object, public IObjectsProvider {
public:
    int num = 0;

    /// A negative `num` or an empty input is an authoring error.
    Objects Provide(const Objects& objects) override;

    BOOST_DESCRIBE_CLASS(ArrayNumObjectProvider, (Object), (num), (), ())
};

/// The first object a provider finds, injected first; a provider that finds nothing is an authoring error.
SceneObject& FirstObject(Container& container, IObjectsProvider* provider);

}  // namespace Velmora::Providers
