#pragma once

#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"

namespace Quorrel::Cheats {

class ICheatTab;
class CheatManagerOld;
class DebugPanelOptions;

/// Puts every bound cheat tab into the debug panel at start-up, in binding order. A tab that throws stops the ones
/// after it. It also brings the old cheat manager into being, which needs the saves that start-up has loaded by then,
/// and the game's options container.
class CheatManager final : public Object, public IInitializableAsync {
public:
    void Inject(Injector& inject) override;
    Task<> Initialize() override;

private:
    std::vector<ICheatTab*> _tabs;
    CheatManagerOld* _cheatManagerOld = nullptr;
    DebugPanelOptions* _options = nullptr;
};

}  // namespace Quorrel::Cheats
