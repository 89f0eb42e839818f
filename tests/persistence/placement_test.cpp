/*
 * Pins down the text of a placement, place and reason joined by an underscore even when both are
 * empty, and what null input gives.
 */
#include "persistence/economy/placement.h"

#include <gmock/gmock.h>

using Velmora::Analytics::Placement;

namespace {

TEST(Placement, ReadsAsPlaceUnderscoreReasonAndABarePlaceIsImplicit) {
    EXPECT_EQ(Placement("shop", "buy").ToString(), "shop_buy");
    EXPECT_EQ(Placement::FromPlace("shop")->ToString(), "shop_implicit");
    EXPECT_EQ(Placement::FromPlace(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(Placement::ToString(nullptr), "");
    EXPECT_EQ(Placement().ToString(), "_");
}

}  // namespace
