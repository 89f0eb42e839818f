/*
 * Walks through the staged rewards of a group, showing each in the free pass window and then
 * having the reward manager hand it over.
 */
#include "features/freepass/free_pass_stage_reward_receiver.h"

#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "features/freepass/free_pass_control.h"
#include "features/freepass/free_pass_reward_view.h"
#include "flow/level/game_canvas_control.h"
#include "persistence/economy/reward_manager.h"

void FreePassStageRewardReceiver::Inject(Injector& inject) {
    inject(_rewardManager);
}

void FreePassStageRewardReceiver::Receive(const std::string& group) {
    Ref<FreePassRewardView> view;
    // The HUD, the window or its view may be absent. The view then stays null and the rewards are
    // still handed over, just without being shown.
    if (Ref<GameCanvasControl> hud = GameCanvasControl::Instance(); hud && hud->FreePassControl)
        if (Ref<FreePassControl> window = hud->FreePassControl->Get<FreePassControl>()) view = window->RewardView();
    for (const Velmora::Rewards::RewardHandle& handle : _rewardManager->GetStagedRewards(group)) {
        if (!handle.Reward || handle.Reward->Amount() == 0) continue;
        // The view shows each in turn; the last one stays up.
        if (view) view->Display({handle.Reward});
        _rewardManager->ReceiveRewardInstantly(handle);
    }
}
