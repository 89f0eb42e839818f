#pragma once

#include "engine/reflect/describe.h"
#include "services/configs/config.h"

/// One kind of investor: how it is offered and how it pays. Its body is the point's passenger in a business suit.
class InvestorConfig final : public Velmora::Configs::Config, public Velmora::Configs::ISearchableConfig {
public:
    /// Offers the investor for an ad once the ordinary passenger is in; otherwise it simply gets in too.
    bool IsShowRewardOnStart = false;
    /// At the drop-off, opens the panel that pays the share once more for a second ad instead of paying at once.
    bool IsShowRewardOnFinish = false;
    /// Shows the car's investor glow and the counter of the investor's money during the ride.
    bool IsEnableCounter = false;

    BOOST_DESCRIBE_CLASS(InvestorConfig, (Velmora::Configs::Config, Velmora::Configs::ISearchableConfig),
                         (IsShowRewardOnStart, IsShowRewardOnFinish, IsEnableCounter), (), ())
};
