#include <gtest/gtest.h>

#include "audio_signal.h"
#include "engine/audio/engine_note.h"

namespace {

constexpr int Rate = 48000;

std::vector<float> Render(EngineNote& note, float seconds) {
    std::vector<float> samples(std::size_t(seconds * Rate));
    note.Render(samples);
    return samples;
}

/// The pitch of the note from its autocorrelation: the lag, within the range of firing rates, where the wave best
/// matches itself.
float FiringHz(std::span<const float> samples) {
    int bestLag = 0;
    double best = -1e30;
    for (int lag = Rate / 400; lag < Rate / 20; lag++) {
        double sum = 0;
        for (std::size_t i = 0; i + std::size_t(lag) < samples.size(); i++)
            sum += double(samples[i]) * samples[i + std::size_t(lag)];
        if (sum > best) best = sum, bestLag = lag;
    }
    return float(Rate) / float(bestLag);
}

}  // namespace

TEST(EngineNote, FiresAtTheRateOfItsCylinders) {
    // Four cylinders fire twice a turn: 1800 rpm is 30 turns a second, 60 firings.
    for (auto [rpm, hz] : {std::pair{1800.f, 60.f}, {3000.f, 100.f}, {6000.f, 200.f}}) {
        EngineNote note(Rate);
        note.SetRpm(rpm);
        note.SetThrottle(0.5f);
        note.Settle();
        std::vector<float> samples = Render(note, 0.25f);
        // The crank rumble at half the firing rate may win the match; either way the note tracks the rpm.
        float found = FiringHz(samples);
        EXPECT_TRUE(std::fabs(found - hz) < hz * 0.05f || std::fabs(found - hz / 2) < hz * 0.05f)
            << rpm << " rpm: " << found;
    }
}

TEST(EngineNote, GlidesAfterSuddenChangesWithoutAClick) {
    EngineNote note(Rate);
    note.SetRpm(6500);
    note.SetThrottle(1);
    note.Settle();
    float steadyStep = Signal::LargestStep(Render(note, 0.5f));

    EngineNote jumping(Rate);
    std::vector<float> all;
    // Rpm, throttle and pitch jump every 1/60 s, as a game sets them each frame.
    for (int frame = 0; frame < 60; frame++) {
        jumping.SetRpm(frame % 2 ? 6500 : 900);
        jumping.SetThrottle(frame % 3 ? 1 : 0);
        jumping.SetPitch(frame % 4 ? 1 : 1.3f);
        std::vector<float> block = Render(jumping, 1.f / 60);
        all.insert(all.end(), block.begin(), block.end());
    }
    EXPECT_LT(Signal::LargestStep(all), steadyStep * 1.5f);
    EXPECT_LT(Signal::Peak(all), 1);
    EXPECT_GT(Signal::Rms(all), 0.05f);
}

TEST(EngineNote, StaysBelowFullScaleAcrossItsRange) {
    for (float rpm : {0.f, 900.f, 4000.f, 7000.f, 12000.f})
        for (float throttle : {0.f, 1.f}) {
            EngineNote note(Rate);
            note.SetRpm(rpm);
            note.SetThrottle(throttle);
            note.Settle();
            std::vector<float> samples = Render(note, 0.2f);
            EXPECT_LT(Signal::Peak(samples), 0.8f) << rpm << " rpm, throttle " << throttle;
            EXPECT_GT(Signal::Rms(samples), rpm > 0 ? 0.03f : 0.f) << rpm << " rpm, throttle " << throttle;
        }
}
