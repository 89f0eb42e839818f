/*
 * Enters thirteen component types in the type registry, one call for each and with no condition on
 * any of them. The types do not depend on each other here; the function just gathers them so that
 * one call covers the whole group.
 */
#include "gameplay/feedback/register_feedback_types.h"

#include "engine/reflect/type_registry.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/feedback/car_engine_simulator.h"
#include "gameplay/feedback/emoji_view.h"
#include "gameplay/feedback/indicator.h"
#include "gameplay/feedback/indicator_object_pool.h"
#include "gameplay/feedback/off_screen_indicator.h"
#include "gameplay/feedback/on_became_visible_helper.h"
#include "gameplay/feedback/pop_up_text_control.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/feedback/set_rpm_to_engine.h"
#include "gameplay/feedback/target.h"

void GameplayFeedback::RegisterTypes() {
    TypeRegistry::Add<AudioManagerOld>();
    TypeRegistry::Add<CarEngineSimulator>();
    TypeRegistry::Add<SetRPMToEngine>();
    // Declared under gameplay/car, yet registered together with the feedback types.
    TypeRegistry::Add<HapticFeedbackManager>();
    TypeRegistry::Add<Target>();
    TypeRegistry::Add<Indicator>();
    TypeRegistry::Add<EmojiView>();
    TypeRegistry::Add<OffScreenIndicator>();
    // The arrow pool and the box pool are separate types, so each has its own entry.
    TypeRegistry::Add<ArrowObjectPool>();
    TypeRegistry::Add<BoxObjectPool>();
    TypeRegistry::Add<ProgressBarControl>();
    TypeRegistry::Add<PopUptextControl>();
    TypeRegistry::Add<OnBecameVisibleHelper>();
}
