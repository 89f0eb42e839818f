/*
 * Keeps one owning pointer for each device part in a single shared record and hands the parts out
 * by reference. Install fills or replaces a slot, the getters throw while it is null, and the Has
 * functions let a caller look first. A part must be installed before it is first asked for, and a
 * reference to it dangles once the part is replaced or uninstalled.
 */
#include "engine/device/device.h"

#include <fmt/format.h>

#include "engine/core/exceptions.h"
#include "engine/device/application.h"
#include "engine/device/file_system.h"
#include "engine/device/game_services.h"
#include "engine/device/http.h"
#include "engine/device/outbox.h"
#include "engine/device/platform_settings.h"
#include "engine/device/preferences.h"

namespace {

// Members are destroyed last to first if the program ends without Uninstall, so the files and the
// application outlive the preferences.
struct Parts {
    std::unique_ptr<IApplication> application;
    std::unique_ptr<IFileSystem> files;
    std::unique_ptr<IPreferences> preferences;
    std::unique_ptr<IHttpClient> http;
    std::unique_ptr<IOutbox> outbox;
    std::unique_ptr<PlatformSettings> settings;
    std::unique_ptr<IGameServices> gameServices;
};

// Built on the first call, so code that runs during static initialisation can already use it.
Parts& Installed() {
    static Parts parts;
    return parts;
}

template <class T>
T& Require(const std::unique_ptr<T>& part, const char* name) {
    if (!part) throw InvalidOperationException(fmt::format("No {} is installed on this device.", name));
    return *part;
}

}  // namespace

namespace Device {

IApplication& Application() {
    return Require(Installed().application, "application");
}
IFileSystem& Files() {
    return Require(Installed().files, "file system");
}
IPreferences& Preferences() {
    return Require(Installed().preferences, "preference store");
}
IHttpClient& Http() {
    return Require(Installed().http, "web client");
}
IOutbox& Outbox() {
    return Require(Installed().outbox, "outbox");
}
const PlatformSettings& Settings() {
    return Require(Installed().settings, "platform settings");
}
IGameServices& GameServices() {
    return Require(Installed().gameServices, "game services");
}

bool HasApplication() {
    return Installed().application != nullptr;
}
bool HasHttp() {
    return Installed().http != nullptr;
}
bool HasGameServices() {
    return Installed().gameServices != nullptr;
}

// The new part is in its slot before the old one is destroyed. A bare `nullptr` fits every
// overload, so removal needs a typed empty pointer.
void Install(std::unique_ptr<IApplication> application) {
    Installed().application = std::move(application);
}
void Install(std::unique_ptr<IFileSystem> files) {
    Installed().files = std::move(files);
}
void Install(std::unique_ptr<IPreferences> preferences) {
    Installed().preferences = std::move(preferences);
}
void Install(std::unique_ptr<IHttpClient> http) {
    Installed().http = std::move(http);
}
void Install(std::unique_ptr<IOutbox> outbox) {
    Installed().outbox = std::move(outbox);
}
void Install(std::unique_ptr<PlatformSettings> settings) {
    Installed().settings = std::move(settings);
}
void Install(std::unique_ptr<IGameServices> gameServices) {
    Installed().gameServices = std::move(gameServices);
}

// The files and the application go last, so the destructors of the other parts can still reach
// them. A slot is already null while its part is being destroyed.
void Uninstall() {
    Parts& parts = Installed();
    parts.gameServices.reset();
    parts.preferences.reset();
    parts.http.reset();
    parts.outbox.reset();
    parts.settings.reset();
    parts.files.reset();
    parts.application.reset();
}

}  // namespace Device
