/*
 * Checks how a save key is split, cached and hashed, and how the change queue orders keys. The
 * queue takes plain text as keys, holds each key once and hands them out from the front.
 */
#include "persistence/save/progress_key.h"

#include <gmock/gmock.h>

#include "persistence/save/progress_change_queue.h"

using testing::ElementsAre;
using Velmora::SaveProgress::ProgressChangeQueue;
using Velmora::SaveProgress::ProgressKey;

namespace {

// Parts() yields references to cached text; copying them into strings lets them be compared by
// value.
std::vector<std::string> PartsOf(const ProgressKey& key) {
    std::vector<std::string> parts;
    for (const std::string& part : key.Parts()) parts.push_back(part);
    return parts;
}

TEST(ProgressKey, SplitsAtEverySlashKeepingEmptyPartsButNoTrailingOne) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Wallet", {"Wallet"}},
        {"Achievement/first_ride", {"Achievement", "first_ride"}},
        {"A//B", {"A", "", "B"}},
        {"/A", {"", "A"}},
        {"A/", {"A"}},
        {"A//", {"A", ""}},
        {"", {}},
    };
    for (const auto& [key, parts] : cases) EXPECT_EQ(PartsOf(key), parts) << key;
}

TEST(ProgressKey, APartSeenBeforeIsTheSameCachedTextUntilReleased) {
    ProgressKey first("Achievement/first_ride");
    ProgressKey second("Achievement/last_ride");
    const std::string& cached = first.Parts()[0].get();
    EXPECT_EQ(&second.Parts()[0].get(), &cached);
    // Only the text is compared after the release, not the address: the key must still read
    // correctly once its part has left the cache.
    ProgressKey::ReleaseCachedPart("Achievement");
    EXPECT_EQ(second.Parts()[0].get(), "Achievement");
}

TEST(ProgressKey, HashesUtf16UnitsFromSeventeen) {
    EXPECT_EQ(ProgressKey::Hash(""), 17u);
    // Each unit does hash * 31 + unit, so "a" gives 17 * 31 + 97 = 624.
    EXPECT_EQ(ProgressKey::Hash("a"), 17u * 31u + 'a');
    // "é" is one UTF-16 unit, U+00E9; "😀" is the surrogate pair D83D DE00.
    EXPECT_EQ(ProgressKey::Hash("\xC3\xA9"), 17u * 31u + 0xE9);
    // Two units mean two rounds: 527 + 55357 = 55884, then 55884 * 31 + 56832 = 1789236. Hashing
    // the four UTF-8 bytes would give another value.
    EXPECT_EQ(ProgressKey::Hash("\xF0\x9F\x98\x80"), (17u * 31u + 0xD83D) * 31u + 0xDE00);
}

TEST(ProgressChangeQueue, KeepsFirstEnqueueOrderAndEachKeyOnce) {
    ProgressChangeQueue queue;
    // The second "B" is ignored, leaving B, A, C; taking "A" out and adding it again then moves it
    // to the end.
    queue.Enqueue(std::vector<ProgressKey>{"B", "A", "B", "C"});
    queue.Remove("A");
    queue.Enqueue("A");
    queue.Remove("missing");
    EXPECT_THAT(queue.Keys(), ElementsAre("B", "C", "A"));
    EXPECT_EQ(queue.Dequeue(), "B");
    EXPECT_EQ(queue.GetCount(), 2u);
    // A key that was dequeued counts as new and goes to the back.
    queue.Enqueue("B");
    EXPECT_THAT(queue.Keys(), ElementsAre("C", "A", "B"));
    ProgressChangeQueue moved = std::move(queue);
    // Removing by key has to work on the moved queue as well, so its lookup must move along with
    // its order.
    moved.Remove("A");
    EXPECT_THAT(moved.Keys(), ElementsAre("C", "B"));
    moved.Clear();
    EXPECT_TRUE(moved.IsEmpty());
}

}  // namespace
