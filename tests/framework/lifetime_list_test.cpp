/*
 * Checks how a base lifetime list shows its own instances followed by those of its sublists, and
 * how an enumerator keeps its place while instances come and go under it. Lists builds one base
 * list with two sublists; its Make adds an instance, and its Walk runs a callback after each
 * returned element, so changes land in the middle of an enumeration. The tests go from a fixed
 * table of such changes to random ones.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/random.h"
#include "framework/lifetime/lifetime_list.h"

using namespace Dunmarrow::LifetimeManagement;
using testing::ElementsAre;

namespace {

struct Base : ILifetime {
    explicit Base(std::string name) : name(std::move(name)) {}
    int GetInstanceID() const override { return id; }
    bool IsLifetimeConstructed() const override { return true; }
    bool IsLifetimeInitialized() const override { return true; }

    std::string name;
    // Ids count up across the whole run and are not reused, so the random test can tell instances
    // apart although it names them all "x".
    int id = ++lastId;
    static inline int lastId = 0;
};
struct D1 : Base {
    using Base::Base;
};
struct D2 : Base {
    using Base::Base;
};

/// A base list B with the lists of D1 and D2 below it, as the hub links them.
struct Lists {
    Lists() {
        // The order of linking matters to the expected walks: the instances of d1 come before
        // those of d2.
        b.AddSublist(d1);
        b.AddSublist(d2);
        b.Construct();
    }

    // Ownership stays in objects, so removing an instance from a list does not destroy it, and a
    // reference or an index such as objects[1] stays valid for the life of the fixture.
    Base& Make(LifetimeListBase& list, std::string name) {
        Base& made = *objects.emplace_back(std::make_unique<Base>(std::move(name)));
        list.Add(made);
        return made;
    }

    /// The names an enumeration of `list` returns, running `at` with each element as it is returned.
    std::vector<std::string> Walk(const LifetimeListBase& list, const std::function<void(const std::string&)>& at) {
        std::vector<std::string> names;
        LifetimeListBase::Enumerator enumerator(list);
        while (enumerator.MoveNext()) {
            names.push_back(dynamic_cast<Base*>(enumerator.Current())->name);
            if (at) at(names.back());
        }
        return names;
    }

    std::tuple<LifetimeListBase&, LifetimeListBase&, LifetimeListBase&> All() { return {b, d1, d2}; }

    LifetimeListBase b{TypeOf<Base>()}, d1{TypeOf<D1>()}, d2{TypeOf<D2>()};
    std::vector<std::unique_ptr<Base>> objects;
};

}  // namespace

TEST(LiveList, ShowsItsOwnInstancesThenThoseOfItsSublists) {
    Lists lists;
    auto [b, d1, d2] = lists.All();
    auto Make = [&](LifetimeListBase& list, std::string name) { lists.Make(list, std::move(name)); };
    auto Walk = [&](const LifetimeListBase& list, std::nullptr_t) { return lists.Walk(list, {}); };
    Make(d2, "d2");
    Make(d1, "d1a");
    Make(b, "b");
    Make(d1, "d1b");
    // One instance of its own, two in d1 and one in d2; the valid indices are therefore 0 to 3,
    // and 4 is the first one past the end.
    EXPECT_EQ(b.Count(), 4);
    EXPECT_THAT(Walk(b, nullptr), ElementsAre("b", "d1a", "d1b", "d2"));

    ILifetime* none = nullptr;
    EXPECT_FALSE(b.TryGetAtIndex(4, none));
    EXPECT_EQ(none, nullptr);
    try {
        (void)b.At(4);
        ADD_FAILURE();
    } catch (const OutOfRangeException& error) {
        EXPECT_EQ(std::string(error.what()), TypeOf<Base>().Name());
    }
    EXPECT_TRUE(d2.ToList().size() == 1 && LifetimeListBase(TypeOf<D1>()).ToList().empty());
}

TEST(LiveList, AnEnumerationReturnsEveryInstanceOnceWhileTheyComeAndGo) {
    struct Case {
        const char* what;
        std::function<void(Lists&, const std::string&)> at;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"a new B behind the position comes next",
         [](Lists& t, const std::string& name) {
             // At d1a the walk stands at index 1. The new instance goes in after b, also at index
             // 1, and pushes d1a to 2; the walk must return the new one next and then go on with
             // d1b, without repeating d1a.
             if (name == "d1a") t.Make(t.b, "new b");
         },
         {"b", "d1a", "new b", "d1b", "d2"}},
        {"a new D2 ahead comes in its place",
         [](Lists& t, const std::string& name) {
             if (name == "b") t.Make(t.d2, "new d2");
         },
         {"b", "d1a", "d1b", "d2", "new d2"}},
        {"a new D1 behind, at the last element, comes next",
         [](Lists& t, const std::string& name) {
             // The walk already stands at the last element, yet the new instance lies before it,
             // so MoveNext must still succeed once more.
             if (name == "d2") t.Make(t.d1, "new d1");
         },
         {"b", "d1a", "d1b", "d2", "new d1"}},
        {"disposing the current element returns the one that took its place",
         [](Lists& t, const std::string& name) {
             if (name == "d1a") t.d1.Remove(*t.objects[1]);
         },
         {"b", "d1a", "d1b", "d2"}},
        {"an instance that comes and goes behind the position is never returned, and nothing is skipped",
         [](Lists& t, const std::string& name) {
             if (name == "d1a") t.b.Remove(t.Make(t.b, "fleeting"));
         },
         {"b", "d1a", "d1b", "d2"}},
        {"disposing an earlier instance of the same cache neither repeats the current one nor loses the moved one",
         [](Lists& t, const std::string& name) {
             // d1b is current when d1a before it is removed, which changes the positions in d1
             // under the enumerator: d1b must not come again, and d1c must still come.
             if (name == "d1b") t.d1.Remove(*t.objects[1]);
         },
         {"b", "d1a", "d1b", "d1c", "d2"}},
    };
    for (const Case& each : cases) {
        Lists fixture;
        fixture.Make(fixture.b, "b");
        fixture.Make(fixture.d1, "d1a");
        fixture.Make(fixture.d1, "d1b");
        // This case alone needs a third D1 instance, and it is recognized by the start of its
        // description, so rewording that text changes the fixture.
        if (std::string(each.what).starts_with("disposing an earlier")) fixture.Make(fixture.d1, "d1c");
        fixture.Make(fixture.d2, "d2");
        auto walked = fixture.Walk(fixture.b, [&](const std::string& name) { each.at(fixture, name); });
        EXPECT_EQ(walked, each.expected) << each.what;
    }
}

TEST(LiveList, ADisposedEnumeratorHearsNoMore) {
    Lists lists;
    LifetimeListBase& b = lists.b;
    auto Make = [&](LifetimeListBase& list, std::string name) { lists.Make(list, std::move(name)); };
    Make(b, "b");
    auto enumerator = std::make_unique<LifetimeListBase::Enumerator>(b);
    ASSERT_TRUE(enumerator->MoveNext());
    enumerator->Dispose();
    // Two instances are now in the list, yet neither MoveNext nor a Reset followed by MoveNext
    // returns one.
    Make(b, "behind");
    EXPECT_FALSE(enumerator->MoveNext());
    enumerator->Reset();
    EXPECT_FALSE(enumerator->MoveNext()) << "a disposed enumerator walks nothing";
}

TEST(LiveList, EveryInstanceThatIsThereAtTheEndIsReturnedExactlyOnceWhateverHappensOnTheWay) {
    RandomGenerator random(7);
    for (int trial = 0; trial < 300; trial++) {
        Lists lists;
        LifetimeListBase* targets[] = {&lists.b, &lists.d1, &lists.d2};
        std::vector<std::pair<Base*, LifetimeListBase*>> present;
        const auto AddOne = [&] {
            // The upper bound of Range is exclusive: Range(0, 3) picks index 0, 1 or 2 of the
            // three targets.
            LifetimeListBase* list = targets[random.Range(0, 3)];
            present.emplace_back(&lists.Make(*list, "x"), list);
        };
        for (int i = random.Range(0, 6); i > 0; i--) AddOne();

        std::map<int, int> returned;
        std::set<int> removed;
        LifetimeListBase::Enumerator enumerator(lists.b);
        while (enumerator.MoveNext()) {
            const int id = enumerator.Current()->GetInstanceID();
            EXPECT_FALSE(removed.contains(id)) << "trial " << trial << ": returned after it went";
            returned[id]++;
            for (int changes = random.Range(0, 3); changes > 0; changes--) {
                if (random.Range(0, 2) == 0 || present.empty()) {
                    AddOne();
                } else {
                    const int index = random.Range(0, int(present.size()));
                    auto [instance, list] = present[index];
                    list->Remove(*instance);
                    removed.insert(instance->GetInstanceID());
                    present.erase(present.begin() + index);
                }
            }
        }
        // An instance that was never returned gets a zero entry from the map's operator[] and
        // fails here. The second loop also covers instances that were returned and then removed:
        // those may not come twice either.
        for (auto [instance, list] : present) EXPECT_EQ(returned[instance->GetInstanceID()], 1) << "trial " << trial;
        for (auto [id, times] : returned) EXPECT_EQ(times, 1) << "trial " << trial;
    }
}
