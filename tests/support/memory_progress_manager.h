#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "engine/reflect/type.h"
#include "persistence/save/progress_interfaces.h"

/// A save service for tests of the services that keep records in it: one live record per key, and the JSON it would
/// write. A record marked dirty is written at once, so `Saved` shows a record's file form; `Seed` plays a file that an
/// earlier run left, read on first use.
class MemoryProgressManager final : public Object, public Velmora::SaveProgress::IProgressManager {
public:
    using ProgressKey = Velmora::SaveProgress::ProgressKey;
    using IProgressManager::GetOrCreateValue;
    using IProgressManager::TryGetValue;

    bool Enabled() const override { return _enabled; }
    bool FirstLaunch() const override { return _saved.empty(); }
    bool HasKey(const ProgressKey& key) override { return _saved.contains(key.Value()); }
    bool TryGetValue(const ProgressKey& key, const Type& type, std::shared_ptr<Object>& result) override {
        if (auto live = _live.find(key.Value()); live != _live.end()) {
            result = live->second;
            return true;
        }
        auto saved = _saved.find(key.Value());
        if (saved == _saved.end()) {
            result = nullptr;
            return false;
        }
        std::shared_ptr<Object> record = _json.Create(JsonSerializer::Parse(saved->second), type);
        _live[key.Value()] = record;
        result = record;
        return true;
    }
    bool HasQuarantinedData(std::string_view) const override { return false; }
    bool IsLoadedDegraded(std::string_view) const override { return false; }
    std::shared_ptr<Object> GetOrCreateValue(const ProgressKey& key, const Type& type,
                                             const std::function<std::shared_ptr<Object>()>& factory) override {
        std::shared_ptr<Object> found;
        if (TryGetValue(key, type, found)) return found;
        SetValue(key, factory());
        return _live[key.Value()];
    }
    void SetValue(const ProgressKey& key, std::shared_ptr<Object> value) override {
        _live[key.Value()] = std::move(value);
        Write(key.Value());
    }
    void SetDirty(const ProgressKey& key) override {
        if (_live.contains(key.Value())) Write(key.Value());
    }
    void Remove(const ProgressKey& key) override {
        _live.erase(key.Value());
        _saved.erase(key.Value());
    }
    Task<> RemoveAll() override {
        _live.clear();
        _saved.clear();
        return CompletedTask();
    }
    void StageAndCommitChanges() override {}
    void Enable() override { _enabled = true; }
    void Disable() override { _enabled = false; }
    Task<> ForcePushAll() override { return CompletedTask(); }

    /// What the key's file holds: the record's JSON, compact; empty when nothing was written.
    std::string Saved(const std::string& key) const {
        auto found = _saved.find(key);
        return found == _saved.end() ? std::string() : found->second;
    }
    /// How often a record was written.
    int Writes(const std::string& key) const {
        auto found = _writes.find(key);
        return found == _writes.end() ? 0 : found->second;
    }
    void Seed(const std::string& key, std::string json) { _saved[key] = std::move(json); }
    /// Forgets the live records, as a restart does; the files stay.
    void Restart() { _live.clear(); }

private:
    void Write(const std::string& key) {
        const std::shared_ptr<Object>& record = _live[key];
        _saved[key] = record ? _json.Dump(_json.ToJson(*record)) : "null";
        _writes[key]++;
    }

    JsonSerializer _json;
    std::map<std::string, std::shared_ptr<Object>> _live;
    std::map<std::string, std::string> _saved;
    std::map<std::string, int> _writes;
    bool _enabled = true;
};
