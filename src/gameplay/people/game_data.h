#pragma once

#include <array>
#include <string>
#include <utility>

#include "common/factory/singleton.h"
#include "engine/core/random.h"

/// What the run hands out to passengers and screens: bodies, profile pictures and phrases in shuffled orders that
/// continue across levels, and a few flags for this run. Nothing of it is saved.
class GameData : public Singleton<GameData> {
public:
    static constexpr int PeopleCount = 22;
    static constexpr int ProfilePictureCount = 10;

    /// Advances to the next body.
    void TakeMan();
    /// Phrase + " <size=5.5><sprite=N>"; both indexes advance before use.
    std::string GiveAppreciationString();
    std::string GiveCallForRideString();
    void TakeManProfilePicture();
    void TakeWomanProfilePicture();
    std::string GetRiskyMomentString(bool isAdvancedStage) const;
    /// Swaps entry i with a uniform entry of [i, n), from the shared generator.
    template <class T, std::size_t N>
    static void ReshuffleArray(std::array<T, N>& array) {
        for (int i = 0; i < int(N); i++) std::swap(array[i], array[Random().Range(i, int(N))]);
    }

    std::array<int, PeopleCount> PeopleMeshArray{};
    /// The `Sex` of each entry of `PeopleMeshArray`, shuffled with it.
    std::array<int, PeopleCount> PeopleArraySex{};
    std::array<int, ProfilePictureCount> ProfilePicturesManNumber{};
    std::array<int, ProfilePictureCount> ProfilePicturesWomanNumber{};
    int CurrentManIndex = 0;
    int CurrentManProfilePictureIndex = 0;
    int CurrentWomanProfilePictureIndex = 0;
    /// Levels completed in this run.
    int SessionLength = 0;
    int currentAppreciationTextIndex = 0;
    std::array<std::string, 22> appreciationString{"Thanks",           "Excellent Service",
                                                   "Nice Driving",     "5 Stars",
                                                   "Professional",     "Neat and Tidy",
                                                   "Cool Car",         "Expert Navigation",
                                                   "Great Amenities",  "Good",
                                                   "Perfect",          "Great Conversation",
                                                   "Very Nice",        "Highly Recommended",
                                                   "Fast Ride",        "Clean Car",
                                                   "Good Convo",       "4 Stars",
                                                   "Would Hire Again", "Awesome",
                                                   "No Complaints",    "Top Notch"};
    int currentEmojiIndex = 0;
    std::array<int, 7> inspireEmoji{0, 2, 3, 4, 7, 12, 14};
    int CurrentCallForRideTextIndex = 0;
    std::array<std::string, 8> CallForRideStrings{
        "Fareloop!",        "I need a ride!",          "Come get me!",     "Meet me over here!", "Give me a lift!",
        "Hurry, I'm late!", "C'mon, let's get going!", "Get here, pronto!"};
    bool NewCityUnlocked = false, ShowReview = false, VIPChecked = false;

protected:
    void OnCreate() override;

private:
    void ReshufflePeople();
    void ReShuffleProfilePicture();

    std::array<std::string, 1> _defaultRiskyMomentStrings{"Close!"};
    std::array<std::string, 1> _advancedRiskyMomentStrings{"Close!"};
};
