/*
 * Drives TrainSpawner on a straight track from x -70 to x 70 and follows its trains from departure
 * to removal. Railway builds the spawner with its signal lights and a trigger near the far end,
 * and leaves the trains parked until the first Step. The tests read the departure order from the
 * spawner's index, the signal from its two lights, and the effect of a hit from both the struck
 * railway and an untouched one.
 */
#include <gmock/gmock.h>

#include "engine/path/bezier_path.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/hazards/hazards_fixture.h"
#include "gameplay/hazards/train_control.h"
#include "gameplay/hazards/train_spawner.h"

namespace {

Template NamedTrain(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        root.SetTag("EnemyTrain");
        root.Add<TrainControl>();
        root.Add<Collider>().SetSize({2, 3, 10});
    });
}

class TrainSpawnerTest : public HazardsTest {
protected:
    /// A track 140 long along +x with a destroyer at its end, and three trains.
    TrainSpawner& Railway(const char* name = "Railway") {
        SceneObject& object = Scenes::NewObject(name);
        // Activation comes last, once path, trains, lights and destroyer are in place, because the
        // spawner makes its trains as soon as it becomes active.
        object.SetActive(false);
        auto& spawner = object.Add<TrainSpawner>();
        spawner.path = object.Add<Path>(BezierPath({{-70, 0, 0}, {0, 0, 0}, {70, 0, 0}}), PathSpace::World);
        spawner.Trains = {NamedTrain("A"), NamedTrain("B"), NamedTrain("C")};
        spawner.TrainSignalLightLeft = object.AddChild("Left");
        spawner.TrainSignalLightRight = object.AddChild("Right");
        // The trigger is 1 wide and so covers x 68.5 to 69.5. A train 10 long reaches it with its
        // front at a travelled distance of about 133.5, which is why the later test expects more
        // than 130.
        SceneObject& end = object.AddChild("End", {69, 0, 0});
        end.SetTag("CarDestroyer");
        auto& box = end.Add<Collider>();
        box.SetSize({1, 6, 6});
        box.SetTrigger(true);
        spawner.trainDestoryer = end;
        object.SetActive(true);
        return spawner;
    }

    static std::vector<std::string> Names(const TrainSpawner& spawner) {
        std::vector<std::string> names;
        for (const auto& train : spawner.SpawnedTrains) names.push_back(train->Owner().Name());
        return names;
    }
};

TEST_F(TrainSpawnerTest, SendsOneTrainAtOnceThenOneEveryFewSecondsInTheShuffledOrder) {
    TrainSpawner& spawner = Railway();
    ASSERT_EQ(spawner.SpawnedTrains.size(), 3u);
    for (const auto& train : spawner.SpawnedTrains) EXPECT_FALSE(train->Owner().ActiveSelf()) << "parked";
    const std::vector<std::string> order = Names(spawner);
    EXPECT_THAT(order, testing::UnorderedElementsAre("A", "B", "C"));

    Step();
    EXPECT_TRUE(spawner.SpawnedTrains[0]->Owner().ActiveSelf()) << "the first leaves in the first frame";
    EXPECT_GE(spawner.spawnTime, 4.5f);
    EXPECT_LE(spawner.spawnTime, 6.5f);

    // Each train that leaves is the next of the shuffled line, round and round.
    std::vector<std::string> left{order[0]};
    int index = spawner.spawnTrainIndex;
    // Seven seconds outlasts the longest wait of 6.5. If no train leaves in that time the loop
    // ends early, and the shorter list fails the comparison.
    while (left.size() < 5 && StepUntil([&] { return spawner.spawnTrainIndex != index; }, 7)) {
        index = spawner.spawnTrainIndex;
        // The index already points at the next train, so the one that just left is one place back;
        // adding 2 modulo 3 does this without going negative. Index 2 gives order[1], and index 0
        // gives order[2].
        left.push_back(order[std::size_t((index + 2) % 3)]);
    }
    EXPECT_THAT(left, testing::ElementsAre(order[0], order[1], order[2], order[0], order[1]));
}

TEST_F(TrainSpawnerTest, ATrainRunsAtItsSpeedAndIsPutAwayAtTheTracksEnd) {
    TrainSpawner& spawner = Railway();
    Step();
    TrainControl& train = *spawner.SpawnedTrains[0];
    StepSeconds(1);
    // One step was taken before the full second, so at 35 units a second the train should be near
    // -70 + 35.58 = -34.42.
    EXPECT_NEAR(train.Owner().Position().x, -70 + 35 * (1 + 1.f / 60), 1.5f);
    EXPECT_NEAR(train.Owner().EulerAngles().y, 90, 1e-2) << "facing along the track";
    EXPECT_TRUE(StepUntil([&] { return !train.Owner().ActiveSelf(); }, 4)) << "the track's end takes it away";
    EXPECT_GT(train.distanceTravelled, 130) << "near the end, not before";
}

TEST_F(TrainSpawnerTest, TheSignalFlashesLeftAndRightForEachTrainThenGoesDark) {
    TrainSpawner& spawner = Railway();
    Step();
    std::vector<std::pair<bool, bool>> seen;
    // The 120 frames last two seconds, less than the shortest wait of 4.5, so the flashes of a
    // second train cannot mix in.
    for (int frame = 0; frame < 120; frame++) {
        std::pair lit{spawner.TrainSignalLightLeft->ActiveSelf(), spawner.TrainSignalLightRight->ActiveSelf()};
        // Only changes are kept, so a light that stays on for several frames counts once. Six
        // flashes on each side and the dark end make 13 entries.
        if (seen.empty() || seen.back() != lit) seen.push_back(lit);
        Step();
    }
    ASSERT_EQ(seen.size(), 13u) << "six left-right pairs, then dark";
    for (std::size_t i = 0; i < 12; i++) EXPECT_EQ(seen[i], std::pair(i % 2 == 0, i % 2 == 1)) << i;
    EXPECT_EQ(seen.back(), std::pair(false, false));
}

TEST_F(TrainSpawnerTest, AHitTrainStopsAFrameLaterAndOnlyItsOwnRailwaySendsNoMore) {
    TrainSpawner& spawner = Railway();
    TrainSpawner& other = Railway("Other railway");
    Step();
    TrainControl& train = *spawner.SpawnedTrains[0];
    StepSeconds(0.5f);
    train.GotHit({1, 0.5f, 0}, {}, false);
    EXPECT_FALSE(train.hitWithCar) << "not yet";
    Step();
    // The second hit falls between the two steps, and the spawner must still be noted only once.
    train.GotHit({1, 0.5f, 0}, {}, false);
    Step();
    EXPECT_TRUE(train.hitWithCar);
    EXPECT_TRUE(spawner.stopSpawning);
    EXPECT_THAT(result->TrainHitSpawners, testing::ElementsAre(Ref<SceneObject>(spawner.Owner())));

    const Vec3 stopped = train.Owner().Position();
    const int sent = spawner.spawnTrainIndex, sentByOther = other.spawnTrainIndex;
    // The wait is longer than the longest gap between trains, so the other railway must send one.
    // It is too short for three departures, which would bring that index back to its old value.
    StepSeconds(7);
    EXPECT_EQ(train.Owner().Position(), stopped);
    EXPECT_EQ(spawner.spawnTrainIndex, sent) << "no further train";
    EXPECT_NE(other.spawnTrainIndex, sentByOther) << "the other railway goes on";
}

}  // namespace
