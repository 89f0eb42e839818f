#include "gameplay/feedback/register_feedback_types.h"

#include "engine/reflect/type_registry.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/feedback/car_engine_simulator.h"
#include "gameplay/feedback/set_rpm_to_engine.h"

namespace Game::Feedback {

void RegisterTypes() {
    TypeRegistry::Add<AudioManagerOld>();
    TypeRegistry::Add<CarEngineSimulator>();
    TypeRegistry::Add<SetRPMToEngine>();
    TypeRegistry::Add<HapticFeedbackManager>();
}

}  // namespace Game::Feedback
