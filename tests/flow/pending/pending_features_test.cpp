#include <gmock/gmock.h>

#include "engine/inject/container.h"
#include "engine/reflect/type_registry.h"
#include "features/tutorial/tutorial_manager.h"
#include "flow/pending/register_pending_types.h"

namespace {

// The composition root binds the stand-ins by their registered names; the screens reach them by the features'
// interfaces and must find nothing to wait for.
TEST(PendingFeatures, BoundByNameTheyOfferNothingToWaitFor) {
    Pending::RegisterTypes();
    Container container;
    for (const char* name : {"PendingTutorialManager"}) {
        const Type* type = TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        container.Bind(*type);
    }

    auto& tutorials = container.Resolve<ITutorialManager>();
    EXPECT_FALSE(tutorials.IsPlaying());
}

}  // namespace
