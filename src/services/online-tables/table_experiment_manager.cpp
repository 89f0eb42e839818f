/*
 * Decides and remembers which group of each table experiment the player is in. A lookup tries the
 * `_userGroups` map, then the device preferences, and then draws a group by hashing, first for the
 * audience and then for the group. A drawn or changed group is written to the map and the
 * preferences before `_onExperimentGroupChanged` is raised, so a handler that asks back sees the
 * new state. `Initialize` has to run before a draw, as it sets the experiments the draw reads.
 */
#include "services/online-tables/table_experiment_manager.h"

#include <cstdlib>
#include <vector>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "services/configs/config_provider.h"
#include "services/online-tables/table_experiment.h"

namespace {

/// The UTF-16 units of UTF-8 text; a broken sequence counts as U+FFFD.
std::vector<std::uint16_t> Utf16Units(std::string_view text) {
    std::vector<std::uint16_t> units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 0xC3 starts with 110, so two bytes. A
        // stray continuation byte such as 0x82 matches no pattern and gets 0.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        std::uint32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + std::size_t(length) <= text.size();
        for (int k = 1; valid && k < length; k++) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            valid = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        // One byte is skipped, not the whole sequence, so reading resumes at the very next byte: a
        // cut-off E2 82 at the end of the text gives two U+FFFD units.
        if (!valid) {
            units.push_back(0xFFFD);
            i++;
            continue;
        }
        i += std::size_t(length);
        // Points above 0xFFFF need a surrogate pair: U+1F600 leaves 0xF600, which splits into
        // 0xD83D and 0xDE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            units.push_back(std::uint16_t(0xD800 + (point >> 10)));
            units.push_back(std::uint16_t(0xDC00 + (point & 0x3FF)));
        } else {
            units.push_back(std::uint16_t(point));
        }
    }
    return units;
}

}  // namespace

void TableExperimentManager::Inject(Injector& inject) {
    inject(_configProvider);
}

Task<> TableExperimentManager::Initialize() {
    _tableExperiment = &_configProvider->Get<TableExperiment>();
    for (const auto& experiment : _tableExperiment->Experiments)
        if (std::string group = LoadUserGroup(experiment.ExperimentName); !group.empty())
            _userGroups[experiment.ExperimentName] = group;
    return CompletedTask();
}

std::int32_t TableExperimentManager::StableHash(std::string_view utf8) {
    std::uint32_t hash = 23;
    // Unsigned arithmetic wraps, where signed overflow would be undefined. The text "a" gives 23 *
    // 31 + 97 = 810. A different formula would place players without a stored group differently.
    for (std::uint16_t unit : Utf16Units(utf8)) hash = hash * 31u + unit;
    return static_cast<std::int32_t>(hash);
}

// The comparison is strict: hash 810 leaves 10, so the player is outside at 10 percent and inside
// at 11. At 0 percent nobody passes, as the remainder is at least 0.
bool TableExperimentManager::InAudience(float audiencePercent, std::int32_t hash) {
    if (audiencePercent >= 100) return true;
    // The remainder keeps the hash's sign; without the absolute value every negative hash would pass at 0 percent.
    return audiencePercent > float(std::abs(hash % 100));
}

std::string TableExperimentManager::PickGroup(const Experiment& experiment, std::int32_t hash) {
    std::int64_t total = 0;
    for (const auto& group : experiment.Groups) total += group.GroupWeight;
    if (experiment.Groups.empty() || total == 0) return std::string(Local);
    // The smallest value has no positive counterpart and stays as it is.
    const std::int64_t value = hash == INT32_MIN ? std::int64_t(hash) : std::abs(std::int64_t(hash));
    // The index falls into one of the stacked weight ranges: with weights 1 and 3 and hash 810,
    // 810 % 4 = 2, which is not below 1 but is below 4, so the second group is picked. Reordering
    // groups or changing weights therefore shifts new draws.
    const std::int64_t index = value % total;
    std::int64_t sum = 0;
    for (const auto& group : experiment.Groups) {
        sum += group.GroupWeight;
        if (index < sum) return group.GroupName;
    }
    return std::string(Local);
}

const Experiment* TableExperimentManager::FindExperiment(std::string_view name) const {
    if (!_tableExperiment) return nullptr;
    for (const auto& experiment : _tableExperiment->Experiments)
        if (experiment.ExperimentName == name) return &experiment;
    return nullptr;
}

