/*
 * Checks events whose subscriptions are disposable objects, groups that dispose many of them
 * together, and dictionaries that hold one event per key. Listeners write into a journal or a
 * vector, so a test can compare exactly who ran and in what order. Much of the attention goes to
 * changes made in the middle of a walk: listeners that unsubscribe or subscribe others, items that
 * throw, and items that alter their own group. Journals are declared first because callbacks and
 * items refer to them without owning them.
 */
#include "common/events/disposable_action.h"

#include <gmock/gmock.h>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action_dictionary.h"
#include "common/events/observable_extensions.h"
#include "engine/core/exceptions.h"

using namespace Velmora::DisposableActions;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Journal {
    std::vector<std::string> notes;

    // The callback captures the journal by pointer and the text by value, so the journal must
    // outlive the listener but the argument need not.
    Callback<> Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }
};

/// An observer that is not a function, to add the same one twice.
struct Counter final : Observer<> {
    // Only tells the base which observable it belongs to. It does not subscribe; the test has to
    // call `AddListener` itself.
    explicit Counter(IObservable<>& observable) : Observer(observable) {}
    void OnNotify() override { count++; }
    int count = 0;
};

/// A disposable that writes its name when it is disposed and may fail.
struct Item final : IDisposable {
    Item(Journal& journal, std::string name, bool fails = false)
        : journal(journal), name(std::move(name)), fails(fails) {}
    void Dispose() override {
        // Written before the throw, so a failing item still leaves its name in the journal.
        journal.notes.push_back(name);
        if (fails) throw InvalidOperationException(name + " failed");
    }
    Journal& journal;
    std::string name;
    bool fails;
};

}  // namespace

TEST(DisposableAction, NotifiesInSubscriptionOrderAndChangesDuringInvokeCountFromTheNext) {
    DisposableAction<> event;
    Journal journal;
    // Declared ahead of the lambdas, which capture them by reference and read them only during
    // `Invoke`, when both have been assigned.
    std::shared_ptr<IObserver<>> b, c;
    auto a = AddListener(event, [&] {
        journal.notes.push_back("A");
        c->Dispose();
        AddListener(event, journal.Note("D"));
    });
    b = AddListener(event, [&] {
        journal.notes.push_back("B");
        b->Dispose();  // a one-shot listener
    });
    c = AddListener(event, journal.Note("C"));

    event.Invoke();
    // A removed C and added D during this pass, yet C is still called and D is not: the pass works
    // with the listeners present when it began.
    EXPECT_THAT(journal.notes, ElementsAre("A", "B", "C"));

    journal.notes.clear();
    event.Invoke();
    // B and C are gone by now, and the D from the first pass is heard. A adds another D during
    // this pass, which again has to wait, so D appears once.
    EXPECT_THAT(journal.notes, ElementsAre("A", "D"));
}

TEST(DisposableAction, WithoutListenersDoesNothing) {
    DisposableAction<int> event;
    event.Invoke(3);
    EXPECT_FALSE(event.HasListeners());
}

TEST(DisposableAction, HandsEveryListenerTheSamePayload) {
    DisposableAction<std::pair<int, int>> event;
    std::vector<std::pair<int, int>> heard;
    // One listener takes the payload by reference and the other by value; the event accepts both.
    auto first = AddListener(event, [&](const std::pair<int, int>& counts) { heard.push_back(counts); });
    auto second = AddListener(event, [&](std::pair<int, int> counts) { heard.push_back(counts); });
    event.Invoke({2, 5});
    EXPECT_THAT(heard, ElementsAre(std::pair(2, 5), std::pair(2, 5)));
}

TEST(DisposableAction, AnObserverAddedTwiceHearsTwiceAndOneDisposeRemovesOneEntry) {
    DisposableAction<> event;
    auto counter = std::make_shared<Counter>(event);
    event.AddListener(counter);
    event.AddListener(counter);
    event.Invoke();
    EXPECT_EQ(counter->count, 2);

    counter->Dispose();
    // The second `Dispose` has no effect. One of the two entries remains, so the count rises by
    // one, from 2 to 3.
    counter->Dispose();
    event.Invoke();
    EXPECT_EQ(counter->count, 3);

    // Unlike a repeated `Dispose`, removal through the event still takes out the remaining entry.
    event.RemoveListener(*counter);
    event.Invoke();
    EXPECT_EQ(counter->count, 3);
    EXPECT_FALSE(event.HasListeners());
}

TEST(DisposableAction, AFailingListenerStopsThatInvokeOnly) {
    DisposableAction<> event;
    Journal journal;
    bool fail = true;
    auto a = AddListener(event, journal.Note("A"));
    auto b = AddListener(event, [&] {
        if (fail) throw InvalidOperationException("flat tyre");
    });
    auto c = AddListener(event, journal.Note("C"));

    EXPECT_THROW(event.Invoke(), InvalidOperationException);
    // The exception reaches the caller of `Invoke`, and C, which comes after the failing listener,
    // is not reached.
    EXPECT_THAT(journal.notes, ElementsAre("A"));

    fail = false;
    event.Invoke();
    // All three subscriptions survived the failure. The second pass adds A and C to the A already
    // noted, while B now runs without writing.
    EXPECT_THAT(journal.notes, ElementsAre("A", "A", "C"));
}

