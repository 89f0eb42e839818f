/*
 * Pins down AppVersion's parsing, ordering, text form and hash, including what a failed parse
 * leaves in its output.
 */
#include "persistence/save/app_version.h"

#include <gmock/gmock.h>

using Velmora::SaveProgress::AppVersion;

namespace {

TEST(AppVersion, ParsesExactlyThreeIntegersAndNothingElse) {
    const std::vector<std::pair<std::string, std::optional<AppVersion>>> cases = {
        {"1.2.3", AppVersion(1, 2, 3)},
        {" 1 . 2 .3 ", AppVersion(1, 2, 3)},
        {"+1.-2.3", AppVersion(1, -2, 3)},
        {"1.2", std::nullopt},
        {"1.2.3.4", std::nullopt},
        {"1..3", std::nullopt},
        {"", std::nullopt},
        {"1.x.3", std::nullopt},
        {"1.2.99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        // Starts from 9.9.9 so that a failed parse is seen to reset the output to the default
        // version, not leave it untouched.
        AppVersion version(9, 9, 9);
        EXPECT_EQ(AppVersion::TryParse(text, version), expected.has_value()) << text;
        EXPECT_EQ(version, expected.value_or(AppVersion())) << text;
    }
}

TEST(AppVersion, ComparesNumberByNumber) {
    // As text "1.10.0" would sort before "1.9.0"; as numbers 10 is greater than 9.
    EXPECT_GT(AppVersion(1, 10, 0), AppVersion(1, 9, 0));
    EXPECT_GT(AppVersion(1, 10, 0).CompareTo(AppVersion(1, 9, 5)), 0);
    EXPECT_LT(AppVersion(1, 9, 5).CompareTo(AppVersion(2, 0, 0)), 0);
    EXPECT_EQ(AppVersion(3, 2, 1).CompareTo(AppVersion(3, 2, 1)), 0);
    EXPECT_EQ(AppVersion(1, 10, 0).ToString(), "1.10.0");
    // The exact formula is fixed: 794 ^ 93 ^ 4 = 835.
    EXPECT_EQ(AppVersion(2, 3, 4).HashCode(), std::size_t((2 * 397) ^ (3 * 31) ^ 4));
}

}  // namespace
