#pragma once

#include <string>
#include <vector>

#include "services/online-tables/online_config_base.h"

struct TableExperimentGroup : ITableRecord {
    std::string GroupName;
    int GroupWeight = 0;
    /// Players of the group get the sheet of this name's suffix; empty for the main sheet.
    std::string TableSuffix;

    BOOST_DESCRIBE_CLASS(TableExperimentGroup, (ITableRecord), (GroupName, GroupWeight, TableSuffix), (), ())
};

struct Experiment : ITableRecord {
    std::string ExperimentName;
    bool IsActive = false;
    /// 0 to 100.
    float AudiencePercent = 0;
    std::vector<std::string> TargetSheets;
    std::vector<TableExperimentGroup> Groups;

    BOOST_DESCRIBE_CLASS(Experiment, (ITableRecord), (ExperimentName, IsActive, AudiencePercent, TargetSheets, Groups),
                         (), ())
};

/// The experiments that split players into groups, each of which may get its own variant of a balance sheet. Filled
/// from its own sheet like any other online config.
class TableExperiment final : public OnlineConfigBase, public Velmora::Configs::ISingletonConfig {
public:
    std::vector<Experiment> Experiments;

    BOOST_DESCRIBE_CLASS(TableExperiment, (OnlineConfigBase, Velmora::Configs::ISingletonConfig), (Experiments), (), ())
};
