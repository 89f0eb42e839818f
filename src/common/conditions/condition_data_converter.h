#pragma once

#include <memory>
#include <string>

#include "common/conditions/condition_data.h"
#include "common/tables/table_record_converter.h"
#include "engine/reflect/describe.h"

namespace Velmora::Conditions {

/// Makes the condition data that the column "ConditionType" names by its class, for the balance tables.
class ConditionDataConverter final : public TableRecordConverter {
public:
    bool CanConvert(const Type& objectType) const override { return objectType.IsA(TypeOf<IConditionData>()); }
    /// The table links what it is given; the converter keeps the node it made last alive for it.
    Object* Convert() override;
    /// None for an empty name. A name of no class, or of a class that is no condition data, throws before anything
    /// is made: the text comes from a download.
    std::shared_ptr<IConditionData> ConvertGeneric();

    std::string ConditionType;

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(ConditionDataConverter, (TableRecordConverter), (ConditionType), (), ())

private:
    std::shared_ptr<IConditionData> _made;
};

}  // namespace Velmora::Conditions
