#pragma once

#include <type_traits>

#include "engine/core/object.h"
#include "engine/reflect/shape_of.h"
#include "engine/reflect/type.h"

/// The classes that data may name. Each folder adds its own in one `RegisterTypes`; adding a class again does nothing.
class TypeRegistry {
public:
    /// `name` replaces the C++ name where stored files know the class by another. A described class brings its
    /// members, so that it can be serialized.
    template <class T>
    static void Add(std::string_view name = {}) {
        Factory factory;
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
            factory = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        Add(TypeOf<T>(), name, std::move(factory), RecordShapeOf<T>());
    }

    /// By dotted name; null when there is none.
    static const Type* Find(std::string_view name);
    /// In the order they were added.
    static const std::vector<const Type*>& All();
    /// The name that stored files use for the class: the one given to `Add`, else its dotted C++ name.
    static std::string_view NameOf(const Type& type);

private:
    using Factory = std::function<std::unique_ptr<Object>()>;

    static void Add(const Type& type, std::string_view name, Factory factory, const Shape* shape);
};
