/*
 * Turns a class name from a table column into a new condition data object, looking the class up by
 * reflection and checking its kind before creating it.
 */
#include "common/conditions/condition_data_converter.h"

#include "common/tables/parse_field.h"
#include "common/utility/assembly_helper.h"

namespace Velmora::Conditions {

void ConditionDataConverter::Annotate(ShapeNotes& notes) {
    notes.Member("ConditionType").Add(ParseField("ConditionType"));
}

Object* ConditionDataConverter::Convert() {
    // Replaces the converter's hold on the previous node, so a raw pointer returned earlier needs
    // another owner by now.
    _made = ConvertGeneric();
    return dynamic_cast<Object*>(_made.get());
}

std::shared_ptr<IConditionData> ConditionDataConverter::ConvertGeneric() {
    if (ConditionType.empty()) return nullptr;
    const Type* type = AssemblyHelper::GetTypeFromAllAssemblies(ConditionType, false);
    if (!type) throw ArgumentException("No condition data can be made of '" + ConditionType + "'.");
    // The name comes from a download: nothing of a class that is no condition data is ever made.
    if (!type->IsA(TypeOf<IConditionData>()))
        throw InvalidCastException(type->Name() + " is not a kind of condition data.");
    std::shared_ptr<Object> made = type->Create();
    // Shares ownership with `made` while pointing at its `IConditionData` part, so the whole
    // object lives as long as the result.
    return std::shared_ptr<IConditionData>(made, dynamic_cast<IConditionData*>(made.get()));
}

}  // namespace Velmora::Conditions
