/*
 * Keeps preferences in a map and installs itself as the device's store, so that tests can read and
 * write settings without touching real ones. Writes are visible at once; saving only raises a
 * counter that a test can check.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/device/device.h"
#include "engine/device/preferences.h"

/// A preference store in memory, installed for as long as it lives.
class MemoryPreferences final : public IPreferences {
public:
    /// Installs a new store and gives it to the test.
    static MemoryPreferences& Install() {
        auto store = std::make_unique<MemoryPreferences>();
        // Taken before the pointer is moved away. The device owns the store from then on, so the
        // reference is valid only while this store stays installed.
        MemoryPreferences& installed = *store;
        Device::Install(std::unique_ptr<IPreferences>(std::move(store)));
        return installed;
    }

    int GetInt(std::string_view key, int defaultValue) const override { return Get<int>(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const override { return Get<float>(key, defaultValue); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return Get<std::string>(key, std::string(defaultValue));
    }
    void SetInt(std::string_view key, int value) override { _values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { _values[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        _values[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) const override { return _values.contains(std::string(key)); }
    void DeleteKey(std::string_view key) override { _values.erase(std::string(key)); }
    void DeleteAll() override { _values.clear(); }
    void Save() override { saves++; }

    // How often `Save` was called.
    int saves = 0;

private:
    // A key stored under another type reads as if it were missing: after `SetInt("a", 1)`,
    // `GetFloat("a", 2)` gives 2, although `HasKey("a")` is true.
    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        auto found = _values.find(std::string(key));
        if (found == _values.end()) return defaultValue;
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    // A key holds one value of one type; setting it again with another type replaces both.
    std::map<std::string, std::variant<int, float, std::string>> _values;
};
