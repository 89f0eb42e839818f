#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

/// One arm of an experiment: the name stored for the player, its weight, and the setting it stands for.
struct ABVariant {
    std::string variantName;
    /// Relative chance: 3 is drawn three times as often as 1, and 0 never.
    int variantProbability = 0;
    std::string variantValue;
};

/// An experiment and its arms, in order.
struct ABGroup {
    std::string ABGroupName;
    std::vector<ABVariant> abVariants;
};

/// Puts the player, once and for good, into one arm of each experiment authored on it, drawn by weight and remembered
/// in the preferences as "AssignedGroup_" and the experiment's name. One lives for the whole run.
class ABManager : public Component {
public:
    static constexpr const char* KeyPrefix = "AssignedGroup_";

    static Ref<ABManager> Instance() { return _instance; }

    /// The player's arm of that experiment, drawn on the first question; none for an experiment it does not know, for
    /// a remembered arm that no longer exists, or for one with no positive weight.
    const ABVariant* GetCurrentABVariant(const std::string& abTestName);
    /// Puts the player into arm `index` of the first experiment, whatever was drawn: for trying an arm out.
    void SetABVariant(int index);

    /// In place, front to back, each item swapped with a uniformly drawn one at or after it.
    template <class T>
    static void Shuffle(std::vector<T>& ts) {
        for (int i = 0; i + 1 < int(ts.size()); i++) std::swap(ts[i], ts[Random().Range(i, int(ts.size()))]);
    }

    void OnCreate() override;
    void OnDestroy() override;

    std::vector<ABGroup> abGroups;

private:
    static inline Ref<ABManager> _instance;
};
