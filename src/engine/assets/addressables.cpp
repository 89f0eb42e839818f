/*
 * Loads assets and templates by address, answering through tasks and handles. Locate and Load
 * merely queue work, which BeginFrame runs, so a result comes from a later BeginFrame call and
 * never from within the request itself. A first load into a group needs at least two such calls,
 * one to find the location and one to load. Handles share their state with the queued work, and
 * releasing a group releases each handle it holds.
 */
#include "engine/assets/addressables.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/async/task_completion_source.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"

// Shared by all copies of a handle and by its queued load, so it lives until the last of them lets
// go.
struct AssetHandle::State {
    AssetLocation location;
    TaskCompletionSource<std::shared_ptr<const Asset>> completion;
    std::shared_ptr<const Asset> asset;
    Template prefab;
    bool released = false;

    // Does nothing while no asset is held, which covers templates, failed loads and loads still
    // queued. Clearing the pointer keeps a use from being returned twice.
    void GiveBack() {
        if (asset) Log::Guarded([&] { Resources::Current().Release(location.path); });
        asset.reset();
    }
};

bool AssetHandle::IsDone() const {
    return _state && _state->completion.GetTask().IsCompleted();
}

bool AssetHandle::Succeeded() const {
    return _state && _state->completion.GetTask().Status() == TaskStatus::Succeeded;
}

std::shared_ptr<const Asset> AssetHandle::Result() const {
    if (!_state) throw InvalidOperationException("The asset handle is empty.");
    return _state->completion.GetTask().Result();
}

Template AssetHandle::TemplateResult() const {
    // Called for its checks: an empty handle or a failed load throws here before the state is
    // read.
    Result();
    return _state->prefab;
}

Task<std::shared_ptr<const Asset>> AssetHandle::Completion() const {
    if (!_state) throw InvalidOperationException("The asset handle is empty.");
    return _state->completion.GetTask();
}

const AssetLocation& AssetHandle::Location() const {
    if (!_state) throw InvalidOperationException("The asset handle is empty.");
    return _state->location;
}

void AssetHandle::Release() const {
    // Releasing through one copy counts for all, and later calls do nothing.
    if (!_state || _state->released) return;
    // Set even when the load has not run yet: GiveBack then finds no asset, and the queued load
    // reads this flag to return its use itself.
    _state->released = true;
    _state->GiveBack();
}

void Addressables::BeginFrame() {
    // What was asked for up to now; what those answers ask for waits for the next frame.
    auto queued = std::exchange(_queued, {});
    // Each action is guarded separately, and runs from a local list so that it can add to the
    // queue without disturbing this loop.
    for (auto& action : queued) Log::Guarded(action);
}

void Addressables::RegisterTemplate(std::string address, Template source) {
    if (!source) throw ArgumentException("no template to register under '" + address + "'");
    // Registering an address again replaces its template; handles loaded earlier keep the one they
    // copied.
    _templates[std::move(address)] = std::move(source);
}

std::vector<AssetLocation> Addressables::FindLocations(const std::string& address) {
    // Templates come first, then catalogue entries, then an asset whose path is the address
    // itself. The first match wins, so there is at most one location.
    if (_templates.contains(address)) return {{address, address, true}};
    auto& resources = Resources::Current();
    if (!_catalogRead) {
        // Set before the attempt, so a missing catalogue is looked for once and not at every
        // lookup.
        _catalogRead = true;
        _catalog = resources.TryLoad("catalog");
    }
    if (_catalog) {
        const auto& entries = _catalog->Root();
        if (!entries.is_object()) _catalog->Fail("", "the catalogue must be an object from address to path");
        if (auto it = entries.find(address); it != entries.end()) {
            if (!it->is_string()) _catalog->Fail(address, "the path must be a text");
            return {{address, it->get<std::string>()}};
        }
    }
    try {
        if (resources.Exists(address)) return {{address, address}};
    } catch (const ArgumentException&) {
        // An address that is no path inside the assets folder has no asset there.
    }
    // An unknown address is an empty list rather than an error; LoadIntoGroup turns it into an
    // exception.
    return {};
}

Task<std::vector<AssetLocation>> Addressables::Locate(std::string address) {
    TaskCompletionSource<std::vector<AssetLocation>> completion;
    _queued.push_back([this, completion, address = std::move(address)] {
        try {
            completion.TrySetResult(FindLocations(address));
        } catch (...) {
            // Failures travel to whoever awaits the task instead of stopping at the frame's guard.
            completion.TrySetException(std::current_exception());
        }
    });
    return completion.GetTask();
}

AssetHandle Addressables::Load(AssetLocation location) {
    auto state = std::make_shared<AssetHandle::State>();
    state->location = std::move(location);
    // Counts requests as they are made, including those that later fail.
    _loads++;
    _queued.push_back([this, state] {
        try {
            if (state->location.isTemplate) {
                auto found = _templates.find(state->location.address);
                if (found == _templates.end())
                    throw AssetException(fmt::format("No template has the address '{}'.", state->location.address));
                // Stored before the task completes, so code resumed by the completion can already
                // read it through TemplateResult. The task's own result is null for a template.
                state->prefab = found->second;
                state->completion.TrySetResult(nullptr);
                return;
            }
            auto asset = Resources::Current().Load(state->location.path);
            // Held in the state so that Release can later find a use to give back.
            state->asset = asset;
            // Released before it finished: the use goes back at once.
            if (state->released) state->GiveBack();
            // Even after an early release the task succeeds with the asset, because the local
            // pointer outlasts GiveBack's reset.
            state->completion.TrySetResult(std::move(asset));
        } catch (...) {
            state->completion.TrySetException(std::current_exception());
        }
    });
    return AssetHandle(std::move(state));
}

Task<std::shared_ptr<const Asset>> Addressables::Load(std::string group, std::string address) {
    return LoadIntoGroup(std::move(group), std::move(address));
}

Task<std::shared_ptr<const Asset>> Addressables::LoadIntoGroup(std::string group, std::string address) {
    // The group exists from its first request on, even one that fails.
    _groups[group];
    // A repeated request waits on the handle already there. Failed loads stay in the group too, so
    // asking again gives the same failure until the group is released.
    if (auto it = _groups[group].find(address); it != _groups[group].end()) co_return co_await it->second.Completion();

    auto locations = co_await Locate(address);
    if (locations.empty()) throw AssetException(fmt::format("No asset has the address '{}'.", address));

    // Another request may have started the load while this one was looking.
    auto groupIt = _groups.find(group);
    // The group may have been released during the wait; it is made anew so that the coming handle
    // has a place from which to be released.
    if (groupIt == _groups.end()) groupIt = _groups.emplace(group, Group{}).first;
    // If two requests for one address were both locating, the first inserts and loads; the second
    // finds the entry and shares its handle, so there is one load and one release.
    auto [it, added] = groupIt->second.try_emplace(address);
    if (added) it->second = Load(locations.front());
    // A copy, since ReleaseGroup may erase the map entry while this coroutine is suspended.
    AssetHandle handle = it->second;
    co_return co_await handle.Completion();
}

void Addressables::ReleaseGroup(std::string_view group) {
    auto it = _groups.find(group);
    if (it == _groups.end()) return;
    // Taken out and erased before any release runs, so from here on a new request for this name
    // starts a fresh group.
    Group handles = std::move(it->second);
    _groups.erase(it);
    for (auto& [address, handle] : handles) handle.Release();
}
