#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/reflect/describe.h"

namespace Velmora::Configs {

/// A small typed part of a configuration: an icon, a description, an integer id. Parts are found by their exact class.
struct ICompositeConfigPart {
    virtual ~ICompositeConfigPart() = default;
};
BOOST_DESCRIBE_STRUCT(ICompositeConfigPart, (), ())

/// The parts a configuration carries beside its own fields, with a fallback to a parent composite (an inventory item
/// answers with its own parts first and its configuration's second). At most one part of each class.
class CompositeConfig {
public:
    CompositeConfig() = default;
    explicit CompositeConfig(std::vector<std::shared_ptr<ICompositeConfigPart>> parts);
    CompositeConfig(const CompositeConfig& other);
    CompositeConfig& operator=(const CompositeConfig& other);

    CompositeConfig& SetParent(const CompositeConfig* parent) {
        _parent = parent;
        return *this;
    }
    /// Replaces the part of the same class for lookups; enumeration still shows the authored parts only.
    CompositeConfig& Add(std::shared_ptr<ICompositeConfigPart> part);

    /// This composite's part of exactly `T`, else its parent's, nearest first; null when none has one.
    template <class T>
    T* Get() const {
        auto found = _dictionary.find(typeid(T));
        if (found != _dictionary.end()) return dynamic_cast<T*>(found->second.get());
        return _parent ? _parent->Get<T>() : nullptr;
    }
    template <class T>
    bool Has() const {
        return Get<T>() != nullptr;
    }

    auto begin() const { return parts.begin(); }
    auto end() const { return parts.end(); }

    /// Rebuilds the index from `parts`, as after every load. A repeated class or an empty slot throws
    /// (`DuplicateKeyException`, `NullReferenceException`) and leaves the index as it was.
    void OnAfterDeserialize();

    /// The authored parts, each stored with its class.
    std::vector<std::shared_ptr<ICompositeConfigPart>> parts;

    BOOST_DESCRIBE_CLASS(CompositeConfig, (), (parts), (), ())

private:
    const CompositeConfig* _parent = nullptr;
    std::map<std::type_index, std::shared_ptr<ICompositeConfigPart>> _dictionary;
};

}  // namespace Velmora::Configs
