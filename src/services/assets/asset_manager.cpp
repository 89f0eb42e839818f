#include "services/assets/asset_manager.h"

#include <algorithm>

std::shared_ptr<Object> AssetManager::Loaded::Get(Reader reader) {
    if (!handle.Succeeded()) return nullptr;
    auto [it, added] = objects.try_emplace(reader);
    if (added) {
        try {
            it->second = reader(handle);
        } catch (...) {
            objects.erase(it);
            throw;
        }
    }
    return it->second;
}

AssetManager::Group& AssetManager::GetGroup(const std::string& group) {
    return _groups[group];
}

std::string AssetManager::CurrentGroup() const {
    if (!_currentGroup) throw ArgumentException("no current asset group is set");
    return *_currentGroup;
}

int AssetManager::HandleCount(std::string_view id) const {
    auto found = _handles.find(id);
    return found == _handles.end() ? 0 : int(found->second.size());
}

Task<std::shared_ptr<Object>> AssetManager::Await(std::shared_ptr<Loaded> loaded, Reader reader) {
    co_await loaded->handle.Completion();
    co_return loaded->Get(reader);
}

Task<std::shared_ptr<Object>> AssetManager::LoadObject(std::string group, std::string id, std::string key,
                                                       Reader reader) {
    if (auto found = GetGroup(group).find(id); found != GetGroup(group).end())
        co_return co_await Await(found->second, reader);

    std::vector<AssetLocation> locations = co_await Addressables::Current().Locate(key);
    if (locations.empty()) throw ArgumentException("Asset with key '" + key + "' not found");

    // Another request for the same id may have got here first while this one looked the key up: share its load.
    Group& loads = GetGroup(group);
    if (auto found = loads.find(id); found != loads.end()) co_return co_await Await(found->second, reader);
    auto loaded = std::make_shared<Loaded>();
    loaded->handle = Addressables::Current().Load(locations.front());
    _handles[id].push_back(loaded);
    loads[id] = loaded;
    co_return co_await Await(loaded, reader);
}

std::shared_ptr<Object> AssetManager::GetObject(std::string_view id, Reader reader) {
    auto found = _handles.find(id);
    if (found == _handles.end()) throw KeyNotFoundException("no asset group holds '" + std::string(id) + "'");
    for (const auto& loaded : found->second)
        if (loaded->handle.IsDone()) return loaded->Get(reader);
    throw InvalidOperationException("No completed load handle was found for the id '" + std::string(id) + "'");
}

void AssetManager::ReleaseGroup(std::string_view name) {
    auto group = _groups.find(name);
    if (group == _groups.end()) return;
    for (const auto& [id, loaded] : group->second) {
        loaded->handle.Release();
        auto handles = _handles.find(id);
        if (handles == _handles.end()) continue;
        std::erase(handles->second, loaded);
        if (handles->second.empty()) _handles.erase(handles);
    }
    _groups.erase(group);
}
