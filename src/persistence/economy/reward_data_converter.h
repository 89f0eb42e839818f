#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/tables/table_record_converter.h"
#include "engine/reflect/describe.h"
#include "persistence/economy/reward_data.h"

namespace Velmora::Rewards {

/// Makes a rewards-table entry of the class that its "RewardType" column names, and has the same rows fill it.
class RewardDataConverter final : public TableRecordConverterOf<RewardData> {
public:
    /// A name that finds no class, or a class that is no table entry, is an error of the table.
    void CompleteLoad() override;
    std::vector<ITableRecord*> GetAdditionalObjectsToParse(const SubConfigDelimiter*& delimiter) override;
    RewardData* ConvertGeneric() override;

    std::string RewardType;

    static void Annotate(ShapeNotes& notes) { notes.Member("RewardType").Add(ParseField("RewardType")); }
    BOOST_DESCRIBE_CLASS(RewardDataConverter, (TableRecordConverterOf<RewardData>), (RewardType), (), ())

private:
    RewardData* _current = nullptr;
    /// The entries live as long as the converter, which the table keeps.
    std::vector<std::unique_ptr<RewardData>> _made;
};

}  // namespace Velmora::Rewards
