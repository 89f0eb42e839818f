/*
 * Checks which folder DataFolder::Resolve picks: a given path made absolute and freed of its "..",
 * else the user's data home from the environment, with .local/share under HOME when XDG_DATA_HOME
 * is relative or unset.
 */
#include "platform/files/data_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>

TEST(DataFolder, IsTheGivenFolderElseTheUsersDataHome) {
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/home/player/data", 1);
    EXPECT_EQ(DataFolder::Resolve("/games/run1/../run2"), "/games/run2");
    EXPECT_EQ(DataFolder::Resolve("relative"), std::filesystem::current_path() / "relative");
    EXPECT_EQ(DataFolder::Resolve(), "/home/player/data/fareloop");

    // A relative data home is not to be used.
    ::setenv("XDG_DATA_HOME", "data", 1);
    EXPECT_EQ(DataFolder::Resolve(), "/home/player/.local/share/fareloop");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::Resolve(), "/home/player/.local/share/fareloop");
}
