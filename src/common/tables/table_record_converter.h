#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/tables/table_record.h"
#include "engine/reflect/type.h"

/// Turns a group of columns into one value of a member: the table makes one converter of each class through the
/// container, hands it the arguments of the member's column, binds the converter's own columns and stores `Convert()`.
template <class T = void>
class TableRecordConverter;

template <>
class TableRecordConverter<void> : public ITableRecord {
public:
    /// Whether it makes values for a member of this type.
    virtual bool CanConvert(const Type& objectType) const = 0;
    virtual std::any Convert() = 0;
    /// The arguments given with the member's column; none when there are none.
    virtual void Setup(const std::vector<std::any>* payload) { (void)payload; }
};

/// A converter of values of `T`, given as shared pointers.
template <class T>
class TableRecordConverter : public TableRecordConverter<> {
public:
    bool CanConvert(const Type& objectType) const final { return objectType.IsA(TypeOf<T>()); }
    std::any Convert() final { return ConvertGeneric(); }
    virtual std::shared_ptr<T> ConvertGeneric() = 0;
};
