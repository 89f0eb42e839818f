#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/tables/table_record_converter.h"
#include "engine/reflect/describe.h"

namespace Velmora::Configs {
class IConfigProvider;
}

namespace Velmora::Rewards {

/// Reads a reward from two columns: the id of a rewards-table entry, which makes it, and the amount. An id that no
/// entry has gives no reward.
class RewardConverter final : public TableRecordConverter {
public:
    void Inject(Injector& inject) override;
    bool CanConvert(const Type& objectType) const override;
    Object* Convert() override;

    std::string RewardId;
    std::int32_t RewardAmount = 0;

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(RewardConverter, (TableRecordConverter), (RewardId, RewardAmount), (), ())

private:
    Configs::IConfigProvider* _configProvider = nullptr;
    /// The rewards live as long as the converter, which the table keeps.
    std::vector<std::shared_ptr<Object>> _made;
};

}  // namespace Velmora::Rewards
