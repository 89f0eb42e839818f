#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// One record of a balance sheet: its columns in the sheet's order, each with one value a row of the record. The order
/// matters: splitting by a delimiter column takes the columns after it.
class TableColumns {
public:
    using Column = std::pair<std::string, std::vector<std::string>>;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Null when the record has no such column.
    const std::vector<std::string>* Find(std::string_view name) const;
    std::vector<std::string>* Find(std::string_view name);
    /// Throws `KeyNotFoundException` naming the column.
    const std::vector<std::string>& At(std::string_view name) const;
    std::vector<std::string>& At(std::string_view name);
    /// Throws `DuplicateKeyException` when the name is there already.
    void Add(std::string name, std::vector<std::string> values);

    const std::vector<Column>& Columns() const { return _columns; }
    bool Empty() const { return _columns.empty(); }

    friend bool operator==(const TableColumns&, const TableColumns&) = default;

private:
    std::vector<Column> _columns;
};
