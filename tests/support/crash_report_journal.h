#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "monetization/crash/crashlytics_reporter.h"

/// A crash reporter, always ready, that keeps what it was sent: keys as "key=value", log lines, and the message of each
/// error recorded.
class CrashReportJournal final : public Object, public Analytics::ICrashlyticsReporter {
public:
    bool IsInitialized() const override { return true; }
    void SetUserId(const std::string&) override {}
    void SetKey(const std::string& key, const std::string& value) override { keys.push_back(key + "=" + value); }
    void SetKey(const std::string& key, int value) override { SetKey(key, std::to_string(value)); }
    void SetKey(const std::string& key, bool value) override { SetKey(key, std::string(value ? "true" : "false")); }
    void SetKey(const std::string& key, float value) override { SetKey(key, std::to_string(value)); }
    void Log(const std::string& message) override { logs.push_back(message); }
    void RecordException(std::exception_ptr exception) override { recorded.push_back(MessageOf(exception)); }

    std::vector<std::string> keys, logs, recorded;
};
