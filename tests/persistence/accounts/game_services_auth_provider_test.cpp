#include "persistence/accounts/game_services_auth_provider.h"

#include "engine/device/device.h"
#include "engine/device/game_services.h"
#include "support/engine_test.h"

using Velmora::Auth::AuthResult;
using Velmora::Auth::GameServicesAuthProvider;

namespace {

/// Game services that answer only when the test says.
class ScriptedGameServices final : public IGameServices {
public:
    bool IsAvailable() const override { return true; }
    int AddSignInListener(StatusListener listener) override {
        // The counter is raised before use, so the first id is 1 and an id is not handed out twice
        // by one instance.
        listeners[++next] = std::move(listener);
        return next;
    }
    void RemoveSignInListener(int listener) override { listeners.erase(listener); }
    void SignIn(bool interactive) override {
        if (refuse) throw InvalidOperationException("The sign-in screen could not open.");
        // Adds 1 for an interactive request and 0 for a silent one, and a refused call throws
        // before it is counted.
        signIns += interactive;
    }
    void SignOut() override {}
    bool IsSignedIn() const override { return false; }
    std::string LocalPlayerId() const override { return "g-1"; }
    std::string LocalPlayerName() const override { return "Gina"; }
    void Synchronize(SyncListener) override {}
    int AddSyncListener(SyncListener) override { return 0; }
    void RemoveSyncListener(int) override {}
    bool HasKey(std::string_view) const override { return false; }
    std::optional<std::string> GetString(std::string_view) const override { return std::nullopt; }
    void SetString(std::string_view, std::string_view) override {}
    void Remove(std::string_view) override {}
    std::vector<std::pair<std::string, std::string>> Snapshot() const override { return {}; }

    void Report(SignInStatus status, std::optional<std::string> error = std::nullopt) {
        // Iterates over a copy because a listener may remove itself while it is being called, and
        // erasing its entry from the map under iteration would invalidate the iterator.
        auto all = listeners;
        for (auto& [id, listener] : all) listener(status, error);
    }

    std::map<int, StatusListener> listeners;
    int next = 0;
    int signIns = 0;
    bool refuse = false;
};

class GameServicesAuthProviderTest : public EngineTest {
protected:
    GameServicesAuthProviderTest() {
        auto owned = std::make_unique<ScriptedGameServices>();
        services = owned.get();
        Device::Install(std::move(owned));
    }
    ~GameServicesAuthProviderTest() override { Device::Install(std::unique_ptr<IGameServices>()); }

    std::function<void(AuthResult)> Note() {
        return [this](AuthResult result) { results.push_back(result); };
    }

    ScriptedGameServices* services = nullptr;
    GameServicesAuthProvider provider;
    std::vector<AuthResult> results;
};

}  // namespace

TEST_F(GameServicesAuthProviderTest, OneAttemptAtATimeAnsweredByTheFirstFinalStatus) {
    provider.Authenticate(Note());
    provider.Authenticate(Note());
    EXPECT_EQ(services->signIns, 1) << "the second request is dropped";
    // SigningIn is an intermediate status: it must neither answer the request nor end the attempt.
    services->Report(SignInStatus::SigningIn);
    EXPECT_TRUE(results.empty());
    services->Report(SignInStatus::Failed, "cancelled");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Success);
    EXPECT_EQ(results[0].Error, "cancelled");
    EXPECT_EQ(results[0].Provider, &provider);
    // The provider has to unsubscribe after a final status, otherwise the next attempt would leave
    // two listeners.
    EXPECT_TRUE(services->listeners.empty());

    provider.Authenticate(Note());
    services->Report(SignInStatus::SignedIn);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].Success);
    EXPECT_EQ(provider.PlayerId(), "g-1");
}

TEST_F(GameServicesAuthProviderTest, TenSecondsWithoutAnAnswerFailAndALateStatusIsNotHeard) {
    provider.Authenticate(Note());
    StepSeconds(9.9f);
    EXPECT_TRUE(results.empty());
    // 9.9 s plus 0.2 s makes 10.1 s, just past the ten-second limit, while the check at 9.9 s
    // still finds no answer.
    StepSeconds(0.2f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Success);
    EXPECT_EQ(results[0].Error, std::nullopt);
    services->Report(SignInStatus::SignedIn);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(provider.InProgress());
}

TEST_F(GameServicesAuthProviderTest, ASignInThatCannotStartOrServicesThatAreMissingFailWithTheirReason) {
    // SignIn now throws, and the exception's text has to arrive as the result's Error before
    // Authenticate returns, since no frame is stepped.
    services->refuse = true;
    provider.Authenticate(Note());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Error, "The sign-in screen could not open.");
    EXPECT_FALSE(provider.InProgress());

    Device::Install(std::unique_ptr<IGameServices>());
    provider.Authenticate(Note());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].Error, "Game services is not available on this device");
    // Nothing is asserted afterwards: a failure with no callback to tell just has to return
    // without throwing.
    provider.Authenticate(nullptr);
}
