/*
 * Checks that a mixer turns decibels into linear gains, multiplies them down the tree of groups,
 * and finds groups and exposed volumes by name. Each test builds its own AudioMixer, so no group
 * or volume carries over to the next.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "support/log_capture.h"

TEST(AudioMixer, ExposedVolumesAreDecibelsOfTheirGroups) {
    AudioMixer mixer;
    AudioMixerGroup& music = mixer.AddGroup("Music");
    mixer.ExposeVolume(music, "MusicVolume");
    // The gain is 10^(dB/20): -6.0206 dB halves and 6.0206 dB doubles. Values are held to -80..20
    // dB, so -200 reads back as -80 and 50 as 20, a gain of 10.
    for (auto [decibels, stored, gain] : {std::tuple{0.f, 0.f, 1.f},
                                          {-6.0206f, -6.0206f, 0.5f},
                                          {6.0206f, 6.0206f, 2.f},
                                          {-80.f, -80.f, 0.f},
                                          {-200.f, -80.f, 0.f},
                                          {50.f, 20.f, 10.f}}) {
        EXPECT_TRUE(mixer.SetFloat("MusicVolume", decibels));
        EXPECT_FLOAT_EQ(*mixer.GetFloat("MusicVolume"), stored) << decibels << " dB";
        EXPECT_NEAR(music.Gain(), gain, 1e-4f) << decibels << " dB";
    }
    EXPECT_TRUE(mixer.ClearFloat("MusicVolume"));
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), 0.f);
}

TEST(AudioMixer, GroupsScaleEverythingBelowThem) {
    AudioMixer mixer;
    AudioMixerGroup& effects = mixer.AddGroup("Effects");
    AudioMixerGroup& horns = mixer.AddGroup("Horns", &effects);
    mixer.Master().SetVolumeDb(-6.0206f);
    effects.SetVolumeDb(-6.0206f);
    // Master and Effects each halve the level and Horns changes nothing: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(horns.Gain(), 0.25f, 1e-4f);
    EXPECT_EQ(horns.Path(), "Master/Effects/Horns");
    EXPECT_EQ(&mixer.AddGroup("Horns", &effects), &horns);
    EXPECT_EQ(mixer.FindGroup("Master/Effects/Horns"), &horns);
    EXPECT_EQ(mixer.FindGroup("Horns"), &horns);
    EXPECT_EQ(mixer.FindMatchingGroups("Effects/Horns"), std::vector{&horns});
    // A path matches by whole names, so the tail of "Horns" finds nothing.
    EXPECT_TRUE(mixer.FindMatchingGroups("orns").empty());
}

TEST(AudioMixer, UnknownParametersAreRefusedWithAWarning) {
    LogCapture log;
    AudioMixer mixer;
    EXPECT_FALSE(mixer.SetFloat("SfxVolume", -3));
    EXPECT_FALSE(mixer.GetFloat("SfxVolume"));
    EXPECT_FALSE(mixer.ClearFloat("SfxVolume"));
    EXPECT_TRUE(log.Contains("SfxVolume"));
    EXPECT_TRUE(log.TakeErrors().empty());
    mixer.ExposeVolume(mixer.AddGroup("Music"), "Volume");
    // One name can stand for one group's volume at a time.
    EXPECT_THROW(mixer.ExposeVolume(mixer.AddGroup("Effects"), "Volume"), std::invalid_argument);
}
