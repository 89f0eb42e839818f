#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/json/json_serializer.h"

namespace Velmora::Utility {

/// One record kept as JSON text under one key of the preference store: the game clock's state, the sign-in state.
/// The owner decides when to load and save; nothing is merged, each call replaces the whole.
template <class T>
class PreferenceObject {
public:
    explicit PreferenceObject(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    /// A default record until the first `Load`.
    T& Value() { return _value; }
    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }

    /// Nothing stored, empty text and the text "null" give a fresh record. Text the reader refuses throws its
    /// `JsonException` and leaves the record as it was.
    void Load() {
        const std::string text = Device::Preferences().GetString(_key);
        if (IsEmpty(text)) {
            _value = T{};
            return;
        }
        _value = JsonSerializer().Read<T>(text);
    }

    /// Compact JSON of the public members. The store writes it to the disk when it saves.
    void Save() const { Device::Preferences().SetString(_key, JsonSerializer().Write(_value)); }

private:
    /// A null record written by an earlier build reads as no record at all.
    static bool IsEmpty(std::string_view text) {
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == text.npos) return true;
        const auto last = text.find_last_not_of(" \t\r\n");
        return text.substr(first, last - first + 1) == "null";
    }

    std::string _key;
    T _value{};
};

}  // namespace Velmora::Utility
