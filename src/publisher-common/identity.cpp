#include "publisher-common/identity.h"

#include <algorithm>
#include <vector>

#include "engine/core/demangle.h"

namespace Corvane::Common {

namespace {

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

bool IsReplaced(char c) {
    return c == ' ' || c == '-' || c == ',' || c == '.';
}

}  // namespace

Identity::Identity(std::string_view companyName, std::string_view productName)
    : _companyName(Trim(companyName)), _productName(Trim(productName)) {}

std::string Identity::Value() const {
    return _companyName + "_" + _productName;
}

std::string Identity::GetUniqueId(const std::type_info& type, std::string_view prefix, std::string_view suffix) const {
    const std::string core = Value() + "_" + DottedTypeName(type);
    std::vector<std::string_view> parts;
    if (!Trim(prefix).empty()) parts.push_back(Trim(prefix));
    parts.push_back(core);
    if (!Trim(suffix).empty()) parts.push_back(Trim(suffix));
    std::string id;
    for (std::string_view part : parts) id.append(id.empty() ? "" : "_").append(part);
    std::ranges::replace_if(id, IsReplaced, '_');
    return id;
}

}  // namespace Corvane::Common
