#pragma once

#include <string_view>

namespace UCM {

/// The consent flow's log: every line starts with the manager's label, so that one filter shows the whole flow.
class ConsentLog {
public:
    static constexpr std::string_view Prefix = "[Corvane User Consent Manager] ";

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};

}  // namespace UCM
