#pragma once

#include <vector>

#include "common/utility/ordered_set.h"
#include "common/utility/serialization_callback_receiver.h"

namespace Velmora::Utility {

/// A set that stores as a list, in the order its elements were added; repeats in the list collapse into one.
template <class TValue>
class SerializableHashSet : public OrderedSet<TValue>, public ISerializationCallbackReceiver {
public:
    void OnBeforeSerialize() override { valueData.assign(this->begin(), this->end()); }

    void OnAfterDeserialize() override {
        this->clear();
        for (const TValue& value : valueData) this->insert(value);
    }

    std::vector<TValue> valueData;
};

}  // namespace Velmora::Utility
