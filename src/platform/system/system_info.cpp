#include "platform/system/system_info.h"

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

/// The value after the colon of the first line of `file` that starts with `field`.
std::string FieldOf(const char* file, std::string_view field) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(field)) continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        const std::size_t start = value.find_first_not_of(" \t");
        return start == std::string::npos ? std::string() : value.substr(start);
    }
    return {};
}

}  // namespace

SystemInfo SystemInfo::Read() {
    SystemInfo info;
    info.processorCount = int(std::thread::hardware_concurrency());
    std::istringstream memory(FieldOf("/proc/meminfo", "MemTotal"));
    long long kilobytes = 0;
    if (memory >> kilobytes) info.memoryMegabytes = int(kilobytes / 1024);
    if (std::string model = FieldOf("/proc/cpuinfo", "model name"); !model.empty()) info.processorType = model;
    std::istringstream frequency(FieldOf("/proc/cpuinfo", "cpu MHz"));
    double megahertz = 0;
    if (frequency >> megahertz) info.processorFrequencyMegahertz = int(megahertz);
    // Only a window knows its screen: without one (tests, the driver's offscreen video) the density stays unknown.
    float dpi = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) info.screenDpi = dpi;
    return info;
}
