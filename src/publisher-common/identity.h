#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Corvane::Common {

/// Stable names for settings and saved files of the publisher's tools, made from the company and product names.
class Identity {
public:
    Identity(std::string_view companyName, std::string_view productName);

    const std::string& CompanyName() const { return _companyName; }
    const std::string& ProductName() const { return _productName; }
    /// "Company_Product".
    std::string Value() const;

    /// "[prefix_]Company_Product_Type[_suffix]" with every blank, hyphen, comma and dot made "_".
    std::string GetUniqueId(const std::type_info& type, std::string_view prefix = {},
                            std::string_view suffix = {}) const;
    template <class T>
    std::string GetUniqueId(std::string_view prefix = {}, std::string_view suffix = {}) const {
        return GetUniqueId(typeid(T), prefix, suffix);
    }

private:
    std::string _companyName;
    std::string _productName;
};

}  // namespace Corvane::Common
