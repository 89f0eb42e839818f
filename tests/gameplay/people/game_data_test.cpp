/*
 * Checks the shared pool that passengers draw bodies, pictures and phrases from, and the roll that
 * decides which investor stands at a stop. The pool is shuffled when it is made and then read
 * through indexes that advance and wrap, so the tests count calls up to each wrap. The investor
 * tests need no engine, since Pick works on plain numbers and Draw takes its own generator.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "gameplay/people/game_data.h"
#include "gameplay/people/investor_roll.h"
#include "support/engine_test.h"

namespace {

using GameDataTest = EngineTest;

TEST_F(GameDataTest, BodiesAreShuffledWithTheirSexAndPicturesIndependently) {
    // Seeded before the instance is asked for, so the shuffle comes out the same on every run.
    Random() = RandomGenerator(11);
    auto data = GameData::Instance();
    // A set drops repeats, so a size of 22 shows that shuffling lost or doubled no body.
    std::set<int> bodies(data->PeopleMeshArray.begin(), data->PeopleMeshArray.end());
    EXPECT_EQ(bodies.size(), 22u);
    EXPECT_FALSE(std::is_sorted(data->PeopleMeshArray.begin(), data->PeopleMeshArray.end()));
    // The sex has to follow its body through the shuffle: body 10 gives 1 and body 11 gives 0,
    // wherever they land.
    for (int i = 0; i < GameData::PeopleCount; i++)
        EXPECT_EQ(data->PeopleArraySex[i], data->PeopleMeshArray[i] < 11 ? 1 : 0) << "entry " << i;
    std::set<int> men(data->ProfilePicturesManNumber.begin(), data->ProfilePicturesManNumber.end());
    EXPECT_EQ(men.size(), 10u);
    EXPECT_NE(data->ProfilePicturesManNumber, data->ProfilePicturesWomanNumber);
    EXPECT_EQ(data->SessionLength, 0);
}

TEST_F(GameDataTest, PhrasesAdvanceBeforeUseAndCycle) {
    auto data = GameData::Instance();
    const auto phrases = data->appreciationString;
    const auto emoji = data->inspireEmoji;
    EXPECT_EQ(data->GiveAppreciationString(), phrases[1] + " <size=5.5><sprite=" + std::to_string(emoji[1]) + ">");
    // With the call above this makes 21, so the next is the 22nd. Its phrase index is 22 mod 22,
    // or 0, and its emoji index is 22 mod 7, or 1.
    for (int call = 2; call < 22; call++) data->GiveAppreciationString();
    // The 22nd phrase wraps to the first; the seven emoji have wrapped three times by then.
    EXPECT_EQ(data->GiveAppreciationString(), phrases[0] + " <size=5.5><sprite=" + std::to_string(emoji[1]) + ">");

    const auto calls = data->CallForRideStrings;
    EXPECT_EQ(data->GiveCallForRideString(), calls[1]);
    for (int call = 2; call < 8; call++) data->GiveCallForRideString();
    EXPECT_EQ(data->GiveCallForRideString(), calls[0]);

    for (int i = 0; i < 22; i++) data->TakeMan();
    EXPECT_EQ(data->CurrentManIndex, 0);
    // Nine calls reach the last of ten pictures, and the tenth wraps to 0.
    for (int i = 0; i < 9; i++) data->TakeManProfilePicture();
    EXPECT_EQ(data->CurrentManProfilePictureIndex, 9);
    data->TakeManProfilePicture();
    EXPECT_EQ(data->CurrentManProfilePictureIndex, 0);
    EXPECT_EQ(data->GetRiskyMomentString(true), "Close!");
}

TEST(InvestorRoll, TheFirstEntryWhoseRunningTotalReachesTheRollStands) {
    struct Case {
        std::vector<float> chances;
        int roll;
        std::optional<int> investor;
    };
    // Chances of 10 and 15 give running totals of 10 and 25: rolls 0 to 10 pick entry 0, 11 to 25
    // pick entry 1, and 26 or more picks nobody. Reaching the total is enough, so a chance of 0
    // still wins on a roll of 0. Totals may pass 100, as with 60 and 60.
    for (const auto& c :
         {Case{{}, 0, std::nullopt},  // nobody to stand there, whatever the roll
          Case{{}, 50, std::nullopt}, Case{{10, 15}, 0, 0}, Case{{10, 15}, 10, 0}, Case{{10, 15}, 11, 1},
          Case{{10, 15}, 25, 1}, Case{{10, 15}, 26, std::nullopt}, Case{{10, 15}, 99, std::nullopt}, Case{{0}, 0, 0},
          Case{{0}, 1, std::nullopt}, Case{{60, 60}, 99, 1}, Case{{100}, 99, 0}}) {
        EXPECT_EQ(InvestorRoll::Pick(c.chances, c.roll), c.investor) << c.chances.size() << " entries, roll " << c.roll;
    }
    RandomGenerator random(5);
    for (int i = 0; i < 500; i++) {
        int roll = InvestorRoll::Draw(random);
        ASSERT_GE(roll, 0);
        ASSERT_LT(roll, 100);
    }
}

}  // namespace
