/*
 * Resolves textual paths inside one parsed JSON document. FindMember walks the path and answers
 * null as soon as a step fails; Member builds on it and turns that null into the exception thrown
 * by Fail.
 */
#include "engine/assets/asset.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

Asset::Asset(std::string path, std::filesystem::path file, Json root)
    : _path(std::move(path)), _file(std::move(file)), _root(std::make_unique<const Json>(std::move(root))) {}

// Defined here because destroying _root needs the complete JSON type.
Asset::~Asset() = default;

// Each pass consumes one step: "tasks[2].name" takes the name tasks, then index 2, skips the dot,
// then takes name. An empty path yields the root itself.
const Asset::Json* Asset::FindMember(std::string_view member) const {
    const Json* node = _root.get();
    size_t at = 0;
    while (at < member.size() && node) {
        if (member[at] == '.') {
            at++;
            continue;
        }
        if (member[at] == '[') {
            size_t close = member.find(']', at);
            if (close == std::string_view::npos) return nullptr;
            size_t index = 0;
            auto digits = member.substr(at + 1, close - at - 1);
            auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // The whole text between the brackets must be a number: "[2x]" stops before the x and
            // "[]" has no digits, so both give null.
            if (error != std::errc() || end != digits.data() + digits.size()) return nullptr;
            node = node->is_array() && index < node->size() ? &(*node)[index] : nullptr;
            at = close + 1;
            continue;
        }
        size_t end = member.find_first_of(".[", at);
        auto name = member.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (!node->is_object()) return nullptr;
        auto it = node->find(name);
        node = it == node->end() ? nullptr : &*it;
        at = end == std::string_view::npos ? member.size() : end;
    }
    return node;
}

const Asset::Json& Asset::Member(std::string_view member) const {
    if (const Json* node = FindMember(member)) return *node;
    Fail(member, "it is missing");
}

void Asset::Fail(std::string_view member, std::string_view problem) const {
    throw AssetException(fmt::format("The asset '{}', member '{}': {}.", _file.string(), member, problem));
}
