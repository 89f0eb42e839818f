#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Object;
struct Shape;

/// What a class is at run time. Its name and bases come from the compiler, so every class has a `Type`; only those
/// added to the `TypeRegistry` can be found by name, created and serialized. Compare types by address or with `==`.
class Type {
public:
    static const Type& Of(const std::type_info& info);

    /// With dots between namespaces: "Velmora.Time.TimeManager".
    const std::string& Name() const { return _name; }
    /// Without namespaces or enclosing classes.
    std::string_view ShortName() const;

    /// Direct bases, interfaces included, in declaration order.
    const std::vector<const Type*>& Bases() const { return _bases; }
    /// Every base, direct or not, each once, depth first.
    const std::vector<const Type*>& Ancestors() const { return _ancestors; }
    /// True for the class itself and for each of its ancestors.
    bool IsA(const Type& other) const;

    bool CanCreate() const { return bool(_factory); }
    /// Throws when the class is abstract or not registered.
    std::unique_ptr<Object> Create() const;

    /// Its members, for the serializer; null when it is not registered or describes none.
    const Shape* GetShape() const { return _shape; }

    bool operator==(const Type& other) const { return this == &other; }

private:
    friend class TypeRegistry;

    explicit Type(const std::type_info& info);

    std::string _name;
    std::vector<const Type*> _bases;
    std::vector<const Type*> _ancestors;
    std::function<std::unique_ptr<Object>()> _factory;
    const Shape* _shape = nullptr;
};

template <class T>
const Type& TypeOf() {
    static const Type& type = Type::Of(typeid(T));
    return type;
}
