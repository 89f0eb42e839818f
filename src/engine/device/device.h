#pragma once

#include <memory>

class IApplication;
class IFileSystem;
class IGameServices;
class IHttpClient;
class IOutbox;
class IPreferences;
struct PlatformSettings;

/// The device the engine runs on. The platform installs each part at start-up; tests install their own. Asking for a
/// part that nobody installed is an `InvalidOperationException`.
namespace Device {

IApplication& Application();
IFileSystem& Files();
IPreferences& Preferences();
IHttpClient& Http();
IOutbox& Outbox();
const PlatformSettings& Settings();
IGameServices& GameServices();

bool HasApplication();
bool HasHttp();
bool HasGameServices();

/// Each replaces the part installed before; null removes it.
void Install(std::unique_ptr<IApplication> application);
void Install(std::unique_ptr<IFileSystem> files);
void Install(std::unique_ptr<IPreferences> preferences);
void Install(std::unique_ptr<IHttpClient> http);
void Install(std::unique_ptr<IOutbox> outbox);
void Install(std::unique_ptr<PlatformSettings> settings);
void Install(std::unique_ptr<IGameServices> gameServices);
/// Removes every part, the preferences first so that they can still be written to the files.
void Uninstall();

}  // namespace Device
