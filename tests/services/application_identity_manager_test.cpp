/*
 * Checks that the manager takes over an identity when the request succeeds and stays without one
 * when it is refused. The identity source is set in static state and answers a frame later, so the
 * time before the answer can be seen as well.
 */
#include "services/app/application_identity_manager.h"

#include "publisher-common/identity/application_identity.h"
#include "support/engine_test.h"

using namespace Corvane::Application::Identity;
using Corvane::Common::Async::Operations::OperationResult;

namespace {

/// Answers one fixed result in the next frame.
struct FixedIdentity : IApplicationIdentity {
    explicit FixedIdentity(IdentityResult answer) : answer(std::move(answer)) {}
    // Waiting a frame leaves the request pending when Initialize returns. The token and the time
    // limit are not used.
    Task<IdentityResult> RequestAsync(CancellationToken, TimeSpan) override {
        co_await NextFrame();
        co_return answer;
    }
    IdentityResult answer;
};

class ApplicationIdentityManagerTest : public EngineTest {
protected:
    void TearDown() override {
        // The sources are static and would otherwise carry over into the next test.
        ApplicationIdentity::SetIdentity(nullptr);
        ApplicationIdentity::SetDefault(nullptr);
        EngineTest::TearDown();
    }
    static IdentityResult Answer(std::string identity, bool success) {
        return std::make_shared<const OperationResult<std::string>>(std::move(identity), success, "");
    }
};

TEST_F(ApplicationIdentityManagerTest, KeepsASuccessfulIdentityAndNothingElse) {
    ApplicationIdentity::SetIdentity(std::make_unique<FixedIdentity>(Answer("abc", true)));
    ApplicationIdentityManager manager;
    Task<> start = manager.Initialize();
    EXPECT_FALSE(manager.CUID().has_value());
    Await(start);
    EXPECT_EQ(manager.CUID(), "abc");

    ApplicationIdentity::SetIdentity(std::make_unique<FixedIdentity>(Answer("", false)));
    // The default refuses as well, so whichever source is asked, no success can come back.
    ApplicationIdentity::SetDefault(std::make_unique<FixedIdentity>(Answer("", false)));
    ApplicationIdentityManager refused;
    Await(refused.Initialize());
    EXPECT_FALSE(refused.CUID().has_value());
}

}  // namespace
