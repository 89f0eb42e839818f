#pragma once

#include <string>

/// A piece of JSON kept as it was read, for members whose content has no fixed shape, such as an older form of a
/// record that a migration removes on first load. Held as compact text so that record headers stay light.
class JsonFragment {
public:
    /// JSON null.
    JsonFragment() = default;
    /// `text` must be one JSON value; the serializer refuses anything else when it writes the fragment.
    explicit JsonFragment(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    bool IsNull() const { return _text == "null"; }

    bool operator==(const JsonFragment&) const = default;

private:
    std::string _text = "null";
};
