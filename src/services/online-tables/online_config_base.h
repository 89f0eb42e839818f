#pragma once

#include <string>

#include "common/tables/parse_field.h"
#include "common/tables/table_record.h"
#include "services/configs/config.h"
#include "services/online-tables/sheet_config.h"

/// A config whose balance values can come from a row of an online sheet: the row whose "ID" is `OnlineConfigId` in the
/// sheet `OnlineConfigSheet`. Without a sheet it keeps its authored values.
class OnlineConfigBase : public Velmora::Configs::Config, public ITableRecord {
public:
    ~OnlineConfigBase() override = 0;

    /// Smaller ones are filled first.
    int Order = 0;
    SheetConfig* OnlineConfigSheet = nullptr;
    std::string OnlineConfigId;

    static void Annotate(ShapeNotes& notes) { notes.Member("OnlineConfigId").Add(ParseField("ID")); }

    BOOST_DESCRIBE_CLASS(OnlineConfigBase, (Velmora::Configs::Config, ITableRecord),
                         (Order, OnlineConfigSheet, OnlineConfigId), (), ())
};
inline OnlineConfigBase::~OnlineConfigBase() = default;
