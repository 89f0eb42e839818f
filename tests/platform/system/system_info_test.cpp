#include "platform/system/system_info.h"

#include <gmock/gmock.h>

TEST(SystemInfo, ReadsTheMachineItRunsOn) {
    const SystemInfo info = SystemInfo::Read();
    EXPECT_GT(info.memoryMegabytes, 0);
    EXPECT_GT(info.processorCount, 0);
    EXPECT_FALSE(info.processorType.empty());
    // No window: the density is unknown, not made up.
    EXPECT_EQ(info.screenDpi, 0.f);
}
