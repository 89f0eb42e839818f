#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/engine.h"
#include "engine/scene/template.h"

class Asset;

/// Where the asset of an address lives: a path for `Resources`.
struct AssetLocation {
    std::string address;
    std::string path;
    /// The address names a template registered in code, not a file.
    bool isTemplate = false;

    friend bool operator==(const AssetLocation&, const AssetLocation&) = default;
};

/// One asynchronous load of an asset: it holds one use of the asset from the moment the load succeeds until `Release`.
/// Copies share the load.
class AssetHandle {
public:
    AssetHandle() = default;

    bool IsValid() const { return _state != nullptr; }
    /// Also when the load failed.
    bool IsDone() const;
    bool Succeeded() const;
    /// Throws the load's failure, or an `InvalidOperationException` while it is under way.
    std::shared_ptr<const Asset> Result() const;
    /// The loaded template, for a load of a registered template (whose `Result` is null); none otherwise. Throws like
    /// `Result` while the load is under way or when it failed.
    Template TemplateResult() const;
    /// Completes with the asset; fails as the load did.
    Task<std::shared_ptr<const Asset>> Completion() const;
    const AssetLocation& Location() const;

    /// Gives the use back; a load still under way gives it back as soon as it ends. Only the first call counts.
    void Release() const;

private:
    friend class Addressables;
    struct State;

    explicit AssetHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

/// Assets by address, loaded asynchronously: every lookup and load completes at the start of a later frame, never
/// inside the call. An address is found in the catalogue `assets/catalog.json` (an object from address to path), or
/// else is itself the path of an asset.
///
/// Groups gather the loads of one owner so that it can give them all back at once: within a group an address is
/// loaded once, however often it is asked for; in two groups it is loaded twice.
class Addressables final : public EngineModule {
public:
    static Addressables& Current() { return Engine::Module<Addressables>(); }

    /// Makes a template that content builds in code loadable under an address, ahead of the catalogue and the files.
    /// Its load completes with no document; `AssetHandle::TemplateResult` gives the template. Replaces a template
    /// registered under the same address for later loads.
    void RegisterTemplate(std::string address, Template source);

    /// Empty when no asset has the address.
    Task<std::vector<AssetLocation>> Locate(std::string address);
    AssetHandle Load(AssetLocation location);

    /// Locates and loads into the group, or shares the group's load of that address. An address with no asset fails
    /// with an `AssetException` naming it.
    Task<std::shared_ptr<const Asset>> Load(std::string group, std::string address);
    /// Releases every load of the group and forgets it. An unknown group does nothing.
    void ReleaseGroup(std::string_view group);
    bool HasGroup(std::string_view group) const { return _groups.contains(group); }

    /// Loads started, for tests that a shared load happens once.
    int LoadCount() const { return _loads; }

    void BeginFrame() override;

private:
    using Group = std::map<std::string, AssetHandle, std::less<>>;

    Task<std::shared_ptr<const Asset>> LoadIntoGroup(std::string group, std::string address);
    std::vector<AssetLocation> FindLocations(const std::string& address);

    std::vector<std::function<void()>> _queued;
    std::map<std::string, Group, std::less<>> _groups;
    std::map<std::string, Template, std::less<>> _templates;
    std::shared_ptr<const Asset> _catalog;
    bool _catalogRead = false;
    int _loads = 0;
};
