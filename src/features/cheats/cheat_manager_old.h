#pragma once

#include <memory>

#include "engine/scene/component.h"

class ICharacterSkinsManager;
class TurnLeftLevelsConfig;

namespace Quorrel::Cheats {

class CollectableCheats;

/// What the older cheat options act on, and the switch that hides the gameplay HUD for clean screenshots. The first
/// one made is `Instance`; it stays across scene loads.
class CheatManagerOld final : public Component {
public:
    /// Null when none exists.
    static Ref<CheatManagerOld> Instance() { return _instance; }
    /// Lets the HUD switch work; on while the first manager lives.
    static inline bool Enabled = false;
    /// Whether the HUD's cash count-up, cash pop-ups, call-for-ride panel, passengers' reactions and top panel stay
    /// hidden now.
    static bool HidesGameplayHud() { return Enabled && _instance && !_instance->IsVisibleUI(); }

    bool IsVisibleUI() const { return _isVisibleUI; }
    void SwitchGameplayHudVisible();
    /// Every car of every group, the VIP cars under their old group names too.
    void UnLockAllSkins();
    /// The designed bonus crossing at that index, clamped to the list, becomes the one the bonus scene builds.
    void SetTurnLeftLevel(int turnLeftLevelIndex);
    /// Kept for the old panel's button: placing coins by hand was given up.
    void SpawnCoins();

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// The bonus crossings to choose from; the turn-left loader's when not set.
    std::shared_ptr<const TurnLeftLevelsConfig> turnLeftLevelsConfig;
    Ref<CollectableCheats> collectableCheats;

private:
    static inline Ref<CheatManagerOld> _instance;

    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    bool _isVisibleUI = true;
};

}  // namespace Quorrel::Cheats
