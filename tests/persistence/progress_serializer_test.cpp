#include "persistence/save/progress_serializer.h"

#include "engine/json/json_exception.h"
#include "persistence/progress_manager_fixture.h"

using namespace SaveTests;

namespace {

class ProgressSerializerTest : public testing::Test {
protected:
    ProgressSerializerTest() {
        RegisterTestTypes();
        converter.SetRegistry(&migrators);
    }
    ~ProgressSerializerTest() override { Device::Uninstall(); }

    void InstallApplication(bool debug) {
        Device::Install(std::make_unique<PhoneApplication>(
            PhoneApplication::Options{.dataFolder = folder.Path(), .version = "1.0.0", .debug = debug}));
    }

    TemporaryFolder folder;
    FakeMigrators migrators;
    MigrationJsonConverter converter;
};

TEST_F(ProgressSerializerTest, DevelopmentBuildsIndentAndBothFormsReadBackAlike) {
    LevelRecord record;
    record.Level = 3;
    record.Cities = {"Paris"};
    std::vector<std::string> texts;
    for (bool debug : {false, true}) {
        InstallApplication(debug);
        ProgressSerializer serializer({&converter});
        texts.push_back(serializer.Serialize(record));
        auto back = serializer.Deserialize<LevelRecord>(std::string_view(texts.back()));
        EXPECT_EQ(back->Level, 3);
        EXPECT_EQ(back->Cities, record.Cities);
    }
    EXPECT_EQ(texts[0], R"({"Level":3,"Cities":["Paris"]})");
    EXPECT_NE(texts[1].find("\n  \"Level\": 3"), std::string::npos) << texts[1];
}

TEST_F(ProgressSerializerTest, MigrationsRunFromTheStoredVersionToTheEnd) {
    InstallApplication(false);
    ProgressSerializer serializer({&converter});
    const std::vector<std::pair<std::string, int>> cases = {
        {R"({"Points":4})", 4},
        {R"({"Points":4,"Level":1,"$Version":1})", 1},
        {R"({"Points":4,"Level":2,"$Version":7})", 2},
    };
    for (const auto& [text, level] : cases)
        EXPECT_EQ(serializer.Deserialize<ScoreRecord>(std::string_view(text))->Level, level) << text;
    EXPECT_EQ(converter.ApplyMigrations(JsonValue::parse(R"({"Points":4})"), TypeOf<ScoreRecord>()).dump(),
              R"({"Level":4,"$Version":1})");
    EXPECT_EQ(converter.ApplyMigrations(JsonValue::parse(R"({"Level":4})"), TypeOf<LevelRecord>()).dump(),
              R"({"Level":4})")
        << "a class without migrations has no version";
}

TEST_F(ProgressSerializerTest, APolymorphicRecordWithoutItsClassIsRefused) {
    InstallApplication(false);
    ProgressSerializer serializer({&converter});
    EXPECT_THROW(serializer.Deserialize(JsonValue::parse(R"({"Amount":1})"), TypeOf<Prize>()), JsonException);
    auto prize = serializer.Deserialize<Prize>(JsonValue::parse(R"({"$type":"Tests.CashPrize, Game","Amount":2})"));
    EXPECT_EQ(prize->Amount, 2);
}

}  // namespace
