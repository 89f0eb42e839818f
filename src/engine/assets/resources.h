#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"

class Asset;

/// The JSON assets under `assets/`, loaded by path and shared: each `Load` counts one use, each `Release` gives one
/// back, and the document is dropped when nobody uses it. A path is relative to the assets folder, with or without
/// ".json".
class Resources final : public EngineModule {
public:
    static Resources& Current() { return Engine::Module<Resources>(); }

    /// The installed application's assets folder, unless another is set.
    const std::filesystem::path& Root() const;
    void SetRoot(std::filesystem::path root) { _root = std::move(root); }

    /// Throws an `AssetException` naming the file when it is missing or is not valid JSON, and an `ArgumentException`
    /// for a path that leaves the assets folder.
    std::shared_ptr<const Asset> Load(std::string_view path);
    /// Null when there is no such file; a file that is there but broken still throws.
    std::shared_ptr<const Asset> TryLoad(std::string_view path);
    /// One use fewer; releasing what is not loaded does nothing.
    void Release(std::string_view path);

    bool Exists(std::string_view path) const;
    int UseCount(std::string_view path) const;
    /// How many times a file was read, for tests that a shared asset is read once.
    int ReadCount() const { return _reads; }

    /// The file that holds an asset path.
    std::filesystem::path FileOf(std::string_view path) const;

private:
    struct Entry {
        std::shared_ptr<const Asset> asset;
        int uses = 0;
    };

    static std::string KeyOf(std::string_view path);

    mutable std::filesystem::path _root;
    std::map<std::string, Entry, std::less<>> _loaded;
    int _reads = 0;
};
