/*
 * Keeps the preferences in memory as one JSON object and writes them to disk only when something
 * has changed. Construction loads the file, getters and setters then work on the object alone, and
 * a change raises a dirty flag that `Save` clears after a successful write. A small engine module
 * lists the stores and saves them on pause and quit; the destructor saves what is still unsaved.
 * The file system is held by reference, so it must outlive the store.
 */
#include "platform/preferences/preference_store.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/device/file_system.h"
#include "engine/engine.h"

using Json = nlohmann::ordered_json;

// Defined here so that the header needs no JSON library; the ordered JSON type keeps keys in
// insertion order.
struct PreferenceStore::Values {
    Json object = Json::object();
};

namespace {

/// Writes the stores that have changes when the application goes to the background or quits, as a phone would.
class PreferenceFlush final : public EngineModule {
public:
    // Called again after changes, so a store already on the list must not be added twice.
    void Watch(PreferenceStore& store) {
        for (const auto& watched : _stores)
            if (watched.Get() == &store) return;
        _stores.emplace_back(store);
    }

    void Pause(bool paused) override {
        if (paused) SaveAll();
    }
    void Quit() override { SaveAll(); }

private:
    void SaveAll() {
        // Entries that test as empty go first, because the loop below dereferences each one.
        std::erase_if(_stores, [](const Ref<PreferenceStore>& store) { return !store; });
        for (const auto& store : _stores) Log::Guarded([&] { store->Save(); });
    }

    std::vector<Ref<PreferenceStore>> _stores;
};

/// The text that reads back as exactly this float, as a double: 0.1f is stored as 0.1, not 0.10000000149011612.
double ShortestDouble(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    (void)error;
    // `to_chars` writes no terminating zero and `strtod` needs one, hence the string in between.
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

}  // namespace

PreferenceStore::PreferenceStore(IFileSystem& files, std::filesystem::path file)
    : _files(files), _file(std::move(file)), _values(std::make_unique<Values>()) {
    Load();
    // Dropped entries are written away at the next pause or quit too.
    if (Engine::Exists()) Engine::Module<PreferenceFlush>().Watch(*this);
}

PreferenceStore::~PreferenceStore() {
    if (_dirty) Log::Guarded([&] { Save(); });
}

void PreferenceStore::Load() {
    std::optional<std::string> text;
    try {
        text = _files.TryRead(_file);
    } catch (const std::exception& error) {
        Log::Error("The preferences could not be read; starting without them. {}", error.what());
        return;
    }
    if (!text) return;

    // With exceptions off, broken text, an empty file included, comes back as a discarded value
    // instead of throwing.
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        auto aside = _file;
        aside += ".corrupt";
        std::string kept;
        try {
            // The damaged file is moved before anything can be saved, or the next write would
            // replace it. A failed move is only reported.
            _files.Rename(_file, aside);
            kept = fmt::format("kept as '{}'", aside.string());
        } catch (const std::exception& error) {
            kept = fmt::format("and could not be kept aside: {}", error.what());
        }
        Log::Error("The preferences in '{}' are damaged and were {}; starting without them.", _file.string(), kept);
        return;
    }

    for (auto& [key, value] : parsed.items()) {
        if (value.is_number_integer() || value.is_number_float() || value.is_string())
            _values->object[key] = std::move(value);
        else
            Log::Warning("The preference '{}' is neither a number nor a text and was dropped.", key);
    }
}

// A number outside the range of int gives the default, not a wrapped value: 3000000000 is above
// 2147483647 and is refused. A number stored as a fraction, even 2.0, gives the default too.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values->object.find(key);
    if (it == _values->object.end() || !it->is_number_integer()) return defaultValue;
    // The parser keeps non-negative numbers as unsigned. They are compared as such, since
    // 18446744073709551615 read as a signed 64-bit value would be -1 and pass the range check.
    if (it->is_number_unsigned()) {
        auto value = it->get<std::uint64_t>();
        return value <= std::uint64_t(std::numeric_limits<int>::max()) ? int(value) : defaultValue;
    }
    auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return defaultValue;
    return int(value);
}

// Whole numbers are accepted too, so a stored 3 reads as 3.0.
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _values->object.find(key);
    if (it == _values->object.end() || !it->is_number()) return defaultValue;
    return it->get<float>();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values->object.find(key);
    if (it == _values->object.end() || !it->is_string()) return std::string(defaultValue);
    return it->get<std::string>();
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    _values->object[std::string(key)] = value;
    Changed();
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    _values->object[std::string(key)] = ShortestDouble(value);
    Changed();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    _values->object[std::string(key)] = std::string(value);
    Changed();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _values->object.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (_values->object.erase(std::string(key))) Changed();
}

void PreferenceStore::DeleteAll() {
    if (_values->object.empty()) return;
    _values->object = Json::object();
    Changed();
}

void PreferenceStore::Save() {
    if (!_dirty) return;
    try {
        // Invalid UTF-8 in a text is written as the replacement character rather than failing the whole file.
        _files.WriteAtomically(_file, _values->object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
        // Reached only when the write did not throw; otherwise the flag stays set and the next
        // pause, quit or `Save` writes again.
        _dirty = false;
    } catch (const std::exception& error) {
        Log::Error("The preferences could not be saved; they will be tried again. {}", error.what());
    }
}

void PreferenceStore::Changed() {
    _dirty = true;
    // Repeated here because the engine may not have existed when the store was constructed.
    if (Engine::Exists()) Engine::Module<PreferenceFlush>().Watch(*this);
}
