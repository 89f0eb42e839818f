/*
 * Draws one variant per test by weight and stores its name in the preferences, so later questions
 * are answered from the stored name. One instance holds the static reference; a second one
 * destroys its owner on creation. Returned pointers lead into abGroups, so changing that vector
 * can invalidate them.
 */
#include "flow/home/ab_manager.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene_object.h"

void ABManager::OnCreate() {
    if (_instance && _instance.Get() != this) {
        Owner().Destroy();
        return;
    }
    _instance = this;
    if (!Owner().Parent()) Owner().KeepAcrossScenes();
}

void ABManager::OnDestroy() {
    // A rejected duplicate gets here too and must not clear the reference to the surviving
    // instance.
    if (_instance.Get() == this) _instance = nullptr;
}

const ABVariant* ABManager::GetCurrentABVariant(const std::string& abTestName) {
    auto group = std::ranges::find(abGroups, abTestName, &ABGroup::ABGroupName);
    if (group == abGroups.end()) return nullptr;
    IPreferences& preferences = Device::Preferences();
    const std::string key = KeyPrefix + abTestName;
    if (preferences.HasKey(key)) {
        const std::string name = preferences.GetString(key);
        auto variant = std::ranges::find(group->abVariants, name, &ABVariant::variantName);
        return variant == group->abVariants.end() ? nullptr : &*variant;
    }
    // One ticket per unit of weight: weights 3 and 1 give 0, 0, 0, 1, so the first variant has a
    // chance of 3 in 4.
    std::vector<int> tickets;
    for (int index = 0; index < int(group->abVariants.size()); index++)
        for (int ticket = 0; ticket < group->abVariants[index].variantProbability; ticket++) tickets.push_back(index);
    // Nothing to draw from: nothing is remembered either, so a corrected experiment still draws later.
    if (tickets.empty()) return nullptr;
    Shuffle(tickets);
    const ABVariant& drawn = group->abVariants[tickets[Random().Range(0, int(tickets.size()))]];
    preferences.SetString(key, drawn.variantName);
    preferences.Save();
    return &drawn;
}

void ABManager::SetABVariant(int index) {
    if (abGroups.empty() || index < 0 || index >= int(abGroups.front().abVariants.size())) return;
    IPreferences& preferences = Device::Preferences();
    preferences.SetString(KeyPrefix + abGroups.front().ABGroupName, abGroups.front().abVariants[index].variantName);
    preferences.Save();
}
