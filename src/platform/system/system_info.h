#pragma once

#include <string>

/// What the device tells of its hardware, for the analytics' one-off technical report. A value the device cannot
/// tell is 0 or "unknown".
struct SystemInfo {
    int memoryMegabytes = 0;
    std::string graphicsDeviceName = "unknown";
    std::string processorType = "unknown";
    int processorCount = 0;
    int processorFrequencyMegahertz = 0;
    /// Dots per inch; 0 when unknown.
    float screenDpi = 0;

    /// Read from the operating system now.
    static SystemInfo Read();
};
