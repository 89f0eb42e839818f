#include "services/online-tables/table.h"

#include <charconv>
#include <cstring>

#include "common/tables/parse_field.h"
#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/json/json_serializer.h"
#include "engine/reflect/shape.h"
#include "engine/reflect/type.h"
#include "engine/reflect/value_text.h"
#include "services/online-tables/table_record_converter.h"

namespace {

const std::string& Cell(const TableColumns& record, const std::string& column, std::size_t index) {
    static const std::string empty;
    const auto& values = record.At(column);
    return index < values.size() ? values[index] : empty;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); i++)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

/// The platform's text conversion with a decimal comma: "1,5" is one and a half and "1.5" is refused. Empty text is
/// the type's zero.
void PlainValue(void* value, const ValueShape& shape, const std::string& text) {
    const auto fail = [&] { throw FormatException("'" + text + "' is not a valid " + shape.name); };
    switch (shape.kind) {
        case ValueKind::Bool:
            if (text.empty())
                shape.setBool(value, false);
            else if (EqualsIgnoringCase(text, "true") || EqualsIgnoringCase(text, "false"))
                shape.setBool(value, EqualsIgnoringCase(text, "true"));
            else
                fail();
            return;
        case ValueKind::Integer: {
            if (text.empty()) {
                shape.setSigned(value, 0);
                return;
            }
            std::int64_t number = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc() || end != text.data() + text.size() || !shape.setSigned(value, number)) fail();
            return;
        }
        case ValueKind::Float: {
            if (text.empty()) {
                shape.setFloat(value, 0);
                return;
            }
            if (text.find('.') != std::string::npos) fail();
            std::string invariant = text;
            for (char& c : invariant)
                if (c == ',') c = '.';
            double number = 0;
            auto [end, error] = std::from_chars(invariant.data(), invariant.data() + invariant.size(), number);
            if (error != std::errc() || end != invariant.data() + invariant.size()) fail();
            shape.setFloat(value, number);
            return;
        }
        case ValueKind::Text: shape.setText(value, text); return;
        // Dates and spans in their ISO and constant forms; numbers inside them are not affected by the comma.
        case ValueKind::DateTime:
            if (text.empty())
                *static_cast<DateTime*>(value) = DateTime::MinValue();
            else
                ValueText::Set(value, shape, text);
            return;
        case ValueKind::TimeSpan:
            if (text.empty())
                *static_cast<TimeSpan*>(value) = TimeSpan();
            else
                ValueText::Set(value, shape, text);
            return;
        case ValueKind::Optional:
            if (text.empty())
                shape.reset(value);
            else
                PlainValue(shape.emplace(value), shape.element(), text);
            return;
        default: throw InvalidOperationException("a table cell cannot fill a " + shape.name);
    }
}

/// By name or number; anything else leaves the value as it was.
void ReadEnum(void* value, const ValueShape& shape, const std::string& text) {
    for (const auto& [name, number] : shape.enumValues)
        if (name == text) {
            shape.setSigned(value, number);
            return;
        }
    std::int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) shape.setSigned(value, number);
}

bool IsConfigLink(const ValueShape& shape) {
    return shape.kind == ValueKind::Reference;
}

}  // namespace

Table::Table(Container* instantiator, TableColumns record, const JsonOptions* json)
    : _instantiator(instantiator), _csvItem(std::move(record)), _json(json) {}
Table::~Table() = default;
Table::Table(const Table& other) : _instantiator(other._instantiator), _csvItem(other._csvItem), _json(other._json) {}
Table& Table::operator=(const Table& other) {
    if (this != &other) *this = Table(other);
    return *this;
}
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;

const std::string& Table::ID() const {
    const auto& values = _csvItem.At("ID");
    if (values.empty()) throw KeyNotFoundException("the table's ID column is empty");
    return values.front();
}

void Table::WriteRecord(Object& target) {
    const Shape* shape = target.GetType().GetShape();
    if (!shape) throw InvalidOperationException("the class " + target.GetType().Name() + " is not registered");
    WriteRecord(shape->fromObject(&target), *shape);
}

void Table::WriteRecord(void* target, const Shape& shape) {
    const auto& id = _csvItem.Find("ID");
    GenerateRecord(_csvItem, target, shape, "", id && !id->empty() ? id->front() : std::string(), 0);
}

