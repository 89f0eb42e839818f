#pragma once

#include <vector>

#include "engine/reflect/describe.h"

/// How the table binding splits one record among the objects it fills; declared with the binding's notes.
struct SubConfigDelimiter;

/// Something a balance-table row is written into. After its own columns it may finish itself, and may hand over more
/// objects to fill from the same row: each from its own part of the row when it names a delimiter column.
struct ITableRecord {
    virtual ~ITableRecord() = default;
    virtual void CompleteLoad() {}
    virtual std::vector<ITableRecord*> GetAdditionalObjectsToParse(const SubConfigDelimiter*& delimiter) {
        delimiter = nullptr;
        return {};
    }
};
BOOST_DESCRIBE_STRUCT(ITableRecord, (), ())
