/*
 * Checks how JSON assets are loaded, counted and read into C++ values, using real files in a
 * temporary folder. The fixture points the current Resources at that folder and writes one good
 * and one broken file before each test. Loads go through Resources by name; single values then
 * come from Member, whole structs from AssetReader.
 */
#include "engine/assets/resources.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "engine/assets/asset_reader.h"
#include "engine/reflect/describe.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct StartTask {
    std::string name;
    int order = 0;
};
BOOST_DESCRIBE_STRUCT(StartTask, (), (name, order))

struct StartList {
    // Starts as true while the file written in SetUp says false, so a false after reading can only
    // come from the asset.
    bool Debug = true;
    std::vector<StartTask> Tasks;
};
BOOST_DESCRIBE_STRUCT(StartList, (), (Debug, Tasks))

}  // namespace

class ResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        resources.SetRoot(folder.Path());
        folder.Write("InitializationConfig.json", R"({"Debug": false, "Tasks": [{"name": "Initialize configs"}]})");
        folder.Write("configs/broken.json", R"({"Tasks": [)");
    }

    TemporaryFolder folder;
    Resources& resources = Resources::Current();
};

TEST_F(ResourcesTest, LoadsAreSharedAndCountedUntilTheLastRelease) {
    auto first = resources.Load("InitializationConfig");
    auto second = resources.Load("InitializationConfig.json");
    EXPECT_EQ(first, second);
    EXPECT_EQ(resources.ReadCount(), 1);
    EXPECT_EQ(resources.UseCount("InitializationConfig"), 2);
    EXPECT_EQ(first->Member("Tasks[0].name"), "Initialize configs");

    resources.Release("InitializationConfig");
    EXPECT_EQ(resources.UseCount("InitializationConfig"), 1);
    resources.Release("InitializationConfig");
    EXPECT_EQ(resources.UseCount("InitializationConfig"), 0);
    resources.Release("InitializationConfig");

    // first and second still point at the earlier result, yet this reads the file again: holding
    // is counted by Load and Release, not by those pointers.
    resources.Load("InitializationConfig");
    EXPECT_EQ(resources.ReadCount(), 2) << "read again once nobody held it";
}

TEST_F(ResourcesTest, AMissingOrMalformedAssetIsAnErrorNamingTheFileAndTheMember) {
    EXPECT_THAT([&] { resources.Load("LogConfig"); }, ThrowsMessage<AssetException>(HasSubstr("LogConfig.json")));
    EXPECT_EQ(resources.TryLoad("LogConfig"), nullptr);
    EXPECT_THAT([&] { resources.Load("configs/broken"); },
                ThrowsMessage<AssetException>(AllOf(HasSubstr("configs/broken.json"), HasSubstr("not valid JSON"))));
    EXPECT_EQ(resources.UseCount("configs/broken"), 0);

    auto asset = resources.Load("InitializationConfig");
    // In turn: an index past the one task, a key the file lacks, a step into a bool, an index that
    // is no number, and an unknown top-level name.
    for (std::string_view member : {"Tasks[1]", "Tasks[0].order", "Debug.value", "Tasks[x]", "Missing"})
        EXPECT_THAT([&] { asset->Member(member); },
                    ThrowsMessage<AssetException>(
                        AllOf(HasSubstr("InitializationConfig.json"), HasSubstr(fmt::format("member '{}'", member)))));
}

TEST_F(ResourcesTest, PathsStayInsideTheAssetsFolder) {
    // The file exists, so a refusal comes from the path itself and not from a missing file;
    // configs/../../outside climbs to the same place.
    folder.Write("../outside.json", "{}");
    for (std::string_view path : {"../outside", "/etc/passwd", "configs/../../outside", ""})
        EXPECT_THROW(resources.Load(path), ArgumentException) << path;
}

TEST_F(ResourcesTest, AnAssetReadsIntoADescribedValueOrNamesTheMemberThatDoesNot) {
    auto list = AssetReader::Read<StartList>(*resources.Load("InitializationConfig"));
    EXPECT_FALSE(list.Debug);
    ASSERT_EQ(list.Tasks.size(), 1u);
    EXPECT_EQ(list.Tasks[0].name, "Initialize configs");
    EXPECT_EQ(list.Tasks[0].order, 0) << "a member the asset lacks keeps its default";

    // The first task is valid, so the error has to carry index 1 and not just the name of the
    // list.
    folder.Write("bad_order.json", R"({"Tasks": [{"name": "a"}, {"name": "b", "order": "first"}]})");
    EXPECT_THAT([&] { AssetReader::Read<StartList>(*resources.Load("bad_order")); },
                ThrowsMessage<AssetException>(AllOf(HasSubstr("bad_order.json"), HasSubstr("Tasks[1].order"))));
}
