/*
 * Adds the race's types to the type registry in one call: the manager, its two saved record types,
 * the panels and the smaller components they are built with. It only lists types and keeps no
 * state of its own.
 */
#include "features/race/register_race_types.h"

#include "engine/reflect/type_registry.h"
#include "features/race/challenge_countdown_controller.h"
#include "features/race/end_race_ui.h"
#include "features/race/leaderboard_ui.h"
#include "features/race/player_race_progress_bar.h"
#include "features/race/player_slider.h"
#include "features/race/player_slider_dot.h"
#include "features/race/players_race_slider_controller.h"
#include "features/race/progression_test.h"
#include "features/race/race_canvas.h"
#include "features/race/race_car_holder_control.h"
#include "features/race/race_manager.h"
#include "features/race/race_prompt_ui.h"

// The list is written by hand, so a type newly added to the race is not registered here until it
// gets its own line. The record types are nested in the manager but have entries of their own.
void RaceEvent::RegisterTypes() {
    TypeRegistry::Add<RaceManager>();
    TypeRegistry::Add<RaceManager::PersistentData>();
    TypeRegistry::Add<RaceManager::FakePlayerPersistentData>();
    TypeRegistry::Add<RaceCanvas>();
    TypeRegistry::Add<RaceUiBase>();
    TypeRegistry::Add<RacePromptUI>();
    TypeRegistry::Add<LeaderboardUI>();
    TypeRegistry::Add<EndRaceUI>();
    TypeRegistry::Add<ChallengeCountdownController>();
    TypeRegistry::Add<PlayersRaceSliderController>();
    TypeRegistry::Add<PlayerSlider>();
    TypeRegistry::Add<PlayerRaceProgressBar>();
    TypeRegistry::Add<PlayerSliderDot>();
    TypeRegistry::Add<RaceCarHolderControl>();
    TypeRegistry::Add<ProgressionTest>();
}
