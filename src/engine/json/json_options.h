#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class Object;
class Type;

/// Finds the objects that stored values link to by id text, such as configurations and pictures. Implemented by whoever
/// owns them; one implementation may serve several kinds, told apart by the declared class.
class JsonReferences {
public:
    virtual ~JsonReferences() = default;

    /// The text that a link to `target` is stored as; none stores the link as null.
    virtual std::optional<std::string> IdOf(const Object& target) const = 0;
    /// The object with that id, or null; a missing one is reported here as its owner sees fit, and the link reads
    /// as null. `declared` is the class the link is declared with.
    virtual Object* Find(std::string_view id, const Type& declared) const = 0;
};

struct JsonOptions {
    /// Two spaces a level; otherwise all on one line.
    bool indented = false;
    /// Put in front of every error message, so that the player's log says which file failed.
    std::string fileName;
    /// Needed to store links to objects; null when the values hold none.
    const JsonReferences* references = nullptr;
    /// The classes that a `$Type` member may name, for data written by hand.
    std::map<std::string, const Type*, std::less<>> typeMappings;
};