TEST(DisposableAction, ASubscriptionMayOutliveItsEvent) {
    Journal journal;
    std::shared_ptr<IObserver<>> subscription;
    {
        DisposableAction<> event;
        subscription = AddListener(event, journal.Note("heard"));
        // Letting go of the subscription does not unsubscribe: the event keeps it.
        AddListener(event, journal.Note("kept"));
        event.Invoke();
    }
    // The event has been destroyed, so there is nothing left to unsubscribe from; disposing must
    // cope with that.
    subscription->Dispose();
    EXPECT_THAT(journal.notes, ElementsAre("heard", "kept"));
}

TEST(ObservableExtensions, WithInvokeRunsTheHandlerOnceAtOnceAndAddToKeepsTheSubscription) {
    DisposableAction<int> changed;
    CompositeDisposable group;
    std::vector<int> heard;
    // Works from the inside out: subscribe, run the new handler directly with 7, then file the
    // subscription in the group. Each step passes the subscription on, which is what lets the
    // calls nest.
    auto subscription = AddTo(WithInvoke(AddListener(changed, [&](int value) { heard.push_back(value); }), 7), group);
    EXPECT_THAT(heard, ElementsAre(7));

    changed.Invoke(8);
    group.Dispose();
    changed.Invoke(9);
    EXPECT_THAT(heard, ElementsAre(7, 8));
    EXPECT_FALSE(changed.HasListeners());
    EXPECT_EQ(subscription, AddTo(subscription, group));
}

TEST(CompositeDisposable, DisposesInOrderOnceAndCanBeFilledAgain) {
    Journal journal;
    CompositeDisposable group;
    group.Add(std::make_shared<Item>(journal, "first"));
    group.Add(std::make_shared<Item>(journal, "second"));
    group.Dispose();
    // The first call emptied the group, so this one finds nothing and no name is written twice.
    group.Dispose();
    EXPECT_THAT(journal.notes, ElementsAre("first", "second"));

    group.Add(std::make_shared<Item>(journal, "third"));
    group.Dispose();
    EXPECT_THAT(journal.notes, ElementsAre("first", "second", "third"));
}

TEST(CompositeDisposable, AFailingOrEmptyItemStopsTheWalkAndKeepsTheGroup) {
    Journal journal;
    CompositeDisposable group;
    group.Add(std::make_shared<Item>(journal, "first"));
    group.Add(std::make_shared<Item>(journal, "failing", true));
    group.Add(std::make_shared<Item>(journal, "last"));
    EXPECT_THROW(group.Dispose(), InvalidOperationException);
    EXPECT_THAT(journal.notes, ElementsAre("first", "failing"));
    // The group is emptied only after a complete walk. "first" still counts here although it has
    // already been disposed.
    EXPECT_EQ(group.Count(), 3);

    CompositeDisposable withHole;
    // `Add` accepts null without complaint; the error appears only when the walk reaches it.
    withHole.Add(nullptr);
    EXPECT_THROW(withHole.Dispose(), NullReferenceException);
}

TEST(CompositeDisposable, RefusesToBeChangedByOneOfItsItems) {
    Journal journal;
    CompositeDisposable group;
    // Adds to the very group that is disposing it, changing the collection in the middle of its
    // own walk.
    struct Meddler final : IDisposable {
        explicit Meddler(CompositeDisposable& group) : group(group) {}
        void Dispose() override { group.Add(nullptr); }
        CompositeDisposable& group;
    };
    group.Add(std::make_shared<Meddler>(group));
    group.Add(std::make_shared<Item>(journal, "after"));
    EXPECT_THROW(group.Dispose(), InvalidOperationException);
    // The exception ends the walk before the second item, so "after" is not written.
    EXPECT_THAT(journal.notes, IsEmpty());
}

TEST(DisposableActionDictionary, MakesOneEventPerKeyOnlyWhenAskedFor) {
    DisposableActionDictionary<std::string, int> changed;
    // Invoking a key that has no event does nothing and leaves no entry behind, so stray keys do
    // not make the dictionary grow.
    changed.Invoke("cash", 5);
    EXPECT_FALSE(changed.Contains("cash"));

    // Asking for the observable does create the event, and later requests return the same object.
    EXPECT_EQ(&changed.GetObservable("cash"), &changed.GetObservable("cash"));
    std::vector<int> heard;
    auto subscription = changed.AddListener("cash", [&](int amount) { heard.push_back(amount); });
    changed.Invoke("cash", 5);
    // "keys" has no listener, and its 1 must not reach the listener of "cash".
    changed.Invoke("keys", 1);
    EXPECT_THAT(heard, ElementsAre(5));

    // With only a key type given, events carry no payload and listeners take no arguments.
    DisposableActionDictionary<int> plain;
    int count = 0;
    auto counted = plain.AddListener(1, [&] { count++; });
    plain.Invoke(1);
    plain.Invoke(2);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(plain.Contains(2));
}
