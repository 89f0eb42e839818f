/*
 * Simulates whole launches of the game on one or more phones, with real files in a temporary
 * folder and scripted web and connectivity. A Phone holds what survives between launches, its
 * folder and settings, and installs the device parts while it is on. A Launch holds what one run
 * creates: configs, connection and a container with the sign-in and save classes. A test switches
 * a phone on, builds a Launch, binds local or cloud saving, then passes it to PhoneTest's Start,
 * Commit and Quit. Device is shared by the whole process, so one phone has to be switched off
 * before another is switched on.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

#include "engine/device/device.h"
#include "engine/device/game_services.h"
#include "engine/device/platform_settings.h"
#include "engine/inject/container.h"
#include "engine/json/json_value.h"
#include "persistence/accounts/auth_manager.h"
#include "persistence/accounts/auth_manager_config.h"
#include "persistence/accounts/cloud_progress_updater.h"
#include "persistence/accounts/game_services_auth_provider.h"
#include "persistence/accounts/game_services_progress_storage.h"
#include "persistence/accounts/guest_auth_provider.h"
#include "persistence/accounts/offline_auth_provider.h"
#include "persistence/save/local_progress_storage.h"
#include "persistence/save/progress_config.h"
#include "platform/app/phone_application.h"
#include "platform/files/local_file_system.h"
#include "platform/gameservices/folder_game_services.h"
#include "platform/preferences/preference_store.h"
#include "services/app/internet_connection_manager.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"
#include "support/scripted_http_client.h"
#include "support/temporary_folder.h"

/// The connectivity monitor as the test wants it.
class FakeConnection final : public Object, public IInternetConnectionManager {
public:
    bool IsConnected() const override { return connected; }
    // Changing the connected field does not fire this action; a test that wants listeners to hear
    // of it has to fire it itself.
    Velmora::DisposableActions::DisposableAction<>& ConnectionStateChanged() override { return _changed; }

    bool connected = true;

private:
    Velmora::DisposableActions::DisposableAction<> _changed;
};

/// One of the player's phones: a data folder that outlives the launches on it, and the device parts rooted there
/// while the phone is on. Phones that name one cloud folder are one player's two devices.
class Phone {
public:
    // The settings are filled once here and belong to the phone, so a change a test makes to them
    // still holds at the next SwitchOn.
    Phone(std::filesystem::path folder, std::filesystem::path cloud) : folder(std::move(folder)) {
        settings.online = true;
        settings.gameServices = {
            .available = true, .signIn = SignInOutcome::Ok, .playerId = "player-1", .cloudDir = std::move(cloud)};
    }
    // A copy made while the phone is on would uninstall the device parts a second time when
    // destroyed. Declaring this also leaves the class without an implicit move.
    Phone(const Phone&) = delete;
    ~Phone() { SwitchOff(); }

    void SwitchOn() {
        std::filesystem::create_directories(folder);
        auto fileSystem = std::make_unique<LocalFileSystem>();
        // The raw pointer is taken before the file system moves into Device, because the
        // preference store below needs a reference to it.
        files = fileSystem.get();
        auto web = std::make_unique<ScriptedHttpClient>();
        http = web.get();
        Device::Install(std::make_unique<PhoneApplication>(PhoneApplication::Options{.dataFolder = folder}));
        Device::Install(std::move(fileSystem));
        // Device receives its own PlatformSettings built from the phone's, so settings have to be
        // changed before the phone is switched on.
        Device::Install(std::make_unique<PlatformSettings>(settings));
        Device::Install(std::make_unique<PreferenceStore>(*files, folder / "preferences.json"));
        Device::Install(std::move(web));
        Device::Install(std::make_unique<FolderGameServices>(settings.gameServices));
        on = true;
    }
    void SwitchOff() {
        // The flag makes a second call harmless: a phone that is already off can be destroyed
        // without uninstalling the parts of another phone that is on.
        if (on) Device::Uninstall();
        on = false;
        files = nullptr;
        http = nullptr;
    }

    /// The account folder of the game-services player.
    std::filesystem::path AccountFolder() const {
        // With the default player this is "Saves.GameServices.player-1". The id is read at each
        // call, so changing playerId moves this path and CloudFile together.
        return folder / ("Saves.GameServices." + settings.gameServices.playerId);
    }
    std::filesystem::path GuestFolder() const { return folder / "Saves.Guest.Guest"; }
    std::filesystem::path CloudFile() const {
        return settings.gameServices.cloudDir / (settings.gameServices.playerId + ".json");
    }

    std::filesystem::path folder;
    PlatformSettings settings;
    // Both pointers are borrowed from parts that Device owns, and are null while the phone is off.
    LocalFileSystem* files = nullptr;
    ScriptedHttpClient* http = nullptr;
    bool on = false;
};

/// One run of the game: the sign-in and save classes bound as the start-up tasks bind them.
class Launch {
public:
    explicit Launch(bool online = true, int batchSize = 10) {
        connection.connected = online;
        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto auth = std::make_unique<Velmora::Auth::AuthManagerConfig>();
        auth->Platforms = {RuntimePlatform::Android};
        // Borrowed before the collection takes ownership, so a test can still adjust the sign-in
        // config after construction.
        authConfig = auth.get();
        auto progress = std::make_unique<Velmora::SaveProgress::ProgressConfig>();
        progress->BatchSize = batchSize;
        collection->Configs.push_back(std::move(auth));
        collection->Configs.push_back(std::move(progress));
        configs.Index(collection);
        container.BindExisting(configs);
        container.BindExisting(connection);
        container.Bind<Velmora::Auth::GameServicesAuthProvider>();
        container.Bind<Velmora::Auth::GuestAuthProvider>();
        container.Bind<Velmora::Auth::OfflineAuthProvider>();
        container.Bind<Velmora::Auth::AuthManager>();
    }

    /// The device-only save classes.
    void BindLocal() { container.Bind<Velmora::SaveProgress::LocalProgressStorage>(); }
    /// The device and cloud save classes.
    void BindCloud() {
        // Cloud saving works on top of the local storage, so this call replaces BindLocal rather
        // than following it.
        BindLocal();
        container.Bind<Velmora::CloudSaveProgress::GameServicesProgressStorage>();
        container.Bind<Velmora::CloudSaveProgress::CloudProgressUpdater>();
    }

    Velmora::Auth::AuthManager& Auth() { return container.Resolve<Velmora::Auth::AuthManager>(); }
    Velmora::SaveProgress::LocalProgressStorage& Local() {
        return container.Resolve<Velmora::SaveProgress::LocalProgressStorage>();
    }
    // Bound by BindCloud alone, which is why PhoneTest asks HasBinding before it calls this or
    // Updater.
    Velmora::CloudSaveProgress::GameServicesProgressStorage& Cloud() {
        return container.Resolve<Velmora::CloudSaveProgress::GameServicesProgressStorage>();
    }
    Velmora::CloudSaveProgress::CloudProgressUpdater& Updater() {
        return container.Resolve<Velmora::CloudSaveProgress::CloudProgressUpdater>();
    }

    Velmora::Configs::ConfigProvider configs;
    FakeConnection connection;
    Velmora::Auth::AuthManagerConfig* authConfig = nullptr;
    // Declared last so that it is destroyed first, while the configs and connection bound into it
    // by reference still exist.
    Container container;
};

/// A test of whole launches on phones.
class PhoneTest : public EngineTest {
protected:
    /// Starts the services in the order of the start-up list: sign-in, the device's folder, the cloud and the merge.
    void Start(Launch& launch) {
        Await(launch.Auth().Initialize());
        // Resolved without a check, so BindLocal or BindCloud has to be called before Start. Each
        // Await finishes one service before the next begins.
        Await(launch.Local().Initialize());
        if (launch.container.HasBinding<Velmora::CloudSaveProgress::GameServicesProgressStorage>()) {
            Await(launch.Cloud().Initialize());
            Await(launch.Updater().Initialize());
        }
    }

    /// What the save service hands every storage when it commits.
    static void Commit(Launch& launch, const std::string& key, const std::string& text) {
        // Both storages get the same key and text, the local one first.
        launch.Local().SetValue(key, text);
        if (launch.container.HasBinding<Velmora::CloudSaveProgress::GameServicesProgressStorage>())
            launch.Cloud().SetValue(key, text);
    }
    /// The save service's own record at a revision.
    static std::string Saves(int revision) { return fmt::format(R"({{"Revision":{}}})", revision); }

    /// Quit: everything pending is pushed, and the frames run until the cloud has answered.
    void Quit(Launch& launch) {
        Await(launch.Local().Push());
        if (launch.container.HasBinding<Velmora::CloudSaveProgress::GameServicesProgressStorage>()) {
            Await(launch.Cloud().Push());
            // The finished push is not taken as the end of the exchange: frames run until no sync
            // is running and none is still requested, so a following launch finds a settled cloud
            // file.
            StepUntil([&] { return !launch.Cloud().SyncInProgress() && !launch.Cloud().SyncRequested(); });
        }
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        std::stringstream text;
        // A file that does not exist leaves the text empty instead of throwing, and ReadCloud
        // relies on this for a cloud never written to.
        text << stream.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& file, std::string_view text) {
        // An output stream does not create missing folders, and the cloud folder may not exist
        // before the first write.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text has been flushed
        // when Write returns. Earlier content is replaced.
        std::ofstream(file, std::ios::binary) << text;
    }
    /// The cloud's set as the stand-in keeps it.
    static void WriteCloud(const Phone& phone, const std::map<std::string, std::string>& values) {
        // Starting from an object makes an empty map come out as {} and not as null.
        JsonValue json = JsonValue::object();
        for (const auto& [key, value] : values) json[key] = value;
        Write(phone.CloudFile(), json.dump());
    }
    static std::map<std::string, std::string> ReadCloud(const Phone& phone) {
        std::map<std::string, std::string> values;
        const std::string text = Read(phone.CloudFile());
        // Empty text is not valid JSON and parse would throw on it, so a missing file is reported
        // as an empty set.
        if (text.empty()) return values;
        const JsonValue json = JsonValue::parse(text);
        // Values have to be JSON strings, as WriteCloud writes them; get throws on another kind.
        for (const auto& [key, value] : json.items()) values[key] = value.get<std::string>();
        return values;
    }

    TemporaryFolder folder;
};
