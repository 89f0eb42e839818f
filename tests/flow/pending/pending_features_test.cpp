#include <gmock/gmock.h>

#include "engine/inject/container.h"
#include "engine/reflect/type_registry.h"
#include "features/rateus/rate_us_manager.h"
#include "flow/pending/register_pending_types.h"

namespace {

// The composition root binds the stand-ins by their registered names; the screens reach them by the features'
// interfaces and must find nothing to wait for.
TEST(PendingFeatures, BoundByNameTheyOfferNothingToWaitFor) {
    Pending::RegisterTypes();
    Container container;
    for (const char* name : {"PendingRateUsManager"}) {
        const Type* type = TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        container.Bind(*type);
    }

    auto& rateUs = container.Resolve<IRateUsManager>();
    rateUs.RegisterGamePlayed();
    for (int sessionLength : {0, 5, 100}) EXPECT_FALSE(rateUs.TryBeginWindowShow(sessionLength)) << sessionLength;
}

}  // namespace
