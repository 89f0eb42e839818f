#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "services/online-tables/table_columns.h"

class Container;
class Object;
class Type;
struct JsonOptions;
struct Shape;
struct MemberShape;
struct SubConfigDelimiter;
class TableRecordConverter;

/// One record of a balance sheet, written into an object by its members' `ParseField` notes: plain cells by the
/// column's name (numbers with a decimal comma), JSON cells through the serializer, nested records under the column as
/// prefix, arrays one element a row or one a run of rows of a delimiter column, and converters for groups of columns.
/// The first member that fails ends the write with its error.
class Table {
public:
    /// `instantiator` injects the converters it makes; `json` reads JSON cells. Both must outlive the table.
    Table(Container* instantiator, TableColumns record, const JsonOptions* json);
    ~Table();
    /// A copy has the same record and makes its own converters.
    Table(const Table& other);
    Table& operator=(const Table& other);
    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;

    /// The first value of the column "ID"; `KeyNotFoundException` without one.
    const std::string& ID() const;
    const TableColumns& GetTableData() const { return _csvItem; }

    /// Into a registered class.
    void WriteRecord(Object& target);
    void WriteRecord(void* target, const Shape& shape);

    /// The parts of a record by a delimiter column, each a run of rows from one value of the column to the next; the
    /// columns before the delimiter are left out.
    static std::vector<TableColumns> SplitByDelimiter(const TableColumns& record, const SubConfigDelimiter& delimiter);

private:
    void GenerateRecord(const TableColumns& record, void* target, const Shape& shape, const std::string& prefix,
                        const std::string& path, std::size_t index);
    void SingleElement(const TableColumns& record, void* value, const MemberShape& member, const std::string& column,
                       const std::string& path, std::size_t index);
    void Array(const TableColumns& record, void* value, const MemberShape& member, const std::string& column,
               const std::string& path, std::size_t index);
    Object* Convert(const TableColumns& record, const MemberShape& member, const std::string& column,
                    const std::string& path, std::size_t index);
    TableRecordConverter& ConverterOf(const Type& type);

    Container* _instantiator;
    TableColumns _csvItem;
    const JsonOptions* _json;
    std::map<const Type*, std::unique_ptr<Object>> _converters;
};
