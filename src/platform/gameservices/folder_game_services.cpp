/*
 * Plays the game services with an in-memory set of values and one JSON file per player as the
 * cloud. Reads and writes of values touch only the memory; `Synchronize` alone moves data between
 * it and the file, and the `changed` flag helps decide which way. Signing in and synchronising run
 * as posted work on the main thread, and their results reach the listeners from there. Storing
 * values and synchronising need a signed-in player.
 */
#include "platform/gameservices/folder_game_services.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/async/main_thread.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "engine/device/http.h"
#include "engine/json/json_exception.h"
#include "engine/json/json_serializer.h"

struct FolderGameServices::State {
    GameServicesSettings settings;
    bool signedIn = false;
    int nextListener = 0;
    std::map<int, StatusListener> statusListeners;
    std::map<int, SyncListener> syncListeners;
    std::map<std::string, std::string, std::less<>> values;
    /// The device's copy has changes that the cloud has not had yet.
    bool changed = false;

    std::filesystem::path CloudFile() const { return settings.cloudDir / (PercentEncode(settings.playerId) + ".json"); }

    // Calls a copy, so that a listener may add or remove listeners meanwhile without upsetting the
    // loop. Such changes count from the next report.
    void Report(SignInStatus status, const std::optional<std::string>& error) {
        auto listeners = statusListeners;
        for (auto& [id, listener] : listeners) listener(status, error);
    }

    bool Synchronize();
    // The one who asked is answered before the standing listeners. The copy is taken first, so a
    // listener added by `onComplete` waits for the next synchronisation.
    void Finish(const SyncListener& onComplete, bool success) {
        auto listeners = syncListeners;
        if (onComplete) onComplete(success);
        for (auto& [id, listener] : listeners) listener(success);
    }
};

namespace {

/// The text as a tree; null when it is not JSON or nests too deep.
JsonValue TryParse(std::string_view text) {
    try {
        return JsonSerializer::Parse(text);
    } catch (const JsonException&) {
        return nullptr;
    }
}

/// The "Revision" of the set's "Saves" record; 0 without one.
long long RevisionOf(const std::map<std::string, std::string, std::less<>>& values) {
    auto saves = values.find("Saves");
    if (saves == values.end()) return 0;
    const JsonValue record = TryParse(saves->second);
    if (!record.is_object()) return 0;
    auto revision = record.find("Revision");
    // Only a whole number counts: a "Revision" of 7.5 or of the text "7" gives 0, like a missing
    // one.
    return revision != record.end() && revision->is_number_integer() ? revision->get<long long>() : 0;
}

bool DeviceIsOnline() {
    return Device::Settings().online;
}

}  // namespace

// Returns false, with the values and `changed` as they were, when signed out, offline, or when the
// file is damaged or cannot be read or written; the changes then wait for the next attempt. A
// missing file is no failure: it leaves `cloud` empty.
bool FolderGameServices::State::Synchronize() {
    if (!signedIn) return false;
    if (!DeviceIsOnline()) return false;
    const auto file = CloudFile();
    std::optional<std::map<std::string, std::string, std::less<>>> cloud;
    try {
        if (auto text = Device::Files().TryRead(file)) {
            const JsonValue json = TryParse(*text);
            if (!json.is_object()) {
                Log::Error("The cloud storage '{}' is damaged; it is left as it is.", file.string());
                return false;
            }
            cloud.emplace();
            for (const auto& [key, value] : json.items())
                if (value.is_string()) cloud->emplace(key, value.get<std::string>());
        }
        // With revision 4 here and 7 in the cloud, the device drops its changes and takes the
        // cloud's set. With 7 on both sides the test fails and the device's set is written. A set
        // without a "Saves" record counts as 0 and so loses to a cloud with revision 1.
        if (changed && cloud && RevisionOf(values) < RevisionOf(*cloud)) {
            Log::Warning("The cloud keeps its progress of revision {} over this device's revision {}.",
                         RevisionOf(*cloud), RevisionOf(values));
            values = std::move(*cloud);
        } else if (changed) {
            // The whole set replaces the file, so keys removed on the device vanish from the cloud
            // too.
            JsonValue json = JsonValue::object();
            for (const auto& [key, value] : values) json[key] = value;
            Device::Files().WriteAtomically(file, json.dump(2));
        } else if (cloud) {
            values = std::move(*cloud);
        }
    } catch (const std::exception& error) {
        Log::Warning("The cloud could not be synchronised: {}", error.what());
        return false;
    }
    // Reached only after success. Clearing it earlier would make a failed write look sent, and the
    // next synchronisation would replace the changes by the cloud's set.
    changed = false;
    return true;
}

