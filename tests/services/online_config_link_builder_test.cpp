/*
 * Checks that a table id and a sheet id become a CSV export link, with "1AbC" in the path and "42"
 * as the value of gid.
 */
#include "services/online-tables/online_config_link_builder.h"

#include <filesystem>

#include "engine/assets/resources.h"
#include "support/engine_test.h"

namespace {

class OnlineConfigLinkBuilderTest : public EngineTest {};

TEST_F(OnlineConfigLinkBuilderTest, PointsAtTheSheetsExportOnTheShippedSpreadsheetService) {
    Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    EXPECT_EQ(OnlineConfigLinkBuilder::BuildTableLink("1AbC", "42"),
              "https://docs.google.com/spreadsheets/d/1AbC/export?format=csv&gid=42");
}

}  // namespace
