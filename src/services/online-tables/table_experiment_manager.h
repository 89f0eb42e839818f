#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "common/initialization/initializable_async.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Velmora::Configs {
class IConfigProvider;
}
class TableExperiment;
struct Experiment;

enum class ExperimentEventType { Add = 0, Remove = 1 };

struct ExperimentEvent {
    std::string ExperimentName;
    std::string GroupName;
    ExperimentEventType EventType = ExperimentEventType::Add;

    friend bool operator==(const ExperimentEvent&, const ExperimentEvent&) = default;
};

/// Places the player in experiment groups. A group is drawn once from a stable hash of the player's id, stored under
/// "user_group_" + experiment, and read back on every later start; "local" means outside the experiment and is kept
/// too, so a player outside stays outside even when the audience grows.
class ITableExperimentManager {
public:
    static constexpr std::string_view Local = "local";

    virtual ~ITableExperimentManager() = default;

    virtual Event<const ExperimentEvent&>& OnExperimentGroupChanged() = 0;
    /// The empty text when nothing is known yet and `canLoadExperimentTables` is false.
    virtual std::string GetUserGroup(std::string_view experimentName, const std::string* userId,
                                     bool canLoadExperimentTables) = 0;
    virtual const std::map<std::string, std::string, std::less<>>& GetUserGroups() const = 0;
    virtual void ChangeUserGroup(std::string_view experimentName, std::string_view newGroup) = 0;
    /// Forgets the stored groups of experiments that are gone or inactive.
    virtual void CheckExperiments() = 0;
    /// "experiment:group" for every group that is not local, joined with ",".
    virtual std::string GetGroupForAnalitic() const = 0;
};

class TableExperimentManager final : public Object, public ITableExperimentManager, public IInitializableAsync {
public:
    void Inject(Injector& inject) override;
    /// Reads the single `TableExperiment` and the stored groups of its experiments.
    Task<> Initialize() override;

    Event<const ExperimentEvent&>& OnExperimentGroupChanged() override { return _onExperimentGroupChanged; }
    std::string GetUserGroup(std::string_view experimentName, const std::string* userId,
                             bool canLoadExperimentTables) override;
    const std::map<std::string, std::string, std::less<>>& GetUserGroups() const override { return _userGroups; }
    void ChangeUserGroup(std::string_view experimentName, std::string_view newGroup) override;
    void RemoveUserFromExperiment(std::string_view experimentName);
    void CheckExperiments() override;
    std::string GetGroupForAnalitic() const override;

    /// h = 23, then h = h * 31 + unit for each UTF-16 unit, wrapping in 32 bits.
    static std::int32_t StableHash(std::string_view utf8);
    /// Whether a player of that hash is in an audience of that percentage.
    static bool InAudience(float audiencePercent, std::int32_t hash);
    /// The group of the player's hash of id and experiment name, by weight; "local" without groups or weight.
    static std::string PickGroup(const Experiment& experiment, std::int32_t hash);

    static constexpr std::string_view UserGroupPrefix = "user_group_";

private:
    const Experiment* FindExperiment(std::string_view name) const;
    static void SaveUserGroup(std::string_view experimentName, std::string_view groupName);
    static std::string LoadUserGroup(std::string_view experimentName);
    static void ClearUserGroup(std::string_view experimentName);

    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    TableExperiment* _tableExperiment = nullptr;
    std::map<std::string, std::string, std::less<>> _userGroups;
    Event<const ExperimentEvent&> _onExperimentGroupChanged;
};
