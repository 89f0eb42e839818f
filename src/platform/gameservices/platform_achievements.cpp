/*
 * Answers achievement calls from one JSON progress file per player and leaves signing in to the
 * device's game services. `Current` and `Install` share a single installed instance. Sign-in
 * results come back through one listener on the game services, which `State::Report` passes on to
 * this class's own listeners. Progress is read from disk for each request rather than cached.
 * Posted work holds the state weakly and does nothing once the object is gone.
 */
#include "platform/gameservices/platform_achievements.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/async/main_thread.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "engine/device/game_services.h"
#include "engine/device/http.h"
#include "engine/device/outbox.h"
#include "engine/json/json_exception.h"
#include "engine/json/json_serializer.h"

namespace {

// A local static is built at first use, so it is ready even for a call made while other statics
// are being set up.
std::unique_ptr<IPlatformAchievements>& Installed() {
    static std::unique_ptr<IPlatformAchievements> achievements;
    return achievements;
}

void Note(JsonValue call) {
    Device::Outbox().Record(LocalPlatformAchievements::Service, call);
}

// The order matters: the services are only asked for once the device is known to have them.
bool HasGameServices() {
    return Device::HasGameServices() && Device::GameServices().IsAvailable();
}

GameServicesError NotSignedIn() {
    return {LocalPlatformAchievements::SignInFailedCode, "No player is signed in."};
}

}  // namespace

IPlatformAchievements* PlatformAchievements::Current() {
    return Installed().get();
}

// The former instance is destroyed here, so a pointer from an earlier `Current` must not be kept
// across this call.
void PlatformAchievements::Install(std::unique_ptr<IPlatformAchievements> achievements) {
    Installed() = std::move(achievements);
}

struct LocalPlatformAchievements::State {
    int nextListener = 0;
    std::map<int, StatusListener> listeners;
    /// The game services' listener that feeds ours; 0 until the first listener comes.
    int gameServicesListener = 0;

    // Loops over a copy because a listener may add or remove listeners while it is being called.
    void Report(bool signedIn, const std::optional<GameServicesError>& error) {
        auto copy = listeners;
        for (auto& [id, listener] : copy) listener(signedIn, error);
    }

    static std::string PlayerId() { return Device::GameServices().LocalPlayerId(); }

    static std::filesystem::path ProgressFile() {
        return Device::Application().DataFolder() / "achievements" / (PercentEncode(PlayerId()) + ".json");
    }

    /// Id to the highest percent reported, in the order first reported.
    static JsonValue ReadProgress() {
        std::optional<std::string> text;
        try {
            text = Device::Files().TryRead(ProgressFile());
        } catch (const std::exception& error) {
            Log::Warning("The achievements could not be read: {}", error.what());
        }
        if (!text) return JsonValue::object();
        try {
            JsonValue json = JsonSerializer::Parse(*text);
            if (json.is_object()) return json;
        } catch (const JsonException&) {
        }
        // Text that does not parse and JSON that is not an object both end up here.
        Log::Error("The achievements file '{}' is damaged; it starts afresh.", ProgressFile().string());
        return JsonValue::object();
    }
};

LocalPlatformAchievements::LocalPlatformAchievements() : _state(std::make_shared<State>()) {}

// The device may have lost its game services before this object goes, so their presence is checked
// again before the listener is taken off.
LocalPlatformAchievements::~LocalPlatformAchievements() {
    if (_state->gameServicesListener && Device::HasGameServices())
        Device::GameServices().RemoveSignInListener(_state->gameServicesListener);
}

bool LocalPlatformAchievements::IsSignedIn() const {
    return HasGameServices() && Device::GameServices().IsSignedIn();
}

// The first listener also hooks up to the game services, and later ones share that hook. If the
// device has no game services yet, the next call tries again.
int LocalPlatformAchievements::AddStatusListener(StatusListener listener) {
    if (!_state->gameServicesListener && Device::HasGameServices()) {
        _state->gameServicesListener = Device::GameServices().AddSignInListener(
            [weak = std::weak_ptr(_state)](SignInStatus status, const std::optional<std::string>& error) {
                auto state = weak.lock();
                // `SigningIn` is not passed on, as `Report` can only say signed in or not.
                // `SignedOut` arrives as false without an error, `Failed` as false with one.
                if (!state || status == SignInStatus::SigningIn) return;
                if (status == SignInStatus::Failed)
                    state->Report(false, GameServicesError{SignInFailedCode, error.value_or("")});
                else
                    state->Report(status == SignInStatus::SignedIn, std::nullopt);
            });
    }
    const int id = ++_state->nextListener;
    _state->listeners.emplace(id, std::move(listener));
    return id;
}

