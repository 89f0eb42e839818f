/*
 * Keeps the process-wide table of listenable lifetime types. `Add` files one shared entry under
 * three keys, the perceiver interface, the observer interface and the type itself, and the lookups
 * each search one of those maps by the address of the `Type`.
 */
#include "framework/lifetime/lifetime_types.h"

#include <memory>
#include <unordered_map>

namespace Dunmarrow::LifetimeManagement {

namespace {

struct Listenables {
    std::unordered_map<const Type*, std::shared_ptr<const LifetimeTypes::Entry>> byPerceiver, byObserver, byType;
    std::vector<const Type*> inOrder;
};

// Built on first use, so types can be added before other statics of this file would be ready.
Listenables& Registry() {
    static Listenables all;
    return all;
}

}  // namespace

void LifetimeTypes::Add(const Type& perceiverInterface, const Type& observerInterface, Entry entry) {
    auto shared = std::make_shared<const Entry>(std::move(entry));
    Registry().byPerceiver.try_emplace(&perceiverInterface, shared);
    Registry().byObserver.try_emplace(&observerInterface, shared);
    // The first entry for a type wins; adding it again changes nothing and does not repeat it in
    // `inOrder`.
    if (Registry().byType.try_emplace(shared->type, shared).second) Registry().inOrder.push_back(shared->type);
}

const std::vector<const Type*>& LifetimeTypes::All() {
    return ::Dunmarrow::LifetimeManagement::Registry().inOrder;
}

// Entries are not removed or replaced, so the pointer stays valid after later additions.
const LifetimeTypes::Entry* LifetimeTypes::Of(const Type& type) {
    auto found = Registry().byType.find(&type);
    return found == Registry().byType.end() ? nullptr : found->second.get();
}

const LifetimeTypes::Entry* LifetimeTypes::PerceivedBy(const Type& perceiverInterface) {
    auto found = Registry().byPerceiver.find(&perceiverInterface);
    return found == Registry().byPerceiver.end() ? nullptr : found->second.get();
}

const LifetimeTypes::Entry* LifetimeTypes::ObservedBy(const Type& observerInterface) {
    auto found = Registry().byObserver.find(&observerInterface);
    return found == Registry().byObserver.end() ? nullptr : found->second.get();
}

}  // namespace Dunmarrow::LifetimeManagement