TableRecordConverter& Table::ConverterOf(const Type& type) {
    auto& slot = _converters[&type];
    if (!slot) {
        slot = type.Create();
        if (_instantiator) _instantiator->Inject(*slot);
    }
    auto* converter = dynamic_cast<TableRecordConverter*>(slot.get());
    if (!converter) throw InvalidCastException(type.Name() + " is not a table converter");
    return *converter;
}

Object* Table::Convert(const TableColumns& record, const MemberShape& member, const std::string& column,
                       const std::string& path, std::size_t index) {
    const ParseField& field = *member.Find<ParseField>();
    TableRecordConverter& converter = ConverterOf(*field.ConverterType);
    converter.Setup(field.ConverterArgs);
    const Shape* shape = converter.GetType().GetShape();
    if (!shape) throw InvalidOperationException("the converter " + converter.GetType().Name() + " is not registered");
    GenerateRecord(record, shape->fromObject(&converter), *shape, column, path, index);
    return converter.Convert();
}

void Table::GenerateRecord(const TableColumns& record, void* target, const Shape& shape, const std::string& prefix,
                           const std::string& path, std::size_t index) {
    for (const MemberShape& member : shape.members) {
        const ParseField* field = member.Find<ParseField>();
        if (!field) continue;
        const std::string column = prefix + field->Value;
        const std::string memberPath = path.empty() ? member.name : path + "." + member.name;
        void* value = member.In(target);
        const ValueShape& valueShape = member.Value();
        if (valueShape.kind == ValueKind::List && !valueShape.isSet)
            Array(record, value, member, column, memberPath, index);
        else
            SingleElement(record, value, member, column, memberPath, index);
    }
    if (!shape.isObject || !shape.toObject) return;
    auto* tableRecord = dynamic_cast<ITableRecord*>(shape.toObject(target));
    if (!tableRecord) return;
    tableRecord->CompleteLoad();
    const SubConfigDelimiter* delimiter = nullptr;
    std::vector<ITableRecord*> more = tableRecord->GetAdditionalObjectsToParse(delimiter);
    if (more.empty()) return;
    std::vector<TableColumns> parts;
    if (delimiter) parts = SplitByDelimiter(record, *delimiter);
    for (std::size_t k = 0; k < more.size(); k++) {
        auto* object = dynamic_cast<Object*>(more[k]);
        const Shape* own = object ? object->GetType().GetShape() : nullptr;
        if (!own) continue;
        if (delimiter && k >= parts.size())
            throw OutOfRangeException("the record has no part " + std::to_string(k) + " for its additional objects");
        GenerateRecord(delimiter ? parts[k] : record, own->fromObject(object), *own, prefix, path, index);
    }
}

void Table::SingleElement(const TableColumns& record, void* value, const MemberShape& member, const std::string& column,
                          const std::string& path, std::size_t index) {
    const ParseField& field = *member.Find<ParseField>();
    const ValueShape& shape = member.Value();
    if (field.ConvertFromJson) {
        const std::string& cell = Cell(record, column, index);
        if (cell.empty()) {
            if (shape.reset) shape.reset(value);
        } else {
            JsonSerializer(*_json).ReadText(cell, value, shape);
        }
        return;
    }
    if (field.ConverterType) {
        Object* converted = Convert(record, member, column, path, index);
        if (shape.kind != ValueKind::Reference)
            throw InvalidOperationException("a converter can only fill a link, not " + shape.name);
        if (!shape.link(value, converted))
            throw InvalidCastException("the converter's result does not fit " + member.name);
        return;
    }
    if (shape.kind == ValueKind::Enum) {
        ReadEnum(value, shape, Cell(record, column, index));
        return;
    }
    if (shape.IsSimple() || shape.kind == ValueKind::Optional) {
        try {
            PlainValue(value, shape, Cell(record, column, index));
        } catch (const Exception&) {
            Log::Info("parseFieldName : {}, path: {}, obj: {}", column, path, member.name);
            throw;
        }
        return;
    }
    if (IsConfigLink(shape)) {
        // A linked config is an asset of its own: it is kept, not filled from this row.
        if (shape.getObject && !shape.getObject(value))
            Log::Error("The sub-object asset of {} is missing; should a new one be created?", path);
        return;
    }
    if (shape.kind == ValueKind::Record) {
        GenerateRecord(record, value, *shape.record, column, path, index);
        return;
    }
    if (shape.kind == ValueKind::Owned) {
        void* pointee = const_cast<void*>(shape.pointee(value));
        if (!pointee) pointee = shape.emplaceDeclared(value);
        if (!pointee || !shape.element) throw InvalidOperationException("a table cannot make a " + shape.name);
        GenerateRecord(record, pointee, *shape.element().record, column, path, index);
        return;
    }
    throw InvalidOperationException("a table cannot fill a " + shape.name);
}

