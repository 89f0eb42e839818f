/*
 * Finds described members by name, shortens type names, and writes the notes that a class makes
 * about its members straight into its shape.
 */
#include "engine/reflect/shape.h"

#include "engine/core/demangle.h"
#include "engine/core/exceptions.h"
#include "engine/reflect/describe.h"

const MemberShape* Shape::Find(std::string_view memberName) const {
    for (const MemberShape& member : members)
        if (member.name == memberName || member.jsonName == memberName) return &member;
    return nullptr;
}

std::string SimpleNameOf(const std::type_info& type) {
    std::string name = DottedTypeName(type);
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); i++) {
        if (name[i] == '<') depth++;
        if (name[i] == '>') depth--;
        // A dot inside angle brackets belongs to a template argument and must not move the cut:
        // `A.Box<B.Item>` is cut before `Box`, not before `Item`.
        if (name[i] == '.' && depth == 0) start = i + 1;
    }
    return name.substr(start);
}

MemberNotes& MemberNotes::StoredAs(std::string name) {
    _member.jsonName = std::move(name);
    return *this;
}

MemberNotes& MemberNotes::NotSerialized() {
    _member.serialized = false;
    return *this;
}

MemberNotes& MemberNotes::OmittedWhenNull() {
    _member.omitWhenNull = true;
    return *this;
}

MemberNotes& MemberNotes::Add(std::shared_ptr<const MemberAttribute> attribute) {
    _member.attributes.push_back(std::move(attribute));
    return *this;
}

// Matches the code name alone, so a member is still found after StoredAs. The result refers into
// the vector, which must not grow meanwhile.
MemberNotes ShapeNotes::Member(std::string_view name) {
    for (MemberShape& member : _shape.members)
        if (member.name == name) return MemberNotes(member);
    throw ArgumentException(fmt::format("{} describes no member {}", _shape.name, name));
}
