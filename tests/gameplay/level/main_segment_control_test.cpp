/*
 * Builds short levels and checks what their last segment puts at its roadside anchors: ordinary
 * houses, the last stop's building or a city's monument, depending on the road's direction and the
 * level number. LastSegment sets the level and builds it, and SetAt turns what stands at an anchor
 * into a short string to compare. Tests that build more than one level destroy the segment's
 * parent and run a frame before the next build. The last test covers the segment's choice of
 * follow path instead.
 */
#include "gameplay/level/main_segment_control.h"

#include "engine/core/random.h"
#include "gameplay/level/last_monument_buildings_control.h"
#include "gameplay/level/level_fixture.h"

using namespace level_test;

namespace {

/// The name of the set at the anchor, with the index of its one variant showing: "Houses 2".
std::string SetAt(SceneObject& segment, std::string_view anchor) {
    // Anything but exactly one set counts as "none", so two sets put at the same anchor by mistake
    // would fail a test that expects houses.
    Ref<SceneObject> at = segment.FindDescendant(anchor);
    if (!at || at->ChildCount() != 1) return "none";
    SceneObject& set = at->Child(0);
    std::string shown;
    // Each active variant adds its index. Two showing at once would give "Houses 0 2", which no
    // expectation here matches.
    for (int i = 0; i < set.ChildCount(); i++)
        if (set.Child(i).ActiveSelf()) shown += " " + std::to_string(i);
    return set.Name() + shown;
}

class SegmentTest : public LevelTest {
protected:
    /// A two-segment level whose last segment leaves by `direction`.
    SceneObject& LastSegment(Direction direction, int level = 3) {
        // Set before Build, because what stands at the end of the road depends on the level
        // number.
        progress->level = level;
        Template houses = Segment("Houses", {.buildings = true});
        std::vector<Template> templates{houses};
        LevelManager& built = Build(templates, {{SegmentType(0)}, {SegmentType(0), direction}});
        return *Segments(built)[1];
    }
};

TEST_F(SegmentTest, TheLastStopsBuildingStandsWhereTheRoadLeaves) {
    // Stored once for all four passes. Three of them expect "Last stop 1", so building a level
    // must not move the index on.
    preferences->SetInt("lastDropoffBuildingIndex", 1);
    for (auto [direction, left, right, ahead] : {std::tuple{Direction::Right, "Houses", "Last stop 1", "none"},
                                                 {Direction::Left, "Last stop 1", "Houses", "none"},
                                                 {Direction::Straight, "none", "Houses", "Last stop 1"},
                                                 {Direction::All, "Houses", "Houses", "none"}}) {
        SceneObject& segment = LastSegment(direction);
        // Cuts the variant off ordinary houses, as it is not fixed here: "Houses 2" has its first
        // space at 6 and becomes "Houses". "Last stop 1" has it at 4 and keeps its index, and
        // "none" has no space and stays whole.
        auto name = [](std::string set) { return set.substr(0, set.find(' ') == 6 ? 6 : set.size()); };
        EXPECT_EQ(name(SetAt(segment, "Left houses")), left) << int(direction);
        EXPECT_EQ(name(SetAt(segment, "Right houses")), right) << int(direction);
        EXPECT_EQ(SetAt(segment, "Houses ahead"), ahead) << int(direction);
        // The level goes before the next pass builds another one, and the frame lets its removal
        // take effect.
        segment.Parent()->Destroy();
        Step();
    }
}

TEST_F(SegmentTest, AStoredEndBuildingPastTheLastVariantStartsOverAtTheFirst) {
    // The variants are 0 and 1, so 2 is one past the end. The corrected index is stored as well as
    // used; the -1 below would only come back if the entry were gone.
    preferences->SetInt("lastDropoffBuildingIndex", 2);
    SceneObject& segment = LastSegment(Direction::Straight);
    EXPECT_EQ(SetAt(segment, "Houses ahead"), "Last stop 0");
    EXPECT_EQ(preferences->GetInt("lastDropoffBuildingIndex", -1), 0);
}

TEST_F(SegmentTest, BuildingsAreTheSameEveryTimeAndLeaveTheSharedDrawsAlone) {
    // The run's one-time draws happen as the first level starts; after that the houses draw nothing.
    progress->level = 8;
    Build({Segment("Plain")}, {{SegmentType(0)}, {SegmentType(0), Direction::Right}}).Owner().Destroy();
    Step();
    Random() = RandomGenerator(77);
    // A copy taken at the same state. If the houses drew even one number from the shared
    // generator, the two would be out of step and their next draws would differ.
    RandomGenerator expected = Random();
    SceneObject& first = LastSegment(Direction::Right, 8);
    const std::string roadside = SetAt(first, "Left houses");
    EXPECT_EQ(Random().Next(), expected.Next()) << "the shared generator is as it was";
    first.Parent()->Destroy();
    Step();

    // A different seed from the 77 above, so equal houses cannot come from the shared generator
    // repeating itself. The level number is the same both times.
    Random() = RandomGenerator(5);
    SceneObject& again = LastSegment(Direction::Right, 8);
    EXPECT_EQ(SetAt(again, "Left houses"), roadside);
}

TEST_F(SegmentTest, ACitysLastLevelEndsAtItsMonumentInsteadOfTheLastStop) {
    for (auto [level, direction, anchor, city] :
         {std::tuple{5, Direction::Straight, "Houses ahead", Location::NewYorkCity},
          {20, Direction::Right, "Right houses", Location::London},
          {12, Direction::Left, "Left houses", Location::Egypt}}) {
        SceneObject& segment = LastSegment(direction, level);
        Ref<SceneObject> at = segment.FindDescendant(anchor);
        // One child means the monument replaces the last stop's building and does not stand beside
        // it.
        ASSERT_EQ(at->ChildCount(), 1) << "level " << level;
        EXPECT_EQ(at->Child(0).Name(), "Monument") << "level " << level;
        Ref<LevelManager> manager = LevelManager::Instance();
        ASSERT_TRUE(manager->lastMonumentBuildingsControl) << "level " << level;
        // Only the city's own monument shows.
        std::vector<bool> shown;
        for (const Ref<SceneObject>& city : manager->lastMonumentBuildingsControl->lastMonumentBuildings)
            shown.push_back(city->ActiveSelf());
        // The city's enum value is used as its index, so the control's list must hold one building
        // per location, in the order of Location. A missing or swapped entry makes the comparison
        // fail.
        std::vector<bool> expected(LocationCount, false);
        expected[std::size_t(city)] = true;
        EXPECT_EQ(shown, expected) << "level " << level;
        segment.Parent()->Destroy();
        Step();
    }
}

TEST_F(SegmentTest, WithAllPathsOffThereIsNoFollowPath) {
    SceneObject& segment = LastSegment(Direction::Straight);
    auto control = segment.Get<MainSegmentControl>();
    ASSERT_TRUE(control->GetFollowPath());
    // The path found above shows that the segment had one to give, so the empty result below comes
    // from switching them off.
    for (const Ref<PathID>& id : control->pathIDs) id->Owner().SetActive(false);
    EXPECT_FALSE(control->GetFollowPath());
}

}  // namespace
