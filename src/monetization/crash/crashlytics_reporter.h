#pragma once

#include <exception>
#include <string>

namespace Analytics {

/// The game's narrow way to the crash-report SDK: who the player is, custom keys, breadcrumb lines and non-fatal
/// errors that travel with the next report.
class ICrashlyticsReporter {
public:
    virtual ~ICrashlyticsReporter() = default;

    virtual bool IsInitialized() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetKey(const std::string& key, const std::string& value) = 0;
    virtual void SetKey(const std::string& key, int value) = 0;
    virtual void SetKey(const std::string& key, bool value) = 0;
    virtual void SetKey(const std::string& key, float value) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void RecordException(std::exception_ptr exception) = 0;

    // A text literal would otherwise pick the bool form.
    void SetKey(const std::string& key, const char* value) { SetKey(key, std::string(value ? value : "")); }
};

}  // namespace Analytics
