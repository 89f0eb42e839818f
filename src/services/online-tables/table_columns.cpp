/*
 * Looks up and extends the columns of one record by scanning a vector, which keeps the order they
 * were added in. `Find` does the search, and `At` and `Has` build on it, differing just in how
 * they report a missing name.
 */
#include "services/online-tables/table_columns.h"

#include "engine/core/exceptions.h"

const std::vector<std::string>* TableColumns::Find(std::string_view name) const {
    for (const auto& [columnName, values] : _columns)
        if (columnName == name) return &values;
    return nullptr;
}

std::vector<std::string>* TableColumns::Find(std::string_view name) {
    // The cast is sound because this overload runs on a non-const object, so the vector found is
    // not const either.
    return const_cast<std::vector<std::string>*>(std::as_const(*this).Find(name));
}

const std::vector<std::string>& TableColumns::At(std::string_view name) const {
    if (const auto* values = Find(name)) return *values;
    throw KeyNotFoundException("the table has no column '" + std::string(name) + "'");
}

std::vector<std::string>& TableColumns::At(std::string_view name) {
    return const_cast<std::vector<std::string>&>(std::as_const(*this).At(name));
}

void TableColumns::Add(std::string name, std::vector<std::string> values) {
    // Refusing duplicates keeps `Find` unambiguous, since it stops at the first match.
    if (Has(name)) throw DuplicateKeyException("the table has the column '" + name + "' already");
    _columns.emplace_back(std::move(name), std::move(values));
}
