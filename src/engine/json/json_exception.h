#pragma once

#include <string>

#include "engine/core/exceptions.h"

/// A document that cannot be read, or a value that cannot be written. The message names the file, when the caller
/// gave one, and the member: "LevelProgressManager.json: PersistentData.CurrentLevel: expected a number".
struct JsonException : FormatException {
    JsonException(const std::string& file, const std::string& path, const std::string& problem)
        : FormatException(Compose(file, path, problem)), path(path), problem(problem) {}

    /// "PersistentData.Items[2].Id"; empty for the document as a whole.
    std::string path;
    std::string problem;

private:
    static std::string Compose(const std::string& file, const std::string& path, const std::string& problem) {
        std::string message = file.empty() ? "" : file + ": ";
        if (!path.empty()) message += path + ": ";
        return message + problem;
    }
};
