#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/json/json_fragment.h"
#include "engine/reflect/describe.h"
#include "flow/ui/settings_interfaces.h"

namespace Velmora::SaveProgress {
class IProgressManager;
}

namespace Game::Settings {

/// Keeps the player's settings in one saved record under "SettingsManager". Records of older versions kept them in a
/// map, `Values`; the first load moves them into the fields and drops the map.
class SettingsManager final : public Object, public ISettingsManager, public IInitializableAsync {
public:
    static constexpr const char* SAVE_KEY = "SettingsManager";
    static constexpr bool DefaultVibrationEnabled = true;
    static constexpr float DefaultMusicVolume = 0.5f;
    static constexpr float DefaultSfxVolume = 0.25f;

    class PersistentData final : public Object {
    public:
        std::optional<bool> VibrationEnabled;
        std::optional<float> MusicVolume;
        std::optional<float> SfxVolume;
        /// The older form, by parameter name (or number): booleans and numbers, or null.
        std::optional<std::map<std::string, JsonFragment>> Values;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (VibrationEnabled, MusicVolume, SfxVolume, Values), (), ())
    };

    void Inject(Injector& inject) override;
    /// Takes the record and moves an older record's map into its fields.
    Task<> Initialize() override;

    bool VibrationEnabled() override;
    void SetVibrationEnabled(bool enabled) override;
    float MusicVolume() override;
    void SetMusicVolume(float volume) override;
    float SfxVolume() override;
    void SetSfxVolume(float volume) override;
    SettingValue GetParameterValue(SettingsParameterType type) override;

    /// For use without the container.
    void SetProgressManager(Velmora::SaveProgress::IProgressManager* progressManager) {
        _progressManager = progressManager;
    }

private:
    PersistentData& Data();
    void Migrate(PersistentData& data);
    /// Every property writes through here; a type that is no setting only marks the record dirty.
    void SetParameterValue(SettingsParameterType type, SettingValue value);

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    std::shared_ptr<PersistentData> _persistentData;
};

}  // namespace Game::Settings
