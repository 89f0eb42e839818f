/*
 * Wraps a value in an object with one field to write it as JSON, and unwraps it again on reading.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/json/json_serializer.h"

/// Reports of an SDK's details as indented JSON: `{"sdkDetails": ...}`.
class SdkReporter {
public:
    template <class T>
    struct Wrapper {
        // The member's name is the JSON key, so renaming it breaks the reading of text written
        // before.
        T sdkDetails{};

        BOOST_DESCRIBE_CLASS(Wrapper, (), (sdkDetails), (), ())
    };

    template <class T>
    static std::string ToJson(const T& value) {
        return JsonSerializer({.indented = true}).Write(Wrapper<T>{value});
    }

    template <class T>
    static T FromJson(std::string_view text) {
        return JsonSerializer().Read<Wrapper<T>>(text).sdkDetails;
    }
};
