#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

/// Remembers what is logged while it lives.
class LogCapture {
public:
    /// How many lines of any level contain `text`.
    int Count(std::string_view text) const {
        return int(std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != line.npos; }));
    }
    bool Contains(std::string_view text) const { return Count(text) > 0; }

    /// The errors and exceptions so far, which are then forgotten.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    std::vector<std::string> lines;

private:
    std::vector<std::string> _errors;
    Log::Subscriber _subscriber{[this](LogLevel level, std::string_view message) {
        lines.emplace_back(message);
        if (level >= LogLevel::Error) _errors.emplace_back(message);
    }};
};