std::string TableExperimentManager::GetUserGroup(std::string_view experimentName, const std::string* userId,
                                                 bool canLoadExperimentTables) {
    // A remembered "local" counts as known too, so it ends the lookup here and is not drawn again.
    if (auto known = _userGroups.find(experimentName); known != _userGroups.end()) return known->second;
    if (std::string stored = LoadUserGroup(experimentName); !stored.empty()) {
        _userGroups[std::string(experimentName)] = stored;
        return stored;
    }
    // Nothing is stored on this path, so a later call that may load the tables can still draw a
    // group.
    if (!canLoadExperimentTables) return {};
    std::string group;
    try {
        if (!_tableExperiment) throw InvalidOperationException("the experiments have not been read yet");
        const Experiment* experiment = FindExperiment(experimentName);
        bool inAudience = false;
        if (experiment && experiment->IsActive) {
            if (experiment->AudiencePercent < 100 && !userId)
                throw NullReferenceException("the player has no id to place in an audience");
            inAudience = InAudience(experiment->AudiencePercent, userId ? StableHash(*userId) : 0);
        }
        // The audience hash uses the id alone, so a player has the same remainder in every
        // experiment. Adding the experiment name here lets the group draws differ between
        // experiments.
        group = inAudience ? PickGroup(*experiment, StableHash((userId ? *userId : "") + std::string(experimentName)))
                           : std::string(Local);
        _userGroups[std::string(experimentName)] = group;
        SaveUserGroup(experimentName, group);
        if (group != Local) _onExperimentGroupChanged({std::string(experimentName), group, ExperimentEventType::Add});
        return group;
    } catch (const std::exception& error) {
        // A failed draw ends as a stored "local", so later calls return that instead of trying
        // again.
        Log::Warning("Failed to decide the group of {}: {}", experimentName, error.what());
        _userGroups[std::string(experimentName)] = std::string(Local);
        SaveUserGroup(experimentName, Local);
        return std::string(Local);
    }
}

void TableExperimentManager::ChangeUserGroup(std::string_view name, std::string_view newGroup) {
    auto known = _userGroups.find(name);
    // An experiment without an entry in the map counts as "local", so changing it to "local"
    // returns early and saves nothing. The old name is copied because the map entry is overwritten
    // below.
    const std::string old = known == _userGroups.end() ? std::string(Local) : known->second;
    if (old == newGroup) return;
    _userGroups[std::string(name)] = std::string(newGroup);
    SaveUserGroup(name, newGroup);
    if (!FindExperiment(name)) return;
    // Moving from one group to another raises Remove for the old one first, then Add for the new
    // one; "local" itself is never announced.
    if (old != Local) _onExperimentGroupChanged({std::string(name), old, ExperimentEventType::Remove});
    if (newGroup != Local)
        _onExperimentGroupChanged({std::string(name), std::string(newGroup), ExperimentEventType::Add});
}

void TableExperimentManager::RemoveUserFromExperiment(std::string_view name) {
    auto known = _userGroups.find(name);
    if (known == _userGroups.end() || known->second == Local) return;
    // The name has to be copied before `erase`, which destroys the entry that `known` points to.
    const std::string old = known->second;
    _userGroups.erase(known);
    // "local" is stored rather than the key deleted, so the next `GetUserGroup` reads it back and
    // does not draw the player in again.
    SaveUserGroup(name, Local);
    if (FindExperiment(name)) _onExperimentGroupChanged({std::string(name), old, ExperimentEventType::Remove});
}

void TableExperimentManager::CheckExperiments() {
    std::vector<std::string> cleared;
    // The loop runs over a copy, because a handler of the event may change `_userGroups` and
    // invalidate the iteration. `Initialize` must have run before: while `_tableExperiment` is
    // null, `FindExperiment` finds nothing and every group that is not "local" would be cleared.
    const auto groups = _userGroups;
    for (const auto& [name, group] : groups) {
        if (group == Local) continue;
        const Experiment* experiment = FindExperiment(name);
        if (experiment && experiment->IsActive) continue;
        cleared.push_back(name);
        if (experiment) _onExperimentGroupChanged({name, group, ExperimentEventType::Remove});
    }
    for (const auto& name : cleared) ClearUserGroup(name);
}

std::string TableExperimentManager::GetGroupForAnalitic() const {
    std::string text;
    // The map is sorted by experiment name, so the same groups give the same text, such as
    // "a:x,b:y".
    for (const auto& [name, group] : _userGroups) {
        if (group == Local) continue;
        if (!text.empty()) text += ",";
        text.append(name).append(":").append(group);
    }
    return text;
}

void TableExperimentManager::SaveUserGroup(std::string_view experimentName, std::string_view groupName) {
    // A failure is logged and not passed on, so the caller carries on with the group it holds in
    // memory.
    try {
        Device::Preferences().SetString(std::string(UserGroupPrefix) + std::string(experimentName), groupName);
        Device::Preferences().Save();
        Log::Info("Saved user group: {} -> {}", experimentName, groupName);
    } catch (const std::exception& error) {
        Log::Error("Failed to save user group: {}", error.what());
    }
}

std::string TableExperimentManager::LoadUserGroup(std::string_view experimentName) {
    try {
        return Device::Preferences().GetString(std::string(UserGroupPrefix) + std::string(experimentName));
    } catch (const std::exception&) {
        return {};
    }
}

void TableExperimentManager::ClearUserGroup(std::string_view experimentName) {
    try {
        Device::Preferences().DeleteKey(std::string(UserGroupPrefix) + std::string(experimentName));
        Device::Preferences().Save();
    } catch (const std::exception& error) {
        Log::Error("Failed to clear user group: {}", error.what());
    }
}
