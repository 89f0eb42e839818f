#pragma once

#include <cstdint>

class Injector;
class Type;

/// Takes the next number from the program's one counter. Ids start at 1 and are never reused.
int NextInstanceId();

namespace detail {

/// Outlives an object for as long as any `Ref` points at it.
struct Liveness {
    int id;
    int holders;
    bool alive;
};

inline void Release(Liveness* liveness) {
    if (liveness && --liveness->holders == 0) delete liveness;
}

}  // namespace detail

/// The root of every class with an identity: scene objects, components, services, configurations and whatever the type
/// registry can create. Interfaces do not derive from it; they are reached with `dynamic_cast`.
class Object {
public:
    Object() = default;
    /// A copy is another object, with an id of its own.
    Object(const Object&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): an object keeps its own id, so there is nothing to copy.
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    int GetInstanceID() const { return _id; }
    const Type& GetType() const;

    /// Names the services that this object needs: `inject(_wallet, _ads);`. An override calls its base's.
    virtual void Inject(Injector&) {}

protected:
    /// From here on every `Ref` to this object is stale.
    void ExpireRefs();

private:
    template <class T>
    friend class Ref;

    detail::Liveness* Hold() const;

    int _id = NextInstanceId();
    mutable detail::Liveness* _liveness = nullptr;
};
