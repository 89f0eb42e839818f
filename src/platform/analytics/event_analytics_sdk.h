#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json_fwd.h"

/// How the game starts the event-analytics SDK.
struct EventAnalyticsActivation {
    std::string apiKey;
    std::uint32_t sessionTimeoutSec = 300;
    bool logs = false;
    bool firstActivationAsUpdate = true;
    bool dataSendingEnabled = true;
    bool locationTracking = false;
    /// The player's id as the SDK should know it; none when the game has none.
    std::optional<std::string> userProfileId;
};

/// The event-analytics SDK as the device offers it: events are a name and a JSON text. It is ready some time after
/// `Activate`, never during the call; until then it drops what it is handed.
class IEventAnalyticsSdk {
public:
    virtual ~IEventAnalyticsSdk() = default;

    virtual void Activate(const EventAnalyticsActivation& activation) = 0;
    virtual bool IsActivated() const = 0;
    virtual void ReportEvent(std::string_view name, std::string_view json) = 0;
    /// Uploads what the SDK has buffered now instead of at its next interval.
    virtual void SendEventsBuffer() = 0;
    virtual void PauseSession() = 0;
    virtual void ResumeSession() = 0;
    virtual void ReportError(std::string_view condition, std::string_view stackTrace) = 0;
    /// A set of user attributes to merge into the player's profile.
    virtual void ReportUserProfile(const JsonValue& attributes) = 0;
    virtual std::string DeviceId() const = 0;
};

namespace EventAnalyticsSdk {
/// Null when the device has no such SDK.
IEventAnalyticsSdk* Current();
/// Replaces the SDK; null removes it.
void Install(std::unique_ptr<IEventAnalyticsSdk> sdk);
}  // namespace EventAnalyticsSdk

/// The SDK's stand-in on this machine: it notes each call in the outbox "event-analytics" (never the key) and becomes
/// activated in the frame after `Activate`, on the main thread. Before that, events are noted as dropped.
class LocalEventAnalyticsSdk final : public IEventAnalyticsSdk {
public:
    LocalEventAnalyticsSdk();

    void Activate(const EventAnalyticsActivation& activation) override;
    bool IsActivated() const override { return *_activated; }
    void ReportEvent(std::string_view name, std::string_view json) override;
    void SendEventsBuffer() override;
    void PauseSession() override;
    void ResumeSession() override;
    void ReportError(std::string_view condition, std::string_view stackTrace) override;
    void ReportUserProfile(const JsonValue& attributes) override;
    std::string DeviceId() const override;

    static constexpr std::string_view Service = "event-analytics";

private:
    // Shared with the answer posted to the next frame, which may come after this stand-in has gone.
    std::shared_ptr<bool> _activated;
};
