/*
 * Provides the records, fakes and launch helper with which the save-service tests play several
 * runs of the game on one save folder. SaveTest owns the lasting state, `disk` and a temporary
 * folder, while each Launch builds a new container around fresh fakes. Records go from the manager
 * into the storage's `data`, and a Push carries them on to `disk`, where the next launch finds
 * them. Start must come before anything that uses the launch, and it or Quit ends the previous
 * one.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/inject/container.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/type_registry.h"
#include "persistence/accounts/auth_interfaces.h"
#include "persistence/save/file_merger.h"
#include "persistence/save/file_type_registry.h"
#include "persistence/save/migration_json_converter.h"
#include "persistence/save/migrator_registry.h"
#include "persistence/save/progress_manager.h"
#include "persistence/save/progress_serializer.h"
#include "persistence/save/progress_storage.h"
#include "persistence/save/quarantine_processor.h"
#include "persistence/save/register_save_types.h"
#include "platform/app/phone_application.h"
#include "platform/files/local_file_system.h"
#include "services/app/app_callbacks_provider.h"
#include "services/time/time_manager.h"
#include "support/engine_test.h"
#include "support/hand_clock.h"
#include "support/temporary_folder.h"

namespace SaveTests {

using namespace Velmora::SaveProgress;

/// A record of a level service: a plain number and a list.
class LevelRecord : public Object {
public:
    // Tests tell a fresh record from a loaded one by this default, so changing it changes what
    // they prove.
    int Level = 1;
    std::vector<std::string> Cities;

    // Reflection sees only the members listed here; a new field must be added to the list as well.
    BOOST_DESCRIBE_CLASS(LevelRecord, (Object), (Level, Cities), (), ())
};

/// Prizes are held by their base, so each carries "$type" in a file.
class Prize : public Object {
public:
    // Pure virtual only to make Prize abstract, so a list of prizes always holds objects of a
    // derived type.
    ~Prize() override = 0;
    int Amount = 0;
    BOOST_DESCRIBE_CLASS(Prize, (Object), (Amount), (), ())
};
// The body is still needed, because the destructor of every derived prize calls it.
inline Prize::~Prize() = default;

class CashPrize : public Prize {
public:
    BOOST_DESCRIBE_CLASS(CashPrize, (Prize), (), (), ())
};

/// A kind of prize that only a newer build has: registered by the tests that play that build.
class CarPrize : public Prize {
public:
    std::string Car;
    BOOST_DESCRIBE_CLASS(CarPrize, (Prize), (Car), (), ())
};

class PrizeRecord : public Object {
public:
    std::vector<std::shared_ptr<Prize>> Prizes;
    BOOST_DESCRIBE_CLASS(PrizeRecord, (Object), (Prizes), (), ())
};

/// A record whose older form had "Points" where it now has "Level".
class ScoreRecord : public Object {
public:
    int Level = 0;
    BOOST_DESCRIBE_CLASS(ScoreRecord, (Object), (Level), (), ())
};

// CarPrize is left out on purpose of this set: until a test adds it, a file that names it holds a
// type this build does not know.
inline void RegisterTestTypes() {
    RegisterSaveTypes();
    TypeRegistry::Add<LevelRecord>("Tests.LevelRecord");
    TypeRegistry::Add<Prize>("Tests.Prize");
    TypeRegistry::Add<CashPrize>("Tests.CashPrize");
    TypeRegistry::Add<PrizeRecord>("Tests.PrizeRecord");
    TypeRegistry::Add<ScoreRecord>("Tests.ScoreRecord");
}

/// The device's save folder as the save service sees it: texts by key. `Push` writes what is pending to `disk`,
/// which is all that a later launch finds.
class MemoryLocalStorage final : public Object, public ILocalProgressStorage {
public:
    // `data` starts as a copy of the disk and `disk` stays a reference, so changes made in a
    // launch reach the disk only through Push.
    explicit MemoryLocalStorage(std::map<std::string, std::string>& disk) : disk(disk), data(disk) {}

    bool IsActive() const override { return true; }
    std::vector<std::pair<std::string, std::string>> Enumerate() const override { return {data.begin(), data.end()}; }
    bool TryGetValue(const std::string& key, std::string& text) const override {
        auto found = data.find(key);
        if (found == data.end()) return false;
        text = found->second;
        return true;
    }
    void SetValue(const std::string& key, std::string text) override {
        data[key] = std::move(text);
        // Set and Remove both note just the key; Push finds out from `data` which of the two it
        // was.
        pending.insert(key);
        sets.push_back(key);
    }
    void Remove(const std::string& key) override {
        data.erase(key);
        pending.insert(key);
        removes.push_back(key);
    }
    Task<> Push() override {
        for (const std::string& key : pending) {
            // The state at this moment decides: a key set and then removed before the push is
            // erased from the disk, and one removed and set again is written.
            if (auto found = data.find(key); found != data.end())
                disk[key] = found->second;
            else
                disk.erase(key);
        }
        pending.clear();
        pushes++;
        return CompletedTask();
    }
    void CopyActiveToSidecar(const std::string& key, const std::string& suffix) override {
        // A sidecar is an ordinary entry under key plus suffix, for example "Level" and ".old"
        // give "Level.old". It therefore appears in Enumerate and `sets` and waits for Push like
        // any other; without an active text nothing is copied.
        if (auto found = data.find(key); found != data.end()) SetValue(key + suffix, found->second);
    }
    std::optional<std::string> TryReadSidecar(const std::string& key, const std::string& suffix) const override {
        auto found = data.find(key + suffix);
        return found == data.end() ? std::nullopt : std::optional(found->second);
    }
    void DeleteSidecar(const std::string& key, const std::string& suffix) override { Remove(key + suffix); }
    bool HasSidecar(const std::string& key, const std::string& suffix) const override {
        return data.contains(key + suffix);
    }

    // Belongs to the test fixture and must outlive this storage.
    std::map<std::string, std::string>& disk;
    std::map<std::string, std::string> data;
    std::set<std::string> pending;
    // One entry for each call, repeats included, in call order; a test may clear it to watch only
    // what follows.
    std::vector<std::string> sets;
    std::vector<std::string> removes;
    int pushes = 0;
};

/// The cloud, as far as the save service is concerned.
class MemoryExternalStorage final : public Object, public IExternalProgressStorage {
public:
    bool IsActive() const override { return true; }
    std::vector<std::pair<std::string, std::string>> Enumerate() const override { return {data.begin(), data.end()}; }
    bool TryGetValue(const std::string& key, std::string& text) const override {
        auto found = data.find(key);
        if (found == data.end()) return false;
        text = found->second;
        return true;
    }
    // Unlike the local storage there is no pending stage: the change is in `data` at once and Push
    // only counts its calls.
    void SetValue(const std::string& key, std::string text) override { data[key] = std::move(text); }
    void Remove(const std::string& key) override {
        data.erase(key);
        removes.push_back(key);
    }
    Task<> Push() override {
        pushes++;
        return CompletedTask();
    }

    std::map<std::string, std::string> data;
    std::vector<std::string> removes;
    int pushes = 0;
};

// A provider that is there from the start: Authenticate drops its callback without calling it, so
// no sign-in ever finishes. Changing `playerId` makes it report another player.
class GuestProvider final : public Velmora::Auth::IAuthProvider {
public:
    std::string Id() const override { return "Guest"; }
    std::string PlayerId() const override { return playerId; }
    std::string PlayerName() const override { return "Guest"; }
    void Authenticate(std::function<void(Velmora::Auth::AuthResult)>) override {}
    void SignOut() override {}

    std::string playerId = "Guest";
};

class FakeAuthManager final : public Object, public Velmora::Auth::IAuthManager {
public:
    Velmora::DisposableActions::DisposableAction<>& OnAuthProviderChanged() override { return _changed; }
    Velmora::Auth::IAuthProvider& GuestProvider() override { return _guest; }
    Velmora::Auth::IAuthProvider& OfflineProvider() override { return _guest; }
    Velmora::Auth::IAuthProvider* CurrentProvider() const override {
        return const_cast<SaveTests::GuestProvider*>(&_guest);
    }
    bool InProgress() const override { return false; }
    // Guest and offline exclude each other here, both following the one `offline` flag.
    bool IsGuest() const override { return !offline; }
    bool IsOffline() const override { return offline; }
    void Authenticate() override {}
    void SignOut() override {}
    void DelAccount(const std::string&, const std::string&, const std::map<std::string, std::string>&) override {}

    bool offline = false;
    // The type needs its namespace because inside this class the method GuestProvider() hides the
    // name.
    SaveTests::GuestProvider player;

private:
    Velmora::DisposableActions::DisposableAction<> _changed;
    // Another name for `player`, which is declared first. Guest, offline and current provider are
    // thus one object, and a change to `player` shows in all three.
    SaveTests::GuestProvider& _guest = player;
};

class FakeAppCallbacks final : public Object, public IAppCallbacksProvider {
public:
    // Keeps the bare pointers without owning them, so that a test can call the listeners itself.
    void AddListener(IAppEventListener* listener) override { listeners.push_back(listener); }
    void RemoveListener(IAppEventListener*) override {}
    std::vector<IAppEventListener*> listeners;
};

/// Turns an old "Points" member into "Level".
class FakeMigrators final : public Object, public IMigratorRegistry {
public:
    FakeMigrators() {
        // The key is the address of the type's single descriptor, the same one that TypeOf gives
        // elsewhere.
        _methods[&TypeOf<ScoreRecord>()] = {[](JsonValue record) {
            // The check leaves records in the current form alone: {"Points":5} becomes
            // {"Level":5}, while {"Level":5} passes unchanged. Without it, reading a missing
            // "Points" would overwrite "Level".
            if (record.contains("Points")) {
                record["Level"] = record["Points"];
                record.erase("Points");
            }
            return record;
        }};
    }
    const std::map<const Type*, std::vector<MigrationStep>>& Methods() const override { return _methods; }

private:
    std::map<const Type*, std::vector<MigrationStep>> _methods;
};

/// One run of the game on a save folder: the device at a version, the container and the save service.
struct Launch {
    Launch(std::map<std::string, std::string>& disk, const TemporaryFolder& folder, std::string version,
           Object* external = nullptr, bool offline = false) {
        // The version is set per launch, which lets a test open the same folder as an older or
        // newer build.
        Device::Install(std::make_unique<PhoneApplication>(
            PhoneApplication::Options{.dataFolder = folder.Path(), .version = std::move(version)}));
        // A new storage copies `disk` here, so it starts with just what earlier launches pushed.
        local = std::make_shared<MemoryLocalStorage>(disk);
        auth = std::make_shared<FakeAuthManager>();
        auth->offline = offline;
        clock = std::make_shared<HandClock>();
        // The clock stands at a fixed moment, so that anything derived from the time is the same
        // in every run.
        clock->now = DateTime(2026, 12, 29, 8, 5, 3, DateTimeKind::Utc);
        callbacks = std::make_shared<FakeAppCallbacks>();
        container.BindInstance(local);
        container.BindInstance(auth);
        container.BindInstance(clock);
        container.BindInstance(callbacks);
        container.BindInstance(std::make_shared<FakeMigrators>());
        container.Bind<FileMerger>();
        // Optional: by default the container has no external storage at all. The pointer is not
        // owned here, so the caller keeps the object alive.
        if (external) container.BindExisting(*external);
        container.BindTo<Velmora::Configs::ExtendedJsonConverter, MigrationJsonConverter>();
        container.Bind<QuarantineProcessor>();
        container.Bind<FileTypeRegistry>();
        container.Bind<ProgressSerializer>();
        container.Bind<ProgressManager>();
        // Resolved last, when everything it may ask for is bound. The container owns the manager;
        // this pointer is good only as long as the launch.
        manager = &container.Resolve<ProgressManager>();
    }

    template <class T>
    std::shared_ptr<T> Get(const ProgressKey& key) {
        return manager->GetOrCreateValue<T>(key);
    }
    /// The text the save service last gave the storage for the key, as JSON.
    JsonValue Stored(const std::string& key) const { return JsonValue::parse(local->data.at(key)); }

    Container container;
    std::shared_ptr<MemoryLocalStorage> local;
    std::shared_ptr<FakeAuthManager> auth;
    std::shared_ptr<HandClock> clock;
    std::shared_ptr<FakeAppCallbacks> callbacks;
    ProgressManager* manager = nullptr;
};

/// Save-service tests: one save folder (`disk`) that several launches open in turn, real files for what the
/// service writes beside the folder.
class SaveTest : public EngineTest {
protected:
    SaveTest() {
        RegisterTestTypes();
        // Gives the test a device for its files before the first Start; each Launch then installs
        // its own.
        Device::Install(std::make_unique<LocalFileSystem>());
    }
    ~SaveTest() override {
        // The launch goes first, because its services may still need the device while they are
        // destroyed.
        launch.reset();
        Device::Uninstall();
    }

    /// A launch that has started; the one before it is gone, as after a process ends.
    Launch& Start(std::string version = "1.0.0", Object* external = nullptr, bool offline = false) {
        // The old launch must be gone before the new one is built; assigning alone would construct
        // the second while the first still lives. There is no OnQuit here, so what was not pushed
        // is lost.
        launch.reset();
        launch = std::make_unique<Launch>(disk, folder, std::move(version), external, offline);
        // Loading is finished before the test gets the launch. The returned reference holds until
        // the next Start or Quit.
        Await(launch->manager->Initialize());
        return *launch;
    }
    /// An orderly end of the run.
    void Quit() {
        // OnQuit gives the manager its chance to write what is left; afterwards only `disk` and
        // `folder` can be examined.
        launch->manager->OnQuit();
        launch.reset();
    }

    // Declared before `launch` and so destroyed after it, as the launch's storage refers to this
    // map.
    std::map<std::string, std::string> disk;
    TemporaryFolder folder;
    std::unique_ptr<Launch> launch;
};

}  // namespace SaveTests
