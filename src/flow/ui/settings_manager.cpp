/*
 * Answers reads and writes of the three player settings from one saved record, which `Data()`
 * fetches on first need and keeps by shared pointer. Reads fill in defaults without storing them,
 * so a setting stays unset until something writes it. Writes change the held record in place and
 * then mark its key dirty with the progress manager. A record that still carries the older map is
 * converted right after it is fetched, before a caller sees it.
 */
#include "flow/ui/settings_manager.h"

#include <cctype>
#include <charconv>

#include "engine/async/task.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "persistence/save/progress_interfaces.h"

namespace Game::Settings {

namespace {

// Older maps are keyed by name or by the enum's number, so "2" and "MusicVolume" mean the same
// setting. The match is case-sensitive, and an unknown key gives nothing, which makes `Migrate`
// skip it.
std::optional<SettingsParameterType> ParameterOf(const std::string& key) {
    if (key == "VibrationEnabled" || key == "1") return SettingsParameterType::VibrationEnabled;
    if (key == "MusicVolume" || key == "2") return SettingsParameterType::MusicVolume;
    if (key == "SfxVolume" || key == "3") return SettingsParameterType::SfxVolume;
    return std::nullopt;
}

std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An older entry converts as the settings always converted values; one that cannot be converted leaves the setting
// at its default rather than failing the whole load.

std::optional<bool> ToBool(const JsonValue& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) {
        // Case is ignored, so "True" reads as true, but "1" as text matches neither word and
        // leaves the default.
        const std::string text = Lower(value.get<std::string>());
        if (text == "true") return true;
        if (text == "false") return false;
    }
    return std::nullopt;
}

std::optional<float> ToFloat(const JsonValue& value) {
    if (value.is_number()) return float(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? 1.f : 0.f;
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        float number = 0;
        // `from_chars` ignores the locale and takes no leading space or plus sign. It also stops
        // without an error at the first character it can't use, so the end check is what rejects
        // "0.5x" instead of reading it as 0.5.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size()) return number;
    }
    return std::nullopt;
}

}  // namespace

void SettingsManager::Inject(Injector& inject) {
    inject(_progressManager);
}

Task<> SettingsManager::Initialize() {
    Data();
    co_return;
}

// Reads and writes both pass here, so the record is loaded and migrated whether or not
// `Initialize` ran first. The progress manager must be set by then.
SettingsManager::PersistentData& SettingsManager::Data() {
    if (!_persistentData) {
        _persistentData = _progressManager->GetOrCreateValue<PersistentData>(SAVE_KEY);
        Migrate(*_persistentData);
    }
    return *_persistentData;
}

void SettingsManager::Migrate(PersistentData& data) {
    if (!data.Values || data.Values->empty()) return;
    // The map is sorted and digits come before letters, so with both "2" and "MusicVolume" present
    // the named entry is applied last and wins, even if it converts to nothing.
    for (const auto& [key, fragment] : *data.Values) {
        std::optional<SettingsParameterType> type = ParameterOf(key);
        if (!type) continue;
        JsonValue value;
        try {
            value = JsonSerializer::Parse(fragment.Text());
        } catch (const std::exception& error) {
            Log::Warning("[Settings] An old setting '{}' could not be read: {}", key, error.what());
        }
        switch (*type) {
            case SettingsParameterType::VibrationEnabled: data.VibrationEnabled = ToBool(value); break;
            case SettingsParameterType::MusicVolume: data.MusicVolume = ToFloat(value); break;
            case SettingsParameterType::SfxVolume: data.SfxVolume = ToFloat(value); break;
            case SettingsParameterType::None: break;
        }
    }
    // Dropping the map keeps the next load from overwriting newer field values with the old ones;
    // entries with unknown keys go with it.
    data.Values.reset();
    _progressManager->SetDirty(SAVE_KEY);
}

SettingValue SettingsManager::GetParameterValue(SettingsParameterType type) {
    PersistentData& data = Data();
    switch (type) {
        case SettingsParameterType::VibrationEnabled: return data.VibrationEnabled.value_or(DefaultVibrationEnabled);
        case SettingsParameterType::MusicVolume: return data.MusicVolume.value_or(DefaultMusicVolume);
        case SettingsParameterType::SfxVolume: return data.SfxVolume.value_or(DefaultSfxVolume);
        default: return std::monostate();
    }
}

void SettingsManager::SetParameterValue(SettingsParameterType type, SettingValue value) {
    PersistentData& data = Data();
    // Takes a float or a double, narrowing the latter. A bool gives nothing, so a mismatched value
    // leaves the volume as it was. No range is enforced here.
    auto number = [&]() -> std::optional<float> {
        if (auto* single = std::get_if<float>(&value)) return *single;
        if (auto* wide = std::get_if<double>(&value)) return float(*wide);
        return std::nullopt;
    };
    switch (type) {
        case SettingsParameterType::VibrationEnabled:
            if (auto* enabled = std::get_if<bool>(&value)) data.VibrationEnabled = *enabled;
            break;
        case SettingsParameterType::MusicVolume:
            if (auto volume = number()) data.MusicVolume = *volume;
            break;
        case SettingsParameterType::SfxVolume:
            if (auto volume = number()) data.SfxVolume = *volume;
            break;
        default: break;
    }
    _progressManager->SetDirty(SAVE_KEY);
}

namespace {

float VolumeOf(const SettingValue& value, float fallback) {
    if (auto* single = std::get_if<float>(&value)) return *single;
    if (auto* wide = std::get_if<double>(&value)) return float(*wide);
    return fallback;
}

}  // namespace

bool SettingsManager::VibrationEnabled() {
    SettingValue value = GetParameterValue(SettingsParameterType::VibrationEnabled);
    auto* enabled = std::get_if<bool>(&value);
    return enabled ? *enabled : DefaultVibrationEnabled;
}

void SettingsManager::SetVibrationEnabled(bool enabled) {
    SetParameterValue(SettingsParameterType::VibrationEnabled, enabled);
}

float SettingsManager::MusicVolume() {
    return VolumeOf(GetParameterValue(SettingsParameterType::MusicVolume), DefaultMusicVolume);
}

void SettingsManager::SetMusicVolume(float volume) {
    SetParameterValue(SettingsParameterType::MusicVolume, volume);
}

float SettingsManager::SfxVolume() {
    return VolumeOf(GetParameterValue(SettingsParameterType::SfxVolume), DefaultSfxVolume);
}

void SettingsManager::SetSfxVolume(float volume) {
    SetParameterValue(SettingsParameterType::SfxVolume, volume);
}

}  // namespace Game::Settings
