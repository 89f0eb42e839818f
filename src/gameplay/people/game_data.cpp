/*
 * Deals out bodies, profile pictures and phrases from arrays shuffled once in OnCreate. Each array
 * has an index that steps forward and wraps, so every entry comes up once before any repeats, and
 * the order stays the same from round to round. The risky-moment phrases are the exception: they
 * are drawn at random on each call.
 */
#include "gameplay/people/game_data.h"

#include "engine/core/random.h"

namespace {

/// Advances before use, wrapping at the end.
int Next(int index, int count) {
    // With 22 entries, 0 gives 1 and 21 gives 0. As the indexes start at 0, entry 1 is handed out
    // first and entry 0 closes the round.
    return index + 1 >= count ? 0 : index + 1;
}

}  // namespace

void GameData::OnCreate() {
    Singleton<GameData>::OnCreate();
    ReshufflePeople();
    ReShuffleProfilePicture();
    ReshuffleArray(appreciationString);
    ReshuffleArray(inspireEmoji);
    ReshuffleArray(CallForRideStrings);
    SessionLength = 0;
}

void GameData::ReshufflePeople() {
    const int count = PeopleCount;
    for (int i = 0; i < count; i++) {
        PeopleMeshArray[i] = i;
        // Of the 22 bodies, 0 to 10 get 1 and 11 to 21 get 0, so the body numbering must keep the
        // two halves apart.
        PeopleArraySex[i] = i < count / 2 ? 1 : 0;
    }
    // One draw moves a body and its sex together.
    for (int i = 0; i < count; i++) {
        const int j = Random().Range(i, count);
        std::swap(PeopleMeshArray[i], PeopleMeshArray[j]);
        std::swap(PeopleArraySex[i], PeopleArraySex[j]);
    }
}

void GameData::ReShuffleProfilePicture() {
    for (int i = 0; i < ProfilePictureCount; i++) ProfilePicturesManNumber[i] = ProfilePicturesWomanNumber[i] = i;
    for (int i = 0; i < ProfilePictureCount; i++) {
        // Each list takes its own draw, so the two orders are unrelated.
        std::swap(ProfilePicturesManNumber[i], ProfilePicturesManNumber[Random().Range(i, ProfilePictureCount)]);
        std::swap(ProfilePicturesWomanNumber[i], ProfilePicturesWomanNumber[Random().Range(i, ProfilePictureCount)]);
    }
}

void GameData::TakeMan() {
    // Only the index moves; the body and its sex are then read from both arrays at this same
    // index.
    CurrentManIndex = Next(CurrentManIndex, PeopleCount);
}

std::string GameData::GiveAppreciationString() {
    // Phrase and emoji wrap separately, at 22 and 7, so a pairing returns only after 154 calls.
    currentAppreciationTextIndex = Next(currentAppreciationTextIndex, int(appreciationString.size()));
    currentEmojiIndex = Next(currentEmojiIndex, int(inspireEmoji.size()));
    return appreciationString[currentAppreciationTextIndex] +
           " <size=5.5><sprite=" + std::to_string(inspireEmoji[currentEmojiIndex]) + ">";
}

std::string GameData::GiveCallForRideString() {
    CurrentCallForRideTextIndex = Next(CurrentCallForRideTextIndex, int(CallForRideStrings.size()));
    return CallForRideStrings[CurrentCallForRideTextIndex];
}

void GameData::TakeManProfilePicture() {
    CurrentManProfilePictureIndex = Next(CurrentManProfilePictureIndex, ProfilePictureCount);
}

void GameData::TakeWomanProfilePicture() {
    CurrentWomanProfilePictureIndex = Next(CurrentWomanProfilePictureIndex, ProfilePictureCount);
}

std::string GameData::GetRiskyMomentString(bool isAdvancedStage) const {
    const auto& strings = isAdvancedStage ? _advancedRiskyMomentStrings : _defaultRiskyMomentStrings;
    return strings[Random().Range(0, int(strings.size()))];
}
