#pragma once

#include <string>
#include <vector>

#include "common/tables/table_record.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/type.h"

/// Turns a group of columns into one value: its own `ParseField` members read the columns under the owner's column as
/// prefix, then `Convert` gives what the owner's member receives. One instance per class serves a whole table, so
/// `Setup` hands it the arguments of each use.
class TableRecordConverter : public Object, public ITableRecord {
public:
    virtual bool CanConvert(const Type& objectType) const = 0;
    virtual Object* Convert() = 0;
    virtual void Setup(const std::vector<std::string>& payload) { (void)payload; }

    BOOST_DESCRIBE_CLASS(TableRecordConverter, (Object, ITableRecord), (), (), ())
};

/// A converter that always gives a `T` (a class of `Object`): it can give values of `T` and of the classes below it,
/// and subclasses write `ConvertGeneric` instead of `Convert`. The generic forms carry "Of" in their names since a
/// class and a template cannot share one.
template <class T>
class TableRecordConverterOf : public TableRecordConverter {
public:
    bool CanConvert(const Type& objectType) const override { return objectType.IsA(TypeOf<T>()); }
    Object* Convert() final { return ConvertGeneric(); }
    virtual T* ConvertGeneric() = 0;

    BOOST_DESCRIBE_CLASS(TableRecordConverterOf, (TableRecordConverter), (), (), ())
};
