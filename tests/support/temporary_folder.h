/*
 * The constructor makes an empty directory under the system's temporary path and the destructor
 * deletes it with all its contents. Names given to the other methods are relative to it.
 */
#pragma once

#include <unistd.h>

#include <fmt/format.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/// A fresh folder for one test, removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        static int count = 0;
        // The process id separates parallel test programs and the counter separates folders within
        // one: process 4711's second folder ends in "4711-2".
        _path = std::filesystem::temp_directory_path() / fmt::format("fareloop-test-{}-{}", ::getpid(), ++count);
        // A process id can come round again, so leftovers under the same name are cleared first.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code error;
        // The error_code form does not throw on a failed removal, which in a destructor would end
        // the program.
        std::filesystem::remove_all(_path, error);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    void Write(std::string_view name, std::string_view text) const {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name, std::ios::binary) << text;
    }
    std::string Read(std::string_view name) const {
        std::stringstream text;
        // A missing file reads as an empty string, just like an empty one.
        text << std::ifstream(_path / name, std::ios::binary).rdbuf();
        return text.str();
    }
    /// Every file name in the folder, for spotting leftovers.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_path))
            if (entry.is_regular_file()) names.push_back(std::filesystem::relative(entry.path(), _path).string());
        // Directory order is unspecified; sorting makes the list comparable.
        std::ranges::sort(names);
        return names;
    }

private:
    std::filesystem::path _path;
};
