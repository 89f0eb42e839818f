#pragma once

#include <string>
#include <string_view>

/// The small key-value store for settings and flags that are not part of the save: numbers and texts under string
/// keys. Changes are kept in memory and written by `Save`, which the platform also calls when the application pauses
/// or quits.
///
/// Main thread only. A value is read as the kind it was stored as: asking for an int under a key that holds a text
/// gives the default. Only a float may be read from a whole number, so that a hand-written file can say `"volume": 1`.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Writes the changes to the disk, if there are any. A failure is logged and the changes stay to be written again.
    virtual void Save() = 0;
};
