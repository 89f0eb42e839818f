/*
 * Measures the samples of the stock sounds one channel at a time: one-off sounds must be short,
 * equally loud and silent at both ends, and loops must have a set length and join end to start.
 * Channel splits the interleaved samples first, since a step taken between left and right would
 * not be a step of the wave.
 */
#include <gtest/gtest.h>

#include "audio_signal.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/stock_sounds.h"

TEST(StockSounds, AreSoftShortAndStartAndEndInSilence) {
    using namespace StockSounds;
    for (auto [clip, longest] :
         {std::pair{Coin(), 1.f}, {Chime(), 1.5f}, {Sparkle(), 2.f},    {DoorOpen(), 1.f},  {DoorClose(), 1.f},
          {Horn(0), 1.f},         {Horn(1), 1.f},  {Horn(2), 1.f},      {TrainHorn(), 2.f}, {Click(), 0.5f},
          {Pop(), 0.5f},          {Whoosh(), 1.f}, {Beep(false), 0.5f}, {Beep(true), 0.5f}, {Bump(0), 0.5f},
          {Bump(2), 0.5f},        {Crash(), 1.5f}, {Firework(), 2.f},   {Squeal(0), 1.5f},  {Squeal(2), 1.5f},
          {WinJingle(), 3.5f}}) {
        SCOPED_TRACE(clip->Name());
        EXPECT_LE(clip->Length(), longest);
        // All peak at about half of full scale, so none stands out by its peak.
        EXPECT_NEAR(clip->Peak(), 0.501f, 0.001f);
        for (int channel = 0; channel < clip->Channels(); channel++) {
            std::vector<float> samples = Signal::Channel(clip->Samples(), channel, clip->Channels());
            EXPECT_LT(std::fabs(samples.front()), 0.01f);
            EXPECT_LT(std::fabs(samples.back()), 0.001f);
            // Keeps a clip that is nearly all silence from passing the checks on its ends.
            EXPECT_GT(Signal::Rms(samples), 0.01f);
        }
    }
}

TEST(StockSounds, LoopsJoinWithoutASeam) {
    using namespace StockSounds;
    for (auto [clip, length] : {std::pair{MenuLoop(), 10.f}, {RoadLoop(), 8.f}, {CountdownLoop(), 1.f}}) {
        SCOPED_TRACE(clip->Name());
        EXPECT_NEAR(clip->Length(), length, 1e-3f);
        EXPECT_LE(clip->Peak(), 0.51f);
        for (int channel = 0; channel < clip->Channels(); channel++) {
            std::vector<float> samples = Signal::Channel(clip->Samples(), channel, clip->Channels());
            // Across the seam the wave moves no more than it does anywhere inside the loop.
            std::vector<float> seam(samples.end() - 64, samples.end());
            // The last 64 samples followed by the first 64 are in the order a repeating clip plays
            // them, with the join in the middle.
            seam.insert(seam.end(), samples.begin(), samples.begin() + 64);
            EXPECT_LE(Signal::LargestStep(seam), Signal::LargestStep(samples));
            EXPECT_GT(Signal::Rms(samples), 0.02f);
        }
    }
}
