/*
 * Collects level and text pairs through a scoped log subscriber and checks them, then checks how
 * exception pointers become message text. The exception type declared inside Velmora shows that a
 * guarded call logs the qualified type name.
 */
#include <gtest/gtest.h>

#include "engine/core/exceptions.h"
#include "support/log_capture.h"

namespace Velmora {
struct SaveException : Exception {
    using Exception::Exception;
};
}  // namespace Velmora

TEST(Log, SubscribersHearEveryLevelWhileTheyLive) {
    std::vector<std::pair<LogLevel, std::string>> heard;
    {
        Log::Subscriber subscriber([&](LogLevel level, std::string_view line) { heard.emplace_back(level, line); });
        Log::Info("coins {}", 5);
        Log::Warning("slow");
        Log::Error("lost {}", "save");
        Log::Guarded([] { throw Velmora::SaveException("disk full"); });
    }
    Log::Info("nobody hears this");
    // Four calls ran inside the block, so a fifth entry would mean the subscriber outlived its
    // scope. The indexing below relies on this count.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0], std::pair(LogLevel::Info, std::string("coins 5")));
    EXPECT_EQ(heard[2], std::pair(LogLevel::Error, std::string("lost save")));
    EXPECT_EQ(heard[3], std::pair(LogLevel::Exception, std::string("Velmora.SaveException: disk full")));
}

TEST(Log, MessageOfGivesTheTextOfAnyException) {
    EXPECT_EQ(MessageOf(std::make_exception_ptr(KeyNotFoundException("no key"))), "no key");
    EXPECT_EQ(MessageOf(std::make_exception_ptr(42)), "An exception of unknown type.");
    EXPECT_EQ(MessageOf(nullptr), "");
}
