#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "common/blackboard/blackboard.h"
#include "engine/core/ref.h"
#include "engine/json/json_serializer.h"

namespace Velmora::Blackboard {

/// Writes a blackboard as one JSON object with a member per variable, `{"Type": "int,Game", "Value": 3}`, and reads it
/// back into a new blackboard. Variables that hold engine objects are left out; the values are written with the JSON
/// serializer's defaults. The value types are those the converter knows: the plain ones, and those added with
/// `RegisterValueType`.
class BlackboardJsonConverter {
public:
    static std::string Write(const Blackboard& blackboard);
    /// A name of no known type fails the whole read; members that are not objects are skipped.
    static std::shared_ptr<Blackboard> Read(std::string_view text);

    template <class TValue>
    static void RegisterValueType() {
        VariableType type;
        type.valueType = &TypeOf<TValue>();
        type.write = [](const IVariable& variable) -> std::optional<std::string> {
            const TValue& value = static_cast<const Variable<TValue>&>(variable).Value();
            if constexpr (IsEngineLink<TValue>) {
                // A link to an asset or a scene object has no text; an empty one is a null.
                if (value) return std::nullopt;
                return "null";
            } else {
                return JsonSerializer().Write(value);
            }
        };
        type.read = [](std::string_view valueText) -> std::shared_ptr<IVariable> {
            if constexpr (IsEngineLink<TValue>) {
                (void)valueText;
                return std::make_shared<Variable<TValue>>();
            } else {
                TValue value{};
                JsonSerializer().Populate(valueText, value);
                return std::make_shared<Variable<TValue>>(std::move(value));
            }
        };
        Add(type, NameOf(TypeOf<TValue>()));
    }

    /// "Dotted.Name,Game": how the member "Type" names a value type.
    static std::string NameOf(const Type& valueType);

private:
    template <class T>
    struct IsRef : std::false_type {};
    template <class T>
    struct IsRef<Ref<T>> : std::true_type {};
    template <class T>
    static constexpr bool IsEngineLink = std::is_pointer_v<T> || IsRef<T>::value;

    struct VariableType {
        const Type* valueType = nullptr;
        /// None for a value that is left out.
        std::function<std::optional<std::string>(const IVariable&)> write;
        std::function<std::shared_ptr<IVariable>(std::string_view valueText)> read;
    };
    /// Filled as types are first named, and with the plain types on first use.
    struct VariableTypeMap {
        std::unordered_map<std::string, VariableType> byName;
        std::unordered_map<const Type*, const VariableType*> byType;
    };

    static VariableTypeMap& Types();
    static void Add(const VariableType& type, std::string name);
};

}  // namespace Velmora::Blackboard