FolderGameServices::FolderGameServices(GameServicesSettings settings) : _state(std::make_shared<State>()) {
    _state->settings = std::move(settings);
}

FolderGameServices::~FolderGameServices() = default;

bool FolderGameServices::IsAvailable() const {
    return _state->settings.available;
}

int FolderGameServices::AddSignInListener(StatusListener listener) {
    // Both kinds of listener draw from this one counter, which starts at 1, so 0 is free to mean
    // no listener.
    const int id = ++_state->nextListener;
    _state->statusListeners.emplace(id, std::move(listener));
    return id;
}

void FolderGameServices::RemoveSignInListener(int listener) {
    _state->statusListeners.erase(listener);
}

// A device without game services throws at once; other outcomes come through the listeners later.
// `Silent` stops after `SigningIn`, so callers must not count on a final status.
void FolderGameServices::SignIn(bool) {
    if (!IsAvailable()) throw InvalidOperationException("This device has no game services.");
    MainThread::Post([weak = std::weak_ptr(_state)] {
        auto state = weak.lock();
        if (!state) return;
        state->Report(SignInStatus::SigningIn, std::nullopt);
        switch (state->settings.signIn) {
            case SignInOutcome::Ok:
                // Set before the report, so that a listener asking `IsSignedIn` already gets true.
                state->signedIn = true;
                state->Report(SignInStatus::SignedIn, std::nullopt);
                break;
            case SignInOutcome::Fail: state->Report(SignInStatus::Failed, "The player could not be signed in."); break;
            case SignInOutcome::Silent: break;
        }
    });
}

// The state changes at once and only the report waits. Clearing `changed` with the values keeps
// the emptied set from being sent as a change after the next sign-in.
void FolderGameServices::SignOut() {
    if (!_state->signedIn) return;
    _state->signedIn = false;
    _state->values.clear();
    _state->changed = false;
    MainThread::Post([weak = std::weak_ptr(_state)] {
        if (auto state = weak.lock()) state->Report(SignInStatus::SignedOut, std::nullopt);
    });
}

bool FolderGameServices::IsSignedIn() const {
    return _state->signedIn;
}

std::string FolderGameServices::LocalPlayerId() const {
    return _state->signedIn ? _state->settings.playerId : std::string();
}

std::string FolderGameServices::LocalPlayerName() const {
    return LocalPlayerId();
}

void FolderGameServices::Synchronize(SyncListener onComplete) {
    MainThread::Post([weak = std::weak_ptr(_state), onComplete = std::move(onComplete)] {
        if (auto state = weak.lock()) state->Finish(onComplete, state->Synchronize());
    });
}

int FolderGameServices::AddSyncListener(SyncListener listener) {
    const int id = ++_state->nextListener;
    _state->syncListeners.emplace(id, std::move(listener));
    return id;
}

void FolderGameServices::RemoveSyncListener(int listener) {
    _state->syncListeners.erase(listener);
}

bool FolderGameServices::HasKey(std::string_view key) const {
    return _state->values.contains(key);
}

std::optional<std::string> FolderGameServices::GetString(std::string_view key) const {
    auto found = _state->values.find(key);
    if (found == _state->values.end()) return std::nullopt;
    return found->second;
}

// Ignored while signed out. The value stays in memory until a synchronisation sends it.
void FolderGameServices::SetString(std::string_view key, std::string_view text) {
    if (!_state->signedIn) return;
    _state->values.insert_or_assign(std::string(key), std::string(text));
    _state->changed = true;
}

void FolderGameServices::Remove(std::string_view key) {
    if (!_state->signedIn) return;
    // Found first and erased by iterator, so the lookup works on the `string_view` without making
    // a string. The set is marked changed even if the key was not there.
    if (auto found = _state->values.find(key); found != _state->values.end()) _state->values.erase(found);
    _state->changed = true;
}

std::vector<std::pair<std::string, std::string>> FolderGameServices::Snapshot() const {
    return {_state->values.begin(), _state->values.end()};
}

std::filesystem::path FolderGameServices::CloudFile() const {
    return _state->CloudFile();
}