void Table::Array(const TableColumns& record, void* value, const MemberShape& member, const std::string& column,
                  const std::string& path, std::size_t index) {
    const ParseField& field = *member.Find<ParseField>();
    const ValueShape& shape = member.Value();
    const ValueShape& element = shape.element();
    if (const auto* delimiter = member.Find<SubConfigDelimiter>()) {
        std::vector<TableColumns> parts = SplitByDelimiter(record, *delimiter);
        if (!shape.resize) throw InvalidOperationException("a delimited list must be growable: " + shape.name);
        shape.resize(value, parts.size());
        for (std::size_t k = 0; k < parts.size(); k++) {
            void* item = shape.at(value, k);
            if (field.ConverterType) {
                if (!element.link(item, Convert(parts[k], member, column, path, 0)))
                    throw InvalidCastException("the converter's result does not fit " + member.name);
            } else if (element.kind == ValueKind::Record) {
                GenerateRecord(parts[k], item, *element.record, column, path, 0);
            } else {
                throw InvalidOperationException("a delimited list holds records, not " + element.name);
            }
        }
        return;
    }
    const bool records = element.kind == ValueKind::Record && !field.ConvertFromJson && !field.ConverterType;
    if (!records) {
        // One value a row of the record, counted by the column that every CR LF line ends in.
        const std::size_t rows = record.At("").size();
        std::vector<std::size_t> filled;
        std::vector<Object*> converted;
        for (std::size_t row = 0; row < rows; row++) {
            if (field.ConverterType) {
                if (Object* result = Convert(record, member, column, path, row)) {
                    filled.push_back(row);
                    converted.push_back(result);
                }
            } else if (!Cell(record, column, row).empty()) {
                filled.push_back(row);
            }
        }
        shape.assign(value, filled.size(), [&](void* item, std::size_t k) {
            if (field.ConverterType) {
                if (!element.link(item, converted[k]))
                    throw InvalidCastException("the converter's result does not fit " + member.name);
            } else if (field.ConvertFromJson) {
                JsonSerializer(*_json).ReadText(Cell(record, column, filled[k]), item, element);
            } else if (element.kind == ValueKind::Enum) {
                ReadEnum(item, element, Cell(record, column, filled[k]));
            } else {
                PlainValue(item, element, Cell(record, column, filled[k]));
            }
        });
        return;
    }
    std::size_t count = 0;
    if (const auto* skip = member.Find<SkipEmpty>()) {
        for (const auto& cell : record.At(skip->ColumnId))
            if (!cell.empty()) count++;
    } else {
        count = record.At(column).size();
    }
    (void)index;
    shape.assign(value, count,
                 [&](void* item, std::size_t k) { GenerateRecord(record, item, *element.record, column, path, k); });
}

std::vector<TableColumns> Table::SplitByDelimiter(const TableColumns& record, const SubConfigDelimiter& delimiter) {
    const auto& columns = record.Columns();
    std::size_t first = 0;
    while (first < columns.size() && columns[first].first != delimiter.Value) first++;
    if (first == columns.size()) throw KeyNotFoundException("the record has no column '" + delimiter.Value + "'");
    const auto& values = columns[first].second;

    std::vector<TableColumns> parts;
    TableColumns current;
    std::string previous = values.empty() ? std::string() : values.front();
    for (std::size_t row = 0; row < values.size(); row++) {
        const std::string& cell = values[row];
        if (cell.empty()) {
            if (!delimiter.AllowEmptyDelimiterValue) continue;
        } else if (cell != previous) {
            parts.push_back(std::move(current));
            current = {};
            previous = cell;
        }
        bool blank = true;
        for (std::size_t c = first; c < columns.size() && blank; c++)
            blank = row >= columns[c].second.size() || columns[c].second[row].empty();
        if (blank) continue;
        for (std::size_t c = first; c < columns.size(); c++) {
            const auto& [name, cells] = columns[c];
            std::vector<std::string>* target = current.Find(name);
            if (!target) {
                current.Add(name, {});
                target = current.Find(name);
            }
            target->push_back(row < cells.size() ? cells[row] : std::string());
        }
    }
    parts.push_back(std::move(current));
    return parts;
}