void LocalPlatformAchievements::RemoveStatusListener(int listener) {
    _state->listeners.erase(listener);
}

// The call is noted even when there are no game services; the listeners then hear nothing. A
// normal result comes through the hook set in `AddStatusListener`.
void LocalPlatformAchievements::SignInSilently() {
    Note({{"call", "sign_in_silently"}});
    if (!HasGameServices()) return;
    try {
        Device::GameServices().SignIn(false);
    } catch (const std::exception& error) {
        // An exception becomes a failed sign-in reported from posted work, so listeners are not
        // called from inside this method. The message is copied because `error` ends with the
        // handler.
        MainThread::Post([weak = std::weak_ptr(_state), message = std::string(error.what())] {
            if (auto state = weak.lock()) state->Report(false, GameServicesError{SignInFailedCode, message});
        });
    }
}

// An empty id gives no handle; any other is accepted without checking that such an achievement
// exists.
std::optional<PlatformAchievementHandle> LocalPlatformAchievements::CreateAchievement(std::string_view id) {
    if (id.empty()) return std::nullopt;
    return PlatformAchievementHandle{std::string(id)};
}

void LocalPlatformAchievements::ReportProgress(const PlatformAchievementHandle& achievement, double percent,
                                               ProgressAnswer answer) {
    MainThread::Post([this, weak = std::weak_ptr(_state), id = achievement.id, percent, answer = std::move(answer)] {
        // `this` may be used below only because the state still lives, which the object alone
        // owns. The check must stay ahead of any member call.
        if (!weak.lock()) return;
        // Asked when the posted work runs, not when progress was reported, so the player signed in
        // by then gets the progress.
        if (!IsSignedIn()) {
            Note({{"call", "progress"}, {"id", id}, {"percent", percent}, {"refused", "signed out"}});
            if (answer) answer(false, NotSignedIn());
            return;
        }
        Note({{"call", "progress"}, {"player", State::PlayerId()}, {"id", id}, {"percent", percent}});
        JsonValue progress = State::ReadProgress();
        // Progress never goes down: a report of 40 after 60 keeps 60, and one of 75 stores 75. An
        // entry that is not a number is replaced. The file is written either way, and success is
        // answered only after that.
        if (!progress.contains(id) || !progress[id].is_number() || progress[id].get<double>() < percent)
            progress[id] = percent;
        try {
            Device::Files().WriteAtomically(State::ProgressFile(), progress.dump(2));
        } catch (const std::exception& error) {
            Log::Warning("The achievement '{}' could not be stored: {}", id, error.what());
            if (answer) answer(false, GameServicesError{0, error.what()});
            return;
        }
        if (answer) answer(true, std::nullopt);
    });
}

// Answers before it returns, unlike `ReportProgress`. Only ids found in the progress file are
// listed, so an achievement without a stored report does not appear, and the id also serves as the
// title.
void LocalPlatformAchievements::LoadAchievementDescriptions(DescriptionsAnswer answer) {
    if (!answer) return;
    if (!IsSignedIn()) {
        answer({}, NotSignedIn());
        return;
    }
    std::vector<PlatformAchievementDescription> descriptions;
    const JsonValue progress = State::ReadProgress();
    for (const auto& [id, percent] : progress.items())
        descriptions.push_back(
            {.id = id, .platformId = id, .title = id, .maximumPoints = 100, .numberOfStepsRequiredToUnlock = 100});
    answer(descriptions, std::nullopt);
}

// Shows nothing itself: the call is noted and answered with true later, unless this object is gone
// by then.
void LocalPlatformAchievements::ShowAchievementsUI(std::function<void(bool shown)> answer) {
    Note({{"call", "show_achievements"}});
    MainThread::Post([weak = std::weak_ptr(_state), answer = std::move(answer)] {
        if (weak.lock() && answer) answer(true);
    });
}
