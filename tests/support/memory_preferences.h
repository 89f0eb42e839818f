/*
 * Values of three types share one map, and each entry remembers the type it was last set with. The
 * typed getters all go through the private template, which hands back the default unless the
 * stored type matches.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/device/preferences.h"

/// A preference store that keeps everything in memory, for tests of what services store.
class MemoryPreferences final : public IPreferences {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override { return Get<int>(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0) const override {
        return Get<float>(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return Get<std::string>(key, std::string(defaultValue));
    }
    void SetInt(std::string_view key, int value) override { values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { values[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) const override { return values.contains(key); }
    void DeleteKey(std::string_view key) override {
        if (auto found = values.find(key); found != values.end()) values.erase(found);
    }
    void DeleteAll() override { values.clear(); }
    // Nothing is written anywhere; a test reads the count to see whether a service asked for a
    // save.
    void Save() override { saves++; }

    // The transparent comparison lets lookups take a string_view without building a string.
    std::map<std::string, std::variant<int, float, std::string>, std::less<>> values;
    int saves = 0;

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        auto found = values.find(key);
        // A value of another type counts as absent: after SetInt("a", 3), GetFloat("a", 1) gives
        // 1.
        if (found == values.end() || !std::holds_alternative<T>(found->second)) return defaultValue;
        return std::get<T>(found->second);
    }
};
