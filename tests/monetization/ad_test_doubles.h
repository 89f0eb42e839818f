/*
 * Replaces the services that ad code depends on with in-memory doubles that a test can steer and
 * inspect. A test prepares a double through its public fields or helpers such as Add, Set and
 * Seed, and the double then answers through the service's own interface. Remote config reads,
 * analytics reports and mediation calls are kept as text in the order they arrive, so a test can
 * compare whole sequences. The mediation double stores its listener but never calls it, so loading
 * or showing an ad has no outcome until the test reports one through that pointer.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "engine/inject/container.h"
#include "monetization/ads/ad_analytics_interfaces.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/remoteconfig/remote_config_firebase_manager.h"
#include "platform/ads/ad_mediation_sdk.h"
#include "services/app/application_identity_manager.h"
#include "services/app/internet_connection_manager.h"
#include "services/configs/config_provider.h"
#include "support/memory_progress_manager.h"

/// Configs by class, as the provider would index them.
class FakeConfigs final : public Object, public Velmora::Configs::IConfigProvider {
public:
    // Creates a default config, files it under its exact class and returns it for the test to fill
    // in. The map owns the config, so the reference lasts only as long as its entry: a second Add
    // of the same class replaces the first config.
    template <class T>
    T& Add() {
        auto config = std::make_shared<T>();
        _singletons[&TypeOf<T>()] = config;
        return *config;
    }
    Velmora::Configs::Config* Get(std::string_view) override { return nullptr; }
    Velmora::Configs::Config* TryGet(std::string_view) override { return nullptr; }
    // Matches on the address of the type object, so a config added as a derived class is not found
    // by asking for its base. The pointer is borrowed from the map, and null means that class was
    // never added.
    Velmora::Configs::Config* TryGetSingleton(const Type& type) override {
        auto found = _singletons.find(&type);
        return found == _singletons.end() ? nullptr : found->second.get();
    }
    std::vector<Velmora::Configs::Config*> GetAll(const Type&) override { return {}; }
    std::vector<Velmora::Configs::Config*> GetAll() override { return {}; }

private:
    std::map<const Type*, std::shared_ptr<Velmora::Configs::Config>> _singletons;
};

/// Remote values by key, with every key read noted; a key without a value gives the caller's fallback.
class FakeRemoteConfig final : public Object, public Game::RemoteConfig::IRemoteConfigFirebaseManager {
public:
    int GetInt(const std::string& key, int defaultValue) override {
        // Noted before the lookup, so a key that falls back to the default still appears in reads.
        reads.push_back(key);
        auto found = ints.find(key);
        return found == ints.end() ? defaultValue : found->second;
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        reads.push_back(key);
        auto found = strings.find(key);
        return found == strings.end() ? defaultValue : found->second;
    }
    bool GetBool(const std::string& key, bool defaultValue) override {
        reads.push_back(key);
        auto found = bools.find(key);
        return found == bools.end() ? defaultValue : found->second;
    }

    // Each getter looks only in the map of its own type: with ints["x"] = 5, GetBool("x", false)
    // still returns false and GetInt("x", 0) returns 5.
    std::map<std::string, int> ints;
    std::map<std::string, bool> bools;
    std::map<std::string, std::string> strings;
    std::vector<std::string> reads;
};

class FakeIdentity final : public Object, public IApplicationIdentityManager {
public:
    // Returns a reference to the field, so a caller that keeps it sees later changes. Reset cuid
    // to act out a player without an id.
    const std::optional<std::string>& CUID() const override { return cuid; }
    std::optional<std::string> cuid = "player-cuid";
};

class FakeConnection final : public Object, public IInternetConnectionManager {
public:
    bool IsConnected() const override { return connected; }
    Velmora::DisposableActions::DisposableAction<>& ConnectionStateChanged() override { return changed; }
    // Writing this field tells nobody. To act out a connection change, set it first and then
    // invoke changed, so that handlers asking IsConnected() get the new answer.
    bool connected = true;
    Velmora::DisposableActions::DisposableAction<> changed;
};

/// Every report as one line: "watch rewarded merge_window canceled online".
class FakeAdAnalytics final : public Object, public Velmora::Ads::Analytics::IAdAnalytics {
public:
    void ReportVideoAdsAvailable(const std::string& type, const std::string& placement, const std::string& result,
                                 bool connection) override {
        Note("available", type, placement, result, connection);
    }
    void ReportVideoAdsStarted(const std::string& type, const std::string& placement, const std::string& result,
                               bool connection) override {
        Note("started", type, placement, result, connection);
    }
    void ReportVideoAdsWatch(const std::string& type, const std::string& placement, const std::string& result,
                             bool connection) override {
        Note("watch", type, placement, result, connection);
    }
    void TrackAdRevenueEvent(const std::string& platform, double revenue, const std::string& network,
                             const std::string& unit, const std::string& placement, const std::string& format,
                             const std::string& country) override {
        // Revenue lines have their own layout, with seven values and no connection word at the
        // end.
        reports.push_back(
            fmt::format("revenue {} {} {} {} {} {} {}", platform, revenue, network, unit, placement, format, country));
    }

    std::vector<std::string> reports;

private:
    // Shared by the three video reports, so their lines differ only in the first word. A watch
    // report with connection false ends in "offline"; an empty argument leaves two spaces in a
    // row.
    void Note(std::string_view event, const std::string& type, const std::string& placement, const std::string& result,
              bool connection) {
        reports.push_back(
            fmt::format("{} {} {} {} {}", event, type, placement, result, connection ? "online" : "offline"));
    }
};

class FakeAdFreeMode final : public Object, public Velmora::Ads::IAdFreeMode {
public:
    bool IsActive() const override { return active; }
    Velmora::DisposableActions::DisposableAction<bool>& ActiveChangedAction() override { return changed; }
    // Being active now counts as having been active. Set does not touch wasEverActive, so a test
    // about a past ad-free period that has ended sets that field itself.
    bool WasEverActive() const override { return wasEverActive || active; }
    bool ChangedThisRun() const override { return changedThisRun; }
    // Both fields are written before the action is invoked, so a handler that queries this object
    // sees the new state. The action fires even when the value is unchanged; writing active
    // directly changes the state silently.
    void Set(bool value) {
        active = value;
        changedThisRun = true;
        changed.Invoke(value);
    }

    bool active = false;
    bool wasEverActive = false;
    bool changedThisRun = false;
    Velmora::DisposableActions::DisposableAction<bool> changed;
};

/// A mediation SDK whose answers the test gives: it notes each call, and readiness is whatever the test says.
class ScriptedAdSdk final : public IAdMediationSdk {
public:
    void SetListener(IAdMediationListener* value) override { listener = value; }
    void SetVerboseLogging(bool enabled) override { Note(fmt::format("verbose {}", enabled)); }
    void SetCreativeDebuggerEnabled(bool enabled) override { Note(fmt::format("creative debugger {}", enabled)); }
    void SetUserId(const std::string& id) override { Note("user " + id); }
    void Start() override { Note("start"); }
    // True even before Start is called, so code that waits for the SDK goes straight on.
    bool IsInitialized() const override { return true; }
    std::string CountryCode() const override { return "DE"; }
    void SetHasUserConsent(bool) override {}
    void LoadRewarded(const std::string& unit) override { Note("load rewarded " + unit); }
    // The answer is the same for every unit and does not depend on an earlier load. Readiness
    // queries are not noted, so they never show up among the calls.
    bool IsRewardedReady(const std::string&) const override { return rewardedReady; }
    void ShowRewarded(const std::string& unit, const std::string& placement) override {
        Note("show rewarded " + unit + " " + placement);
    }
    void LoadInterstitial(const std::string& unit) override { Note("load interstitial " + unit); }
    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    void ShowInterstitial(const std::string& unit, const std::string& placement) override {
        // An empty placement adds no trailing space: unit "u" gives "show interstitial u", and
        // with placement "p" it gives "show interstitial u p".
        Note("show interstitial " + unit + (placement.empty() ? "" : " " + placement));
    }
    void CreateBanner(const std::string& unit) override { Note("create banner " + unit); }
    // The unit is left out of the note, so a test cannot tell from it which banner was configured.
    void SetBannerExtraParameter(const std::string&, const std::string& key, const std::string& value) override {
        Note("banner parameter " + key + "=" + value);
    }
    void SetExtraParameter(const std::string& key, const std::string& value) override {
        Note("parameter " + key + "=" + value);
    }
    void SetBannerBackgroundColor(const std::string&, Color) override { Note("banner colour"); }
    void LoadBanner(const std::string& unit) override { Note("load banner " + unit); }
    void ShowBanner(const std::string& unit) override { Note("show banner " + unit); }
    void HideBanner(const std::string& unit) override { Note("hide banner " + unit); }
    void DestroyBanner(const std::string& unit) override { Note("destroy banner " + unit); }
    // The map iterates in key order, so the text does not depend on the order of insertion: b=2
    // and a=1 sent with event "x" give "event x {a=1,b=2}", and no parameters give "event x {}".
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        std::string texts;
        for (const auto& [key, value] : parameters) {
            if (!texts.empty()) texts += ",";
            texts += key;
            texts += "=";
            texts += value;
        }
        Note("event " + name + " {" + texts + "}");
    }
    void ShowMediationDebugger() override {}
    void ShowCreativeDebugger() override {}

    /// The calls since the last look.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // Borrowed pointer, null until SetListener is called; a test must have it registered before
    // calling through it.
    IAdMediationListener* listener = nullptr;
    bool rewardedReady = true;
    bool interstitialReady = true;
    std::vector<std::string> calls;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

/// The in-memory save service as a service the container can hold.
class BoundSaves final : public Object, public Velmora::SaveProgress::IProgressManager {
public:
    using IProgressManager::GetOrCreateValue;
    using IProgressManager::TryGetValue;
    using ProgressKey = Velmora::SaveProgress::ProgressKey;

    bool Enabled() const override { return memory.Enabled(); }
    bool FirstLaunch() const override { return memory.FirstLaunch(); }
    bool HasKey(const ProgressKey& key) override { return memory.HasKey(key); }
    // Overriding one overload hides the base class's others of the same name, which is why the
    // using declarations above bring them back into scope.
    bool TryGetValue(const ProgressKey& key, const Type& type, std::shared_ptr<Object>& result) override {
        return memory.TryGetValue(key, type, result);
    }
    bool HasQuarantinedData(std::string_view key) const override { return memory.HasQuarantinedData(key); }
    bool IsLoadedDegraded(std::string_view key) const override { return memory.IsLoadedDegraded(key); }
    std::shared_ptr<Object> GetOrCreateValue(const ProgressKey& key, const Type& type,
                                             const std::function<std::shared_ptr<Object>()>& factory) override {
        return memory.GetOrCreateValue(key, type, factory);
    }
    void SetValue(const ProgressKey& key, std::shared_ptr<Object> value) override { memory.SetValue(key, value); }
    void SetDirty(const ProgressKey& key) override { memory.SetDirty(key); }
    void Remove(const ProgressKey& key) override { memory.Remove(key); }
    Task<> RemoveAll() override { return memory.RemoveAll(); }
    // Not passed on to memory, unlike the other interface calls, so a commit leaves no trace that
    // a test could check.
    void StageAndCommitChanges() override {}
    void Enable() override { memory.Enable(); }
    void Disable() override { memory.Disable(); }
    Task<> ForcePushAll() override { return memory.ForcePushAll(); }

    // This and the next two helpers are outside the progress interface. They act on the same
    // memory as the interface calls, so a test can look at or prepare what the code under test
    // reads and writes.
    std::string Saved(const std::string& key) const { return memory.Saved(key); }
    void Seed(const std::string& key, std::string json) { memory.Seed(key, std::move(json)); }
    void Restart() { memory.Restart(); }

    MemoryProgressManager memory;
};
