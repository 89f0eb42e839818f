#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/reflect/shape.h"

class Type;

/// Binds a member to a column of the balance tables, or to the prefix of nested columns; an optional converter class
/// makes the value. A converter class that is no `TableRecordConverter` is logged and refused with an
/// `ArgumentException`.
struct ParseField final : MemberAttribute {
    explicit ParseField(std::string value = {}, const Type* converterType = nullptr, bool convertFromJson = false,
                        std::vector<std::any> converterArgs = {});

    std::string Value;
    const Type* ConverterType = nullptr;
    bool ConvertFromJson = false;
    std::vector<std::any> ConverterArgs;
};
