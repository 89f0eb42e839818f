#pragma once

#include <functional>
#include <map>
#include <ranges>
#include <type_traits>
#include <vector>

#include "common/utility/serialization_callback_receiver.h"
#include "engine/core/exceptions.h"

namespace Velmora::Utility {

/// A dictionary that stores as two parallel lists, for stores that cannot hold a dictionary. Between the hooks the
/// dictionary itself is the truth; the lists only mean something around them. The JSON serializer stores it as an
/// object of its entries, like any dictionary.
template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue>, public ISerializationCallbackReceiver {
public:
    /// The entries in the dictionary's order.
    void OnBeforeSerialize() override {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    /// A repeated key keeps the later value; items beyond the shorter list are ignored. A null key throws, keeping
    /// the entries before it.
    void OnAfterDeserialize() override {
        this->clear();
        for (std::size_t index = 0; index < keyData.size() && index < valueData.size(); index++) {
            if constexpr (std::is_pointer_v<TKey>)
                if (!keyData[index]) throw ArgumentException("A dictionary key cannot be null.");
            (*this)[keyData[index]] = valueData[index];
        }
    }

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;
};

namespace SerializableDictionaryUtility {

/// A new dictionary with one entry per source; a repeated key throws `DuplicateKeyException` and nothing is returned.
template <class Sources, class KeySelector, class ElementSelector>
auto ToSerializableDictionary(const Sources& sources, KeySelector keySelector, ElementSelector elementSelector) {
    using TSource = std::ranges::range_reference_t<const Sources>;
    using Key = std::decay_t<std::invoke_result_t<KeySelector&, TSource>>;
    using Value = std::decay_t<std::invoke_result_t<ElementSelector&, TSource>>;
    if constexpr (std::is_constructible_v<bool, const KeySelector&>)
        if (!keySelector) throw ArgumentException("keySelector");
    if constexpr (std::is_constructible_v<bool, const ElementSelector&>)
        if (!elementSelector) throw ArgumentException("elementSelector");
    SerializableDictionary<Key, Value> dictionary;
    for (auto&& source : sources)
        if (!dictionary.try_emplace(std::invoke(keySelector, source), std::invoke(elementSelector, source)).second)
            throw DuplicateKeyException("An item with the same key has already been added.");
    return dictionary;
}

}  // namespace SerializableDictionaryUtility

}  // namespace Velmora::Utility
