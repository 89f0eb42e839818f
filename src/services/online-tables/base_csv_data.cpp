/*
 * Fills a record from sheet columns by walking its shape and taking only the members with a
 * `ParseField` note. Values are written in place through `self`, which must point to an object of
 * the class that `shape` describes. A failed conversion is logged rather than thrown on, so the
 * caller gets a partly filled record.
 */
#include "services/online-tables/base_csv_data.h"

#include <fmt/format.h>

#include <exception>

#include "common/tables/parse_field.h"
#include "engine/core/log.h"
#include "engine/reflect/shape.h"
#include "engine/reflect/value_text.h"

void BaseCsvData::Read(void* self, const Shape& shape, const TableColumns& record) {
    for (const MemberShape& member : shape.members) {
        const ParseField* field = member.Find<ParseField>();
        if (!field) continue;
        const std::string& column = field->Value;
        const std::vector<std::string>* values = record.Find(column);
        if (!values) {
            Log::Error("Cant find '{}' key for field '{}'", column, member.name);
            continue;
        }
        // Only the first value is tested, for lists too: a column of "" and "5" is skipped, while
        // "5" and "" goes on to convert both.
        if (values->empty() || values->front().empty()) continue;
        const ValueShape& type = member.Value();
        void* value = member.In(self);
        try {
            if (type.kind == ValueKind::List) {
                const ValueShape& element = type.element();
                type.assign(value, values->size(),
                            [&](void* item, std::size_t index) { ValueText::Set(item, element, (*values)[index]); });
            } else {
                ValueText::Set(value, type, values->front());
            }
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            // The exception does not carry the failing index, so a list is logged with all its
            // values.
            const std::string shown =
                type.kind == ValueKind::List ? fmt::format("{}", fmt::join(*values, ", ")) : values->front();
            Log::Error("Cant parse field '{0}' with key '{1}' value of '{2}' to type '{3}'", member.name, column, shown,
                       type.name);
            return;
        }
    }
}
