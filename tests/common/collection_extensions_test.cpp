/*
 * Exercises helpers for sequences, vectors and functional chaining on small literal inputs,
 * comparing each result with a value worked out by hand. The sequence tests separate one-off
 * answers, such as an index or a match, from ranges that do their work again whenever they are
 * walked. The later tests pin down which object a chained call hands back and what an empty
 * callback does. Each test builds its own data, though the random draws go through a shared
 * generator.
 */
#include "common/utility/collection_extensions.h"

#include <gmock/gmock.h>

#include <list>
#include <numeric>
#include <optional>

#include "common/utility/functional_extensions.h"
#include "common/utility/quorrel_extensions.h"
#include "common/utility/vector_extensions.h"

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

// Each call starts a new pass over the range, so calling it twice on a lazy range shows whether
// the second pass repeats, reorders or loses elements.
template <class Range>
std::vector<int> Walk(const Range& range) {
    std::vector<int> walked;
    for (int item : range) walked.push_back(item);
    return walked;
}

}  // namespace

TEST(CollectionExtensions, LastIndexAndRandomOneWorkOnAnySequence) {
    EXPECT_EQ(CollectionExtensions::LastIndex(std::vector<int>{}), -1);
    EXPECT_EQ(CollectionExtensions::LastIndex(std::list<int>{4, 5, 6}), 2);

    // Replaces the shared generator with one of known seed, so the draws below do not change from
    // run to run.
    Random() = RandomGenerator(11);
    const std::list<int> clips{1, 2, 3};
    std::set<int> drawn;
    // The set sorts what was drawn and drops duplicates, so the check asks only that each element
    // turned up at least once, in whatever order.
    for (int i = 0; i < 50; i++) drawn.insert(CollectionExtensions::RandomOne(clips));
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
    EXPECT_THROW(CollectionExtensions::RandomOne(std::vector<int>{}), OutOfRangeException);
}

TEST(CollectionExtensions, ShuffleDrawsANewOrderOnEveryPass) {
    std::vector<int> cars(20);
    std::iota(cars.begin(), cars.end(), 0);
    auto shuffled = CollectionExtensions::Shuffle(cars);
    cars.push_back(20);  // lazy: the pass sees what the sequence holds then
    const std::vector<int> first = Walk(shuffled), second = Walk(shuffled);
    // `cars` now holds 0 to 20, and the appended 20 must appear too. The shuffled range therefore
    // reads the original vector during the pass, and that vector has to outlive it.
    EXPECT_THAT(first, UnorderedElementsAreArray(cars));
    EXPECT_THAT(second, UnorderedElementsAreArray(cars));
    // Two independent orders of 21 elements agree once in 21! cases, so equal results would mean
    // the order was fixed when the range was made.
    EXPECT_NE(first, second);
}

TEST(CollectionExtensions, TryFirstAndTryLastSayWhetherAnElementMatched) {
    const std::vector<int> levels{0, 3, 0, 8};
    // -1 does not occur in `levels`, so the 0 expected below can only have been written by the
    // call.
    int found = -1;
    EXPECT_TRUE(CollectionExtensions::TryFirst(
        levels, [](int level) { return level == 0; }, found));
    EXPECT_EQ(found, 0);  // a match that is the empty value still counts
    EXPECT_TRUE(CollectionExtensions::TryLast(
        levels, [](int level) { return level > 0; }, found));
    // Both 3 and 8 are above zero; getting 8 shows that the later match wins.
    EXPECT_EQ(found, 8);
    EXPECT_FALSE(CollectionExtensions::TryFirst(
        levels, [](int level) { return level > 10; }, found));
    // A miss overwrites the output with the type's default value: 8 becomes 0 here, and "x"
    // becomes an empty string below. A caller cannot keep an earlier value across a failed search.
    EXPECT_EQ(found, 0);
    EXPECT_FALSE(CollectionExtensions::TryLast(
        std::vector<int>{}, [](int) { return true; }, found));

    const std::vector<std::string> names{"cab", "van"};
    std::string name = "x";
    EXPECT_FALSE(CollectionExtensions::TryFirst(
        names, [](const std::string& n) { return n == "bus"; }, name));
    EXPECT_EQ(name, "");
}

TEST(CollectionExtensions, YieldGivesOneElementOnEveryPass) {
    auto once = CollectionExtensions::Yield(5);
    EXPECT_THAT(Walk(once), ElementsAre(5));
    // The second walk matters: a range used up by its first pass would come back empty here.
    EXPECT_THAT(Walk(once), ElementsAre(5));
}

