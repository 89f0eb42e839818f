#pragma once

#include "engine/reflect/describe.h"
#include "engine/reflect/shape_of.h"
#include "services/online-tables/table_columns.h"

/// A small record read straight from a sheet's columns, without the table binding's nesting or converters: each
/// member with a `ParseField` note takes the first value of its column, an array member all of the column's values.
/// A missing column is logged and skipped, an empty first value leaves the member as it was, and the first value that
/// does not convert is logged and ends the reading, so the members after it keep their defaults.
///
/// A subclass is described with `BaseCsvData` among its bases and reads itself in its constructor, once its own
/// members exist:
///
///     struct Prize : BaseCsvData {
///         explicit Prize(const TableColumns& record) { Read(*this, record); }
///         int Cash = 0;
///         static void Annotate(ShapeNotes& notes) { notes.Member("Cash").Add(ParseField("cash")); }
///         BOOST_DESCRIBE_CLASS(Prize, (BaseCsvData), (Cash), (), ())
///     };
class BaseCsvData {
public:
    virtual ~BaseCsvData() = default;

    BOOST_DESCRIBE_CLASS(BaseCsvData, (), (), (), ())

protected:
    template <class Self>
    static void Read(Self& self, const TableColumns& record) {
        Read(&self, *ShapeOf<Self>().record, record);
    }
    static void Read(void* self, const Shape& shape, const TableColumns& record);
};
