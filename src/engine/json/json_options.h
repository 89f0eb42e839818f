#pragma once

#include <map>
#include <string>
#include <string_view>

class Object;
class Type;

/// Finds the objects that stored values link to by id text, such as configurations. Implemented by whoever owns them.
class JsonReferences {
public:
    virtual ~JsonReferences() = default;

    /// The text that a link to `target` is stored as.
    virtual std::string IdOf(const Object& target) const = 0;
    /// The object with that id, or null; a missing one is reported here as its owner sees fit, and the link reads
    /// as null.
    virtual Object* Find(std::string_view id) const = 0;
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
