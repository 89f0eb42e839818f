#pragma once

#include <ranges>
#include <string>
#include <string_view>

#include "engine/core/exceptions.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"

/// Finds the classes that data files name, so that they can be created. The program is one code module, "Game",
/// whose classes are those of the type registry.
class AssemblyHelper {
public:
    /// A registered class by its dotted name; null, with an error logged, when none has it. An empty name is an
    /// `ArgumentException`. Found classes are remembered under the name asked for.
    static const Type* GetTypeFromAllAssemblies(std::string_view typeName, bool ignoreCase = false);

    /// Every registered class that can be made and has a base made from the template of that dotted name, such as
    /// "Velmora.Conditions.ConditionData"; looked for as the result is walked. A name with arguments is an
    /// `ArgumentException`.
    static auto FindGenericImplementations(std::string_view genericInterface) {
        if (genericInterface.empty() || genericInterface.find('<') != genericInterface.npos)
            throw ArgumentException("The provided type must be a generic type definition.");
        std::string prefix = std::string(genericInterface) + "<";
        return TypeRegistry::All() | std::views::filter([prefix = std::move(prefix)](const Type* type) {
                   if (!type->CanCreate()) return false;
                   for (const Type* ancestor : type->Ancestors())
                       if (ancestor->Name().starts_with(prefix)) return true;
                   return false;
               });
    }
};
