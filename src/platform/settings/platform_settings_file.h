#pragma once

#include <filesystem>

#include "engine/device/platform_settings.h"

class IFileSystem;

/// Reads the optional `platform.json` of the data folder. A missing file gives the defaults; an entry that is not what
/// it should be is logged by name and keeps its default, and an entry nobody knows is logged as a warning, so that a
/// typing slip in a test setup does not pass unnoticed.
PlatformSettings ReadPlatformSettings(const IFileSystem& files, const std::filesystem::path& dataFolder);

/// The same from text; `source` names it in the messages.
PlatformSettings ParsePlatformSettings(std::string_view text, std::string_view source,
                                       const std::filesystem::path& dataFolder);
