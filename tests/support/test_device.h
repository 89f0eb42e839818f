#pragma once

#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "platform/app/phone_application.h"
#include "platform/files/local_file_system.h"
#include "platform/outbox/file_outbox.h"
#include "platform/preferences/preference_store.h"
#include "support/scripted_http_client.h"
#include "support/temporary_folder.h"

/// A whole device for tests of what stands on it, installed while it lives: real files in a fresh data folder, the
/// preference store and the outbox there, the platform settings the test gives, and a web client that sends nothing
/// and answers as the test says. Only for test programs that link the platform.
class TestDevice {
public:
    explicit TestDevice(PlatformSettings settings = {}, std::string version = "1.0.0") {
        auto files = std::make_unique<LocalFileSystem>();
        auto http = std::make_unique<ScriptedHttpClient>();
        auto preferences = std::make_unique<PreferenceStore>(*files, folder / "preferences.json");
        auto outbox = std::make_unique<FileOutbox>(*files, folder / "outbox");
        this->files = files.get();
        this->http = http.get();
        this->preferences = preferences.get();
        Device::Install(std::make_unique<PhoneApplication>(
            PhoneApplication::Options{.dataFolder = folder.Path(), .version = std::move(version)}));
        Device::Install(std::move(files));
        Device::Install(std::make_unique<PlatformSettings>(std::move(settings)));
        Device::Install(std::move(preferences));
        Device::Install(std::move(outbox));
        Device::Install(std::move(http));
    }
    TestDevice(const TestDevice&) = delete;
    ~TestDevice() { Device::Uninstall(); }

    /// What a stand-in noted, one object a call.
    std::vector<JsonValue> Outbox(std::string_view service) const {
        std::vector<JsonValue> calls;
        std::istringstream text(folder.Read(fmt::format("outbox/{}.jsonl", service)));
        for (std::string line; std::getline(text, line);) calls.push_back(JsonValue::parse(line));
        return calls;
    }

    TemporaryFolder folder;
    LocalFileSystem* files = nullptr;
    ScriptedHttpClient* http = nullptr;
    PreferenceStore* preferences = nullptr;
};
