/*
 * Keeps an index of parts by class beside the authored list, and lookups read only the index.
 * Rebuilding it from the list drops whatever `Add` put in.
 */
#include "services/configs/composite_config.h"

#include "engine/core/exceptions.h"

namespace Velmora::Configs {

CompositeConfig::CompositeConfig(std::vector<std::shared_ptr<ICompositeConfigPart>> authored)
    : parts(std::move(authored)) {
    OnAfterDeserialize();
}

// Copies share the part objects and the unowned parent pointer. The index is copied, not rebuilt,
// so added parts carry over.
CompositeConfig::CompositeConfig(const CompositeConfig& other)
    : parts(other.parts), _parent(other._parent), _dictionary(other._dictionary) {}

CompositeConfig& CompositeConfig::operator=(const CompositeConfig& other) {
    if (this == &other) return *this;
    parts = other.parts;
    _parent = other._parent;
    _dictionary = other._dictionary;
    return *this;
}

CompositeConfig& CompositeConfig::Add(std::shared_ptr<ICompositeConfigPart> part) {
    if (!part) throw ArgumentException("a composite part cannot be null");
    // `typeid` on a reference to the object gives its actual class, the key `Get` looks for.
    const ICompositeConfigPart& held = *part;
    _dictionary[typeid(held)] = std::move(part);
    return *this;
}

void CompositeConfig::OnAfterDeserialize() {
    std::map<std::type_index, std::shared_ptr<ICompositeConfigPart>> index;
    for (const auto& part : parts) {
        if (!part) throw NullReferenceException("a composite config has an empty part");
        const ICompositeConfigPart& held = *part;
        if (!index.emplace(typeid(held), part).second)
            throw DuplicateKeyException("a composite config has two parts of one class");
    }
    // Swapped in only once every part has passed.
    _dictionary = std::move(index);
}

}  // namespace Velmora::Configs
