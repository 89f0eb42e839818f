#pragma once

#include <functional>
#include <string>

#include "engine/reflect/describe.h"

namespace Velmora::Utility {

/// The identifier of configurations, items and rewards: a GUID text of 36 characters, lower-case hexadecimal in
/// groups of 8, 4, 4, 4 and 12. An identifier made empty gets its GUID the first time it is read as text, and keeps
/// it. Comparison is by text and never fills an empty one.
class UniqueIdentifier {
public:
    /// A new GUID.
    UniqueIdentifier();
    /// The text as given, empty allowed.
    explicit UniqueIdentifier(std::string value);

    /// The text; an empty one is replaced by a new GUID first.
    const std::string& Text() const;
    operator const std::string&() const { return Text(); }

    /// A new random (version 4) GUID text; nothing is stored.
    static std::string NewGuid();

    friend bool operator==(const UniqueIdentifier& a, const UniqueIdentifier& b) { return a.Value == b.Value; }

    /// Stored as the member "Value". Mutable because the first read as text may fill it.
    mutable std::string Value;

    BOOST_DESCRIBE_CLASS(UniqueIdentifier, (), (Value), (), ())
};

}  // namespace Velmora::Utility

template <>
struct std::hash<Velmora::Utility::UniqueIdentifier> {
    std::size_t operator()(const Velmora::Utility::UniqueIdentifier& id) const noexcept {
        return std::hash<std::string>()(id.Value);
    }
};
