#pragma once

#include <vector>

/// How the table binding splits one record among the objects it fills; declared with the binding.
struct SubConfigDelimiter;

/// A record that the balance tables fill column by column. Both steps have nothing to do unless a class says so.
class ITableRecord {
public:
    virtual ~ITableRecord() = default;

    /// After the record's own members have been bound.
    virtual void CompleteLoad() {}
    /// Further objects that the binding fills from the same record; with a delimiter, each from its own part of it.
    virtual std::vector<ITableRecord*> GetAdditionalObjectsToParse(const SubConfigDelimiter*& delimiter) {
        delimiter = nullptr;
        return {};
    }
};