TEST(SeededShuffle, RepeatsForASeedAndLeavesShortListsAlone) {
    std::vector<int> a(10), b(10);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    Quorrel::Extensions::Shuffle(a, 7);
    Quorrel::Extensions::Shuffle(b, 7);
    EXPECT_EQ(a, b);
    // Equality alone would also hold for a shuffle that moves nothing, so the order must differ
    // from the starting one as well.
    EXPECT_NE(a, std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    std::vector<int> one{4};
    Quorrel::Extensions::Shuffle(one, 7);
    EXPECT_THAT(one, ElementsAre(4));
    // The cast gives the null a vector type, from which the pointer overload can be chosen.
    EXPECT_THROW(Quorrel::Extensions::Shuffle(static_cast<std::vector<int>*>(nullptr), 7), ArgumentException);
}

TEST(FunctionalExtensions, WithSetsUpAndHandsBackTheValue) {
    using namespace FunctionalExtensions;
    std::vector<int> list;
    // Comparing addresses proves that the very same list comes back, not a copy with equal
    // contents.
    EXPECT_EQ(&With(list, [](std::vector<int>& l) { l.push_back(1); }), &list);
    With(list, [](std::vector<int>& l) { return l.empty(); });  // a result is ignored
    // An empty function is skipped; calling it would throw `std::bad_function_call`.
    With(list, std::function<void(std::vector<int>&)>());
    With(
        list, [](std::vector<int>& l) { l.push_back(2); }, false);
    // Counts how often the condition is evaluated. It is asked once per call, even when there is
    // no action to run, which gives 2 below.
    int asked = 0;
    With(list, std::function<void(std::vector<int>&)>(), [&] { return ++asked > 0; });
    With(
        list, [](std::vector<int>& l) { l.push_back(3); }, [&] { return ++asked > 0; });
    EXPECT_THAT(list, ElementsAre(1, 3));
    EXPECT_EQ(asked, 2);

    // A temporary that can only be moved has to pass through `With` and end up owned by `made`,
    // with 4 raised to 5.
    auto made = With(std::make_unique<int>(4), [](auto& p) { *p += 1; });
    EXPECT_EQ(*made, 5);
    EXPECT_EQ(Return(list, [](const std::vector<int>& l) { return l.size(); }), 2u);
}

TEST(FunctionalExtensions, ForeachAndSelectWalkWithOrWithoutIndices) {
    using namespace FunctionalExtensions;
    std::vector<int> lights{1, 2, 3};
    std::vector<std::string> walked;
    EXPECT_EQ(&Foreach(lights, [&](int light) { walked.push_back(std::to_string(light)); }), &lights);
    Foreach(lights, [&](int light, int index) { walked.push_back(fmt::format("{}@{}", light, index)); });
    // `Foreach` passes over an empty function, whereas `Select` below throws, since it would have
    // no results to return.
    Foreach(lights, std::function<void(int)>());
    EXPECT_THAT(walked, ElementsAre("1", "2", "3", "1@0", "2@1", "3@2"));
    EXPECT_THAT(Select(lights, [](int light, int index) { return light * 10 + index; }), ElementsAre(10, 21, 32));
    EXPECT_THROW(Select(lights, std::function<int(int, int)>()), ArgumentException);
}

TEST(VectorExtensions, ChangeOnePartOfACopy) {
    using namespace Vector3Extensions;
    const Vec3 v{1, 2, 3};
    EXPECT_EQ(SetY(v, 5), Vec3(1, 5, 3));
    EXPECT_EQ(AddZ(v, 1), Vec3(1, 2, 4));
    EXPECT_EQ(MulX(v, 3), Vec3(3, 2, 3));
    EXPECT_EQ(Mid(v), 2);
    EXPECT_EQ(ToVector2(v), Vec2(1, 2));
    EXPECT_EQ(Vector4Extensions::ToVector2(Vec4(7, 8, 9, 1)), Vec2(7, 8));
    // Axes count from zero: 1 replaces y, and 2 is already out of range for a two-part vector.
    EXPECT_EQ(Vector2Extensions::SetAxis(Vec2(1, 2), 1, 9), Vec2(1, 9));
    EXPECT_THROW(Vector2Extensions::SetAxis(Vec2(1, 2), 2, 9), OutOfRangeException);
}

TEST(VectorExtensions, ClampIntoABoxWhicheverWayItsCornersLie) {
    using namespace Vector3Extensions;
    // The negative half extent swaps the box's corners on x, yet 5 must still be clamped to 1.
    for (Vec3 half : {Vec3(1, 1, 1), Vec3(-1, 1, 1)})
        EXPECT_EQ(Clamp(Vec3(5, 0, 0), Bounds::Around(Vec3(0), half)), Vec3(1, 0, 0)) << half.x;
    EXPECT_EQ(Clamp(Vec3(-5, 0.5f, 9), Vec3(0), Vec3(1)), Vec3(0, 0.5f, 1));
    // With min 5 and max 1, a value below min becomes min and is not then cut to max: 3 and -1
    // give 5. Only 7, which is not below min, is compared with max and gives 1.
    EXPECT_EQ(Clamp(Vec3(3, 7, -1), Vec3(5), Vec3(1)), Vec3(5, 1, 5));  // min above max
}
