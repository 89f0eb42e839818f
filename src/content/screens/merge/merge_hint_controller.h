#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace GameUI::Merge {

class CellView;
class MergeWindow;

/// Points the player at merges: after a quiet start the field items of one kind pulse together, then those of the
/// next kind, in a loop, while the hint is on. Kinds held by one cell only are passed over; the equipment row never
/// pulses. Waits run on game time.
class MergeHintController final : public Component {
public:
    Ref<MergeWindow> mergeWindow;
    float delaySecondToStart = 60;
    /// How long each shown kind has its turn.
    float delaySecondBetweenGroups = 10;
    /// The pause after a pass over every kind.
    float delaySecondAfterAllGroup = 10;
    /// Off until the scene or a tutorial step turns it on; the loop ends at its next check once it is off.
    bool hintEnabled = false;

    /// Builds the groups from the field and starts the loop (by the window, at its start).
    void Init();
    /// Turns the hint on and starts a loop of its own.
    void EnableHint();
    void Disablehint() { hintEnabled = false; }

    /// The cells pulsing now; empty between turns.
    std::vector<Ref<CellView>> CurrentGroup() const;
    /// The field cells holding an item of that merge id, in the order they joined.
    std::vector<Ref<CellView>> Group(const std::string& itemId) const;

    void OnDestroy() override;

private:
    struct ItemGroup {
        std::string itemId;
        std::vector<Ref<CellView>> views;
    };

    Task<> Loop();
    void OnSettingSlot(CellView& view);
    ItemGroup& GetOrCreate(const std::string& itemId);
    void RemoveFromGroup(const std::string& itemId, CellView& view);
    void StopCurrentGroupAnimation();

    // In the order they were made; a group is emptied, never removed.
    std::vector<ItemGroup> _groups;
    int _currentGroup = -1;
};

}  // namespace GameUI::Merge
