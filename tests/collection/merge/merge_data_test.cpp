/*
 * Checks that MergeData returns only the configured entries that are merge items, and that each
 * entry it leaves out is reported in the error log a single time.
 */
#include "collection/merge/merge_data.h"

#include <gtest/gtest.h>

#include "collection/garage/car_item_config.h"
#include "collection/merge/merged_inventory_item_config.h"
#include "support/log_capture.h"

namespace {

TEST(MergeData, KindsThatCannotGoOnTheBoardAreLeftOutAndNamed) {
    Data::Items::MergedInventoryItemConfig merged;
    CarItemConfig garageCar;
    garageCar.AssetName = "GarageCar";
    Data::Merge::MergeData data;
    data.mergeItemConfigs = {&merged, &garageCar, nullptr};

    LogCapture log;
    ASSERT_EQ(data.MergeItemConfigs().size(), 1u);
    EXPECT_EQ(data.MergeItemConfigs()[0], &merged);
    EXPECT_EQ(log.TakeErrors(), (std::vector<std::string>{"GarageCar (CarItemConfig) is not IMergeInventoryItemConfig",
                                                          "null is not IMergeInventoryItemConfig"}));
    // Read again, the list is not built twice.
    data.MergeItemConfigs();
    // TakeErrors also empties the log, so anything found here could come only from the second
    // read.
    EXPECT_TRUE(log.TakeErrors().empty());
}

}  // namespace
