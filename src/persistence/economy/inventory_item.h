#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "common/events/disposable_action.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Velmora::Inventory {

template <class TItem>
class InventoryItemConfig;

/// One stack of one kind of item. Only the inventory changes its count.
template <class TConfig = void>
class InventoryItem;

template <>
class InventoryItem<void> : public Object {
public:
    using CountChange = std::pair<std::int32_t, std::int32_t>;

    std::int32_t Count() const { return count; }
    /// Raises `CountChangedAction` with (previous, current), also when the count stays.
    void SetCount(std::int32_t value);
    InventoryItemConfig<void>* Config() const { return config; }
    void SetConfig(InventoryItemConfig<void>* value) { config = value; }

    DisposableActions::DisposableAction<CountChange>& CountChangedAction() { return _countChangedAction; }

    bool Initialized() const { return _initialized; }
    /// Runs `OnInitialized` once.
    void Initialize();

    /// A GUID text, lower case with hyphens.
    std::string InstanceId;
    InventoryItemConfig<void>* config = nullptr;
    std::int32_t count = 0;

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(InventoryItem, (Object), (InstanceId, config, count), (), ())

protected:
    /// Where item classes of the game prepare themselves.
    virtual void OnInitialized() {}

private:
    DisposableActions::DisposableAction<CountChange> _countChangedAction;
    bool _initialized = false;
};

/// A stack whose configuration is a `TConfig`.
template <class TConfig>
class InventoryItem : public InventoryItem<void> {
public:
    /// The configuration as a `TConfig`; null when it is of another class.
    TConfig* Config() const {
        if (!_typedConfig || _typedFrom != config) {
            _typedConfig = dynamic_cast<TConfig*>(config);
            _typedFrom = config;
        }
        return _typedConfig;
    }

    BOOST_DESCRIBE_CLASS(InventoryItem, (InventoryItem<void>), (), (), ())

private:
    mutable TConfig* _typedConfig = nullptr;
    mutable const InventoryItemConfig<void>* _typedFrom = nullptr;
};

}  // namespace Velmora::Inventory
