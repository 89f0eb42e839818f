#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/object.h"
#include "engine/device/preferences.h"

class IFileSystem;

/// The preference store kept in `preferences.json` of the data folder: one flat object of numbers and texts, in the
/// order the keys were first set. It is written atomically by `Save`, and when the engine pauses or quits.
///
/// A file that cannot be read as such an object is moved aside to `preferences.json.corrupt`, logged, and the store
/// starts empty, so that one bad write does not stop the game from starting.
class PreferenceStore final : public Object, public IPreferences {
public:
    PreferenceStore(IFileSystem& files, std::filesystem::path file);
    ~PreferenceStore() override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void Save() override;

    bool HasUnsavedChanges() const { return _dirty; }

private:
    struct Values;

    void Load();
    void Changed();

    IFileSystem& _files;
    std::filesystem::path _file;
    std::unique_ptr<Values> _values;
    bool _dirty = false;
};
