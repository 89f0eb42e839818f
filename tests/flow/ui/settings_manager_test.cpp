/*
 * Checks how the settings service reads, writes and upgrades its saved record, against a progress
 * manager kept in memory. Values flow from the stored JSON through the service's getters, with
 * defaults filling in for null fields, and the setters send them back. The exact JSON text and the
 * number of writes are compared, so a change of field order, null handling or write frequency
 * shows up here. Older records keep their values in a map, which is moved into the fields on
 * loading.
 */
#include <gmock/gmock.h>

#include "engine/reflect/type_registry.h"
#include "flow/ui/register_flow_ui_types.h"
#include "flow/ui/settings_manager.h"
#include "support/log_capture.h"
#include "support/memory_progress_manager.h"

using namespace Game::Settings;

namespace {

class SettingsManagerTest : public testing::Test {
protected:
    void SetUp() override { Game::FlowUi::RegisterTypes(); }

    /// A service that has started on what the save holds.
    SettingsManager& Started() {
        // The save must be attached before initialization. The task has to be complete on return,
        // as nothing here runs a loop to finish it. EXPECT is used because a fatal assertion needs
        // a function that returns void.
        settings.SetProgressManager(&saves);
        EXPECT_TRUE(settings.Initialize().IsCompleted());
        return settings;
    }

    LogCapture log;
    // Declared before the service, which receives a pointer to it, so it is destroyed after the
    // service.
    MemoryProgressManager saves;
    SettingsManager settings;
};

}  // namespace

TEST_F(SettingsManagerTest, AFirstLaunchReadsTheDefaultsAndStoresNothingYet) {
    Started();
    EXPECT_TRUE(settings.VibrationEnabled());
    EXPECT_FLOAT_EQ(settings.MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(settings.SfxVolume(), 0.25f);
    // The record exists but its fields are null. Null means not chosen, so the defaults of true,
    // 0.5 and 0.25 are supplied on reading and are not stored.
    EXPECT_EQ(saves.Saved("SettingsManager"),
              R"({"VibrationEnabled":null,"MusicVolume":null,"SfxVolume":null,"Values":null})");
}

TEST_F(SettingsManagerTest, ChangesAreSavedAndSurviveARestart) {
    Started();
    settings.SetVibrationEnabled(false);
    settings.SetMusicVolume(0.8f);
    settings.SetSfxVolume(0.1f);
    saves.Restart();
    // A second service on the same save plays the next launch. It reads the stored values without
    // a call to Initialize.
    SettingsManager again;
    again.SetProgressManager(&saves);
    EXPECT_FALSE(again.VibrationEnabled());
    EXPECT_FLOAT_EQ(again.MusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(again.SfxVolume(), 0.1f);
}

TEST_F(SettingsManagerTest, EverySetterMarksTheRecordDirtyEvenWithoutAChange) {
    Started();
    const int before = saves.Writes("SettingsManager");
    // Writes back the value just read: each setter call counts as one write, without a comparison
    // to the old value.
    settings.SetMusicVolume(settings.MusicVolume());
    settings.SetVibrationEnabled(settings.VibrationEnabled());
    EXPECT_EQ(saves.Writes("SettingsManager"), before + 2);
}

TEST_F(SettingsManagerTest, AnOlderRecordMovesItsMapIntoTheFieldsOnce) {
    // The map gives two of the three settings and one unknown key. The unknown key is dropped, the
    // missing volume stays null and reads as 0.25, and the whole move costs a single write.
    saves.Seed("SettingsManager", R"({"Values":{"VibrationEnabled":false,"MusicVolume":0.3,"Other":1}})");
    Started();
    EXPECT_FALSE(settings.VibrationEnabled());
    EXPECT_FLOAT_EQ(settings.MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(settings.SfxVolume(), 0.25f);
    EXPECT_EQ(saves.Writes("SettingsManager"), 1);
    EXPECT_EQ(saves.Saved("SettingsManager"),
              R"({"VibrationEnabled":false,"MusicVolume":0.3,"SfxVolume":null,"Values":null})");
}

TEST_F(SettingsManagerTest, OlderEntriesAreConvertedAndOnesThatCannotBeReadKeepTheDefault) {
    struct Case {
        const char* values;
        bool vibration;
        float music;
        float sfx;
    };
    // The first row names Case, which fixes the element type for the rows after it. It uses number
    // keys: 0 becomes false, the text "0.75" becomes 0.75 and true becomes 1.
    for (auto [values, vibration, music, sfx] : {
             Case{R"({"1":0,"2":"0.75","3":true})", false, 0.75f, 1},
             {R"({"VibrationEnabled":"True","MusicVolume":1})", true, 1, 0.25f},
             {R"({"VibrationEnabled":null,"MusicVolume":null,"SfxVolume":0.125})", true, 0.5f, 0.125f},
             {R"({"VibrationEnabled":"maybe","MusicVolume":{"a":1},"SfxVolume":[1]})", true, 0.5f, 0.25f},
         }) {
        MemoryProgressManager older;
        // The fields hold false and 0.9 next to the map. Rows whose entries are null or unreadable
        // expect true and 0.5, so a map that has entries replaces the fields even where it yields
        // only defaults.
        older.Seed("SettingsManager",
                   R"({"VibrationEnabled":false,"MusicVolume":0.9,"Values":)" + std::string(values) + "}");
        SettingsManager loaded;
        loaded.SetProgressManager(&older);
        EXPECT_EQ(loaded.VibrationEnabled(), vibration) << values;
        EXPECT_FLOAT_EQ(loaded.MusicVolume(), music) << values;
        EXPECT_FLOAT_EQ(loaded.SfxVolume(), sfx) << values;
        EXPECT_THAT(older.Saved("SettingsManager"), testing::EndsWith(R"("Values":null})")) << values;
    }
}

// An empty map has nothing to move, so it must not reset the fields to defaults: 0.7 survives and
// no write takes place.
TEST_F(SettingsManagerTest, AnEmptyOlderMapIsLeftAsItIs) {
    saves.Seed("SettingsManager", R"({"MusicVolume":0.7,"Values":{}})");
    Started();
    EXPECT_FLOAT_EQ(settings.MusicVolume(), 0.7f);
    EXPECT_EQ(saves.Writes("SettingsManager"), 0);
}

TEST_F(SettingsManagerTest, ParameterValuesCarryTheirKinds) {
    Started();
    EXPECT_EQ(settings.GetParameterValue(SettingsParameterType::VibrationEnabled), SettingValue(true));
    EXPECT_EQ(settings.GetParameterValue(SettingsParameterType::MusicVolume), SettingValue(0.5f));
    EXPECT_EQ(settings.GetParameterValue(SettingsParameterType::SfxVolume), SettingValue(0.25f));
    EXPECT_EQ(settings.GetParameterValue(SettingsParameterType::None), SettingValue());
    // A number outside the enumeration is treated like None and gives the empty value.
    EXPECT_EQ(settings.GetParameterValue(SettingsParameterType(7)), SettingValue());
}
