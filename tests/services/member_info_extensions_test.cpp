/*
 * Checks that a struct's fields can be read and written through their reflected shapes, given just
 * a pointer to the object. Shapes are looked up by field name and handed to the accessors.
 */
#include "services/online-tables/member_info_extensions.h"

#include <gtest/gtest.h>

#include "engine/reflect/describe.h"
#include "engine/reflect/shape_of.h"

namespace {

struct Garage {
    int Slots = 3;
    std::string Name = "home";
    BOOST_DESCRIBE_CLASS(Garage, (), (Slots, Name), (), ())
};

const MemberShape& MemberOf(std::string_view name) {
    // The lookup result is dereferenced unchecked, so the name must be listed in the describe
    // macro.
    return *ShapeOf<Garage>().record->Find(name);
}

TEST(MemberInfoExtensions, ReadsAndWritesAMemberOfTheTypeItHolds) {
    Garage garage;
    const MemberShape& slots = MemberOf("Slots");
    EXPECT_EQ(MemberInfoExtensions::GetMemberType(slots).kind, ValueKind::Integer);
    EXPECT_TRUE(MemberInfoExtensions::GetCanWrite(slots));
    // The untyped read yields the address of the field itself, not of a copy.
    EXPECT_EQ(MemberInfoExtensions::GetValue(slots, &garage), &garage.Slots);
    MemberInfoExtensions::SetValue(slots, &garage, 5);
    EXPECT_EQ(MemberInfoExtensions::GetValue<int>(slots, &garage), 5);
    MemberInfoExtensions::SetValue(MemberOf("Name"), &garage, std::string("city"));
    EXPECT_EQ(garage.Name, "city");
}

TEST(MemberInfoExtensions, RefusesAnotherTypeOrNoObject) {
    Garage garage;
    EXPECT_THROW(MemberInfoExtensions::GetValue<float>(MemberOf("Slots"), &garage), InvalidCastException);
    EXPECT_THROW(MemberInfoExtensions::SetValue(MemberOf("Name"), &garage, 1), InvalidCastException);
    // The refused int left the string as it was.
    EXPECT_EQ(garage.Name, "home");
    EXPECT_THROW(MemberInfoExtensions::GetValue(MemberOf("Slots"), static_cast<void*>(nullptr)), ArgumentException);
}

}  // namespace
