#pragma once

// What a record's header needs to describe itself, and nothing heavier:
//
//     struct PersistentData {
//         int CurrentLevel = 1;
//         std::vector<std::string> Seen;
//     };
//     BOOST_DESCRIBE_STRUCT(PersistentData, (), (CurrentLevel, Seen))
//
// Classes with private parts put `BOOST_DESCRIBE_CLASS` inside themselves; only public members are stored. A base
// listed in the description must itself be described (an interface with `BOOST_DESCRIBE_STRUCT(IReward, (), ())`).
// Enums stored by name in dictionary keys, or named in messages, use `BOOST_DESCRIBE_ENUM`.
//
// A class may add notes about its members in a static `Annotate`, which the shape runs once when it is built; a
// class that has a base with notes calls the base's:
//
//     static void Annotate(ShapeNotes& notes) { notes.Member("Cash").Add(ParseField("Cash")); }

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"

struct MemberAttribute;
struct MemberShape;
struct Shape;

/// One member's notes, given out by `ShapeNotes::Member`.
class MemberNotes {
public:
    explicit MemberNotes(MemberShape& member) : _member(member) {}

    /// The name it is stored under, when that is not its code name.
    MemberNotes& StoredAs(std::string name);
    /// Kept out of files.
    MemberNotes& NotSerialized();
    /// Left out of files while it is null.
    MemberNotes& OmittedWhenNull();
    template <class A>
    MemberNotes& Add(A attribute) {
        return Add(std::shared_ptr<const MemberAttribute>(std::make_shared<A>(std::move(attribute))));
    }
    MemberNotes& Add(std::shared_ptr<const MemberAttribute> attribute);

private:
    MemberShape& _member;
};

class ShapeNotes {
public:
    explicit ShapeNotes(Shape& shape) : _shape(shape) {}

    /// Throws `ArgumentException` when the class describes no member of that name.
    MemberNotes Member(std::string_view name);

private:
    Shape& _shape;
};

// Lets described classes name `Object` among their bases.
BOOST_DESCRIBE_STRUCT(Object, (), ())
