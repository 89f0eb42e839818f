/*
 * Runs the base reaction first, then honks if there is an audio manager.
 */
#include "gameplay/hazards/risky_car.h"

#include "gameplay/feedback/audio_manager_old.h"

void RiskyCar::OnRiskyMomentHappened() {
    RiskyObject::OnRiskyMomentHappened();
    if (Ref<AudioManagerOld> audio = AudioManagerOld::Instance()) audio->PlayCarHornSound();
}
