#pragma once

#include <string>
#include <vector>

#include "services/online-tables/online_config_base.h"

struct TableExperimentGroup : ITableRecord {
    std::string GroupName;
    int GroupWeight = 0;
    /// Players of the group get the sheet of this name's suffix; empty for the main sheet.
    std::string TableSuffix;

    static void Annotate(ShapeNotes& notes) {
        notes.Member("GroupName").Add(ParseField("group_name"));
        notes.Member("GroupWeight").Add(ParseField("group_weight"));
        notes.Member("TableSuffix").Add(ParseField("table_suffix"));
    }

    BOOST_DESCRIBE_CLASS(TableExperimentGroup, (ITableRecord), (GroupName, GroupWeight, TableSuffix), (), ())
};

struct Experiment : ITableRecord {
    std::string ExperimentName;
    bool IsActive = false;
    /// 0 to 100.
    float AudiencePercent = 0;
    std::vector<std::string> TargetSheets;
    std::vector<TableExperimentGroup> Groups;

    static void Annotate(ShapeNotes& notes) {
        notes.Member("ExperimentName").Add(ParseField("experiment_name"));
        notes.Member("IsActive").Add(ParseField("is_active"));
        notes.Member("AudiencePercent").Add(ParseField("audience_percent"));
        notes.Member("TargetSheets").Add(ParseField("target_sheets"));
        notes.Member("Groups").Add(ParseField("")).Add(SubConfigDelimiter("groups"));
    }

    BOOST_DESCRIBE_CLASS(Experiment, (ITableRecord), (ExperimentName, IsActive, AudiencePercent, TargetSheets, Groups),
                         (), ())
};

/// The experiments that split players into groups, each of which may get its own variant of a balance sheet. Filled
/// from its own sheet like any other online config.
class TableExperiment final : public OnlineConfigBase, public Velmora::Configs::ISingletonConfig {
public:
    std::vector<Experiment> Experiments;

    static void Annotate(ShapeNotes& notes) {
        OnlineConfigBase::Annotate(notes);
        notes.Member("Experiments").Add(ParseField("")).Add(SubConfigDelimiter("experiment_name"));
    }

    BOOST_DESCRIBE_CLASS(TableExperiment, (OnlineConfigBase, Velmora::Configs::ISingletonConfig), (Experiments), (), ())
};
