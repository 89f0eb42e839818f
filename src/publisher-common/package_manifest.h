#pragma once

#include <filesystem>
#include <optional>
#include <source_location>
#include <string>

namespace Corvane::Common {

/// The "package.json" of the package whose code made the object, found by climbing from that code's source file.
class PackageManifest {
public:
    /// What the manifest says; each field empty when its key is missing.
    struct Data {
        std::string name;
        std::string displayName;
        std::string version;

        bool operator==(const Data&) const = default;
        /// "Data { name = a, displayName = b, version = 1.0 }".
        std::string ToString() const;
    };

    explicit PackageManifest(std::source_location caller = std::source_location::current());
    /// The manifest of the package that holds this source file.
    explicit PackageManifest(const std::filesystem::path& sourceFile);

    const std::optional<Data>& Manifest() const { return _data; }
    /// "Undefined" without a manifest.
    std::string Name() const;
    std::string DisplayName() const;
    /// Two to four numbers joined by dots, from the manifest's digits and dots; "0.0.0.1" without a manifest. Throws
    /// `FormatException` when they make no such version.
    std::string Version() const;
    /// "DisplayName Version".
    std::string Identity() const;
    std::string ToString() const;

private:
    std::optional<Data> _data;
};

}  // namespace Corvane::Common
