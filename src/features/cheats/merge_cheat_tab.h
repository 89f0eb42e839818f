#pragma once

#include <string>

#include "features/cheats/cheat_tab.h"

namespace Controllers::Merge {
class IMergeManager;
}

namespace Quorrel::Cheats {

/// Fills or clears the merge field, and puts an item of a chosen kind on it.
class MergeCheatTab final : public CheatTab {
public:
    std::string Name() const override { return "Merge Cheats"; }
    void Initialize() override;
    void Inject(Injector& inject) override;

private:
    Controllers::Merge::IMergeManager* _mergeManager = nullptr;
    /// The merge id of the kind "Create Item" makes; empty until one is picked.
    std::string _selectId;
};

}  // namespace Quorrel::Cheats
