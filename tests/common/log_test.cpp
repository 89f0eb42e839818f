/*
 * Checks the grouped log and the class lookup by name, reading back what the engine's log
 * captured. A fake application decides whether the code believes it runs in the editor, where a
 * configuration file in the assets filters lines by level, or in the shipped game, where each line
 * is printed. The log configuration, the installed application and the assets root are shared by
 * the whole process. The fixture therefore resets the configuration before and after each test,
 * and tests reset it again before switching files.
 */
#include "common/utility/logs/log.h"

#include <gmock/gmock.h>

#include <fstream>

#include "common/utility/assembly_helper.h"
#include "engine/assets/resources.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "support/engine_test.h"

using StudioLog = Velmora::Logs::Log;
using testing::ElementsAre;

namespace {

/// The application as the authoring editor or the shipped game.
class FakeApplication final : public IApplication {
public:
    // The platform is the one answer the tests vary; the remaining members return fixed values.
    explicit FakeApplication(RuntimePlatform platform) : _platform(platform) {}
    const std::string& Version() const override { return _version; }
    RuntimePlatform Platform() const override { return _platform; }
    bool IsDebug() const override { return true; }
    const std::filesystem::path& DataFolder() const override { return _folder; }
    const std::filesystem::path& AssetsFolder() const override { return _folder; }
    const std::string& DeviceId() const override { return _version; }
    const std::string& BundleId() const override { return _version; }
    const std::string& BuildId() const override { return _version; }

private:
    RuntimePlatform _platform;
    std::string _version = "1.0.0";
    std::filesystem::path _folder;
};

class StudioLogTest : public EngineTest {
protected:
    StudioLogTest() { StudioLog::ResetConfig(); }
    ~StudioLogTest() override {
        // Installing a null application takes the fake away, so that later tests do not run as the
        // editor or as Android.
        Device::Install(std::unique_ptr<IApplication>());
        StudioLog::ResetConfig();
        std::filesystem::remove_all(_assets);
    }

    /// Runs as the editor with this configuration in the assets.
    void InEditorWith(const std::string& config) {
        Device::Install(std::make_unique<FakeApplication>(RuntimePlatform::Editor));
        std::filesystem::create_directories(_assets);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything reads it.
        std::ofstream(_assets / "LogConfig.json") << config;
        Resources::Current().SetRoot(_assets);
    }

    std::vector<std::string> Lines() {
        // Takes the lines and leaves the log empty, so each call returns only what was printed
        // since the last one. The captured errors are drained too, because `StudioLog::Error` is
        // used on purpose here.
        std::vector<std::string> lines = std::exchange(log.lines, {});
        log.TakeErrors();
        return lines;
    }

private:
    // The process id keeps test processes running side by side out of each other's folder.
    std::filesystem::path _assets = std::filesystem::temp_directory_path() / ("log-config-" + std::to_string(getpid()));
};

}  // namespace

TEST_F(StudioLogTest, LinesCarryTheirGroup) {
    StudioLog::Info("Loaded", "Ads");
    // An empty group and an omitted one both print the text without brackets.
    StudioLog::Warning("Slow", "");
    StudioLog::Error("Lost");
    EXPECT_THAT(Lines(), ElementsAre("[Ads] Loaded", "Slow", "Lost"));
}

TEST_F(StudioLogTest, TheEditorFiltersByTheGeneralAndTheGroupsLevels) {
    // Level 1 drops information and lets warnings through. "Net" is not listed, so the general
    // level applies to it.
    InEditorWith(R"({"GeneralLogLevel": 1, "LogGroups": {}})");
    StudioLog::Info("x", "Net");
    StudioLog::Warning("x", "Net");
    EXPECT_THAT(Lines(), ElementsAre("[Net] x"));

    // Drops the configuration already loaded, so that the new file takes effect.
    StudioLog::ResetConfig();
    InEditorWith(R"({"GeneralLogLevel": 1, "LogGroups": {"Net": {"GroupName": "Net", "LogLevel": 2}}})");
    StudioLog::Warning("x", "Net");
    StudioLog::Warning("y", "Ads");
    StudioLog::Error("z", "Net");
    // The group's own level wins over the general one: at 2, "Net" loses its warning but keeps its
    // error, while "Ads" falls back to 1 and prints its warning.
    EXPECT_THAT(Lines(), ElementsAre("[Ads] y", "[Net] z"));
}

TEST_F(StudioLogTest, TheShippedGamePrintsEveryLineAndAMissingConfigIsEmpty) {
    Device::Install(std::make_unique<FakeApplication>(RuntimePlatform::Android));
    InEditorWith(R"({"GeneralLogLevel": 2})");
    // `InEditorWith` also installs the editor application, so Android has to be installed again
    // once the file is written.
    Device::Install(std::make_unique<FakeApplication>(RuntimePlatform::Android));
    StudioLog::Info("x", "Net");
    // Level 2 would drop this line in the editor; outside it the levels are not applied.
    EXPECT_THAT(Lines(), ElementsAre("[Net] x"));

    StudioLog::ResetConfig();
    // A folder without the file must give the default configuration rather than a failure.
    Resources::Current().SetRoot(std::filesystem::temp_directory_path() / "no-such-assets");
    EXPECT_EQ(StudioLog::Config().GeneralLogLevel, Velmora::Logs::LogLevel::Info);
    EXPECT_TRUE(StudioLog::Config().LogGroups.empty());
}

namespace {
struct CabDispatcher : Object {};
}  // namespace

TEST_F(StudioLogTest, AssemblyHelperFindsRegisteredClassesAndReportsEachMiss) {
    TypeRegistry::Add<CabDispatcher>();
    const std::string name = TypeOf<CabDispatcher>().Name();
    EXPECT_EQ(AssemblyHelper::GetTypeFromAllAssemblies(name), &TypeOf<CabDispatcher>());
    std::string shouted = name;
    // `std::toupper` is undefined for negative values other than EOF, which a plain `char` can
    // hold, hence the cast.
    for (char& letter : shouted) letter = char(std::toupper(static_cast<unsigned char>(letter)));
    // Matching is exact unless the second argument asks to ignore case.
    EXPECT_EQ(AssemblyHelper::GetTypeFromAllAssemblies(shouted), nullptr);
    EXPECT_EQ(AssemblyHelper::GetTypeFromAllAssemblies(shouted, true), &TypeOf<CabDispatcher>());

    EXPECT_EQ(AssemblyHelper::GetTypeFromAllAssemblies("Velmora.NoSuchClass"), nullptr);
    EXPECT_EQ(AssemblyHelper::GetTypeFromAllAssemblies("Velmora.NoSuchClass"), nullptr);
    // Three misses make three errors: the upper-case name, then the unknown name twice. A repeated
    // miss is reported again.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("не найден во всех загруженных сборках"),
                                              testing::HasSubstr("Тип 'Velmora.NoSuchClass' не найден"),
                                              testing::HasSubstr("Тип 'Velmora.NoSuchClass' не найден")));
    // A blank name is an argument error and throws, unlike an unknown one, which is logged and
    // returns null.
    EXPECT_THROW(AssemblyHelper::GetTypeFromAllAssemblies(" \t"), ArgumentException);
}
