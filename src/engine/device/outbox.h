#pragma once

#include <string_view>

#include "engine/json/json_fwd.h"

/// Where the stand-ins for outside SDKs note each call they receive, so that tests and the driver can see what the
/// game asked of them: one JSON object a line in `outbox/<service>.jsonl` of the data folder.
class IOutbox {
public:
    virtual ~IOutbox() = default;

    /// `service` is a file name of lower-case letters, digits and dashes ("event-analytics"). Members that look like
    /// secrets (keys, tokens, passwords) are left out, at any depth.
    virtual void Record(std::string_view service, const JsonValue& call) = 0;
};
