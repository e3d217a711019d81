/*
 * Subscribes recorders to the stream helpers, changes the sources and compares everything that was
 * heard. The tests cover collections and dictionaries, gates and queues, list replacement, and
 * timers. Collection and subject changes are mostly checked straight after the call, while queues,
 * replacements and timers also need frames or seconds to run.
 */
#include "foundation/diff/replace.h"
#include "foundation/reactive/dictionary_streams.h"
#include "foundation/reactive/reactive_observable_queue.h"
#include "foundation/reactive/reusable_subject.h"
#include "foundation/reactive/stream_extensions.h"
#include "foundation/reactive/stream_timers.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using enum CollectionOperation;
using Change = std::pair<CollectionOperation, int>;
using StreamsTest = EngineTest;

// Keeps every value of a stream and how it ended. The handlers capture this, so a recorder must
// stay where it was constructed; a copy or move would leave them writing to the old object.
template <class T>
struct Heard {
    explicit Heard(const Observable<T>& stream)
        : subscription(stream.Subscribe([this](const T& value) { values.push_back(value); },
                                        [this](const Error&) { failed = true; }, [this] { completed = true; })) {}

    std::vector<T> values;
    bool failed = false, completed = false;
    // Declared last because a stream may emit during Subscribe: the values and flags must already
    // be initialized by then. It is also the first member to be destroyed.
    Subscription subscription;
};

TEST_F(StreamsTest, ACollectionReportsItsItemsThenItsChanges) {
    ReactiveCollection<int> items({1, 2});
    const Heard operations(ObserveCollectionOperations(items));
    const Heard contents(ObserveCollectionChanges(items));
    // Setting an item is reported as a removal and an addition, but gives one new snapshot of the
    // contents. The move is reported by neither stream, and Clear carries 0 in place of an item.
    items.Set(1, 3);
    items.Move(0, 1);
    items.Clear();
    EXPECT_EQ(operations.values, (std::vector<Change>{{Add, 1}, {Add, 2}, {Remove, 2}, {Add, 3}, {Clear, 0}}));
    EXPECT_EQ(contents.values, (std::vector<std::vector<int>>{{1, 2}, {1, 3}, {}}));
}

// What a handler adds while the present items are handed out comes too, once.
TEST_F(StreamsTest, ThePresentItemsComeThenEachAddedOneAlsoWhileTheyAreHandedOut) {
    ReactiveCollection<int> items({1, 2});
    std::vector<int> heard;
    const Subscription subscription = ObserveAddStartingWithCurrentItems(items).Subscribe([&](int item) {
        heard.push_back(item);
        // Adding during the hand-out could lose the 3 or deliver it twice, once as a present item
        // and once as an added one. The result is sorted because only the set of items matters
        // here, not their order.
        if (item == 1) items.Add(3);
    });
    items.Add(4);
    std::ranges::sort(heard);
    EXPECT_EQ(heard, (std::vector{1, 2, 3, 4}));
}

TEST_F(StreamsTest, EveryChangeButAnAdditionIsHeardOnce) {
    ReactiveCollection<int> items({1, 2});
    const Heard changes(ObserveChangesButAdditions(items));
    items.Add(3);
    items.Insert(0, 4);
    EXPECT_TRUE(changes.values.empty());
    // Four calls must give four reports, so Set counts once here and is not split into a removal
    // and an addition. Insert counts as an addition and stays silent.
    items.Remove(3);
    items.Set(0, 5);
    items.Move(0, 1);
    items.Clear();
    EXPECT_EQ(changes.values.size(), 4U);
    EXPECT_FALSE(changes.completed);
}

TEST_F(StreamsTest, AnItemIsFollowedUntilItLeaves) {
    std::array<ReactiveCollection<int>, 2> children;
    children[0].Add(10);
    ReactiveCollection<int> parents({0});
    // The selector returns a reference, since the stream has to follow the real child collection
    // and not a copy.
    const Heard operations(
        ObserveChildCollectionOperations(parents, [&](int parent) -> auto& { return children[parent]; }));
    const Heard counts(
        ObserveElementsProperty(parents, [&](int parent) { return children[parent].ObserveCountChanged(true); }));
    // Parent 0 gives way to parent 1: the items of the old child are reported as removed, and the
    // 11 added to it afterwards is not heard. The counts go from 1 for the old child to 0 for the
    // new one, then to 1 when 20 arrives.
    parents.Set(0, 1);
    children[0].Add(11);
    children[1].Add(20);
    using Triple = std::tuple<CollectionOperation, int, int>;
    EXPECT_EQ(operations.values, (std::vector<Triple>{{Add, 0, 10}, {Remove, 0, 10}, {Add, 1, 20}}));
    EXPECT_EQ(counts.values, (std::vector{1, 0, 1}));
}

TEST_F(StreamsTest, OneKeyOfADictionaryIsFollowed) {
    ReactiveDictionary<int, int> entries;
    entries.Add(1, 10);
    const Heard key(ObserveValueChangeForKey(entries, 1));
    const Heard all(ObserveCollectionOperations(entries));
    entries.Add(2, 20);
    entries.Set(1, 11);
    // A late subscriber gets the present entry as an Add with its current value, 11, and nothing
    // of the earlier update.
    const Heard unchanged(ObserveValueChangeForKey(entries, 1));
    entries.Clear();
    // Clearing an empty dictionary must not report a second removal to those who follow a key.
    entries.Clear();
    EXPECT_EQ(key.values, (std::vector<Change>{{Add, 10}, {Update, 11}, {Remove, 11}}));
    EXPECT_EQ(unchanged.values, (std::vector<Change>{{Add, 11}, {Remove, 11}}));
    EXPECT_EQ(all.values.size(), 5U);
}

TEST_F(StreamsTest, ConditionsSwitchAndCombine) {
    const Subject<bool> open;
    const Subject<int> numbers;
    const Heard passed(SwitchWhenTrue(open, numbers));
    const Heard any(Any({open, Observable<bool>::Return(false)}));
    for (const int number : {1, 2, 3}) {
        // The gate is set before the number is sent, so 2 meets a closed gate and is lost; it is
        // not delivered when the gate opens again. Combined with a constant false, Any repeats the
        // state of the gate.
        open.OnNext(number != 2);
        numbers.OnNext(number);
    }
    EXPECT_EQ(passed.values, (std::vector{1, 3}));
    EXPECT_EQ(any.values, (std::vector{true, false, true}));
}

TEST_F(StreamsTest, AReusableSubjectOutlivesAFailure) {
    const ReusableSubject<int> outcomes;
    const Heard before(outcomes.GetObservable());
    // The failure ends the stream already handed out, so listeners must ask for a new observable
    // to hear the next outcome. That outcome is a single value: OnNext also completes the stream.
    outcomes.OnError(std::make_exception_ptr(std::runtime_error("offline")));
    const Heard after(outcomes.GetObservable());
    outcomes.OnNext(4);
    EXPECT_TRUE(before.failed && after.completed);
    EXPECT_EQ(after.values, std::vector{4});
}

TEST_F(StreamsTest, AQueueRunsInTurnAndGoesOnAfterAFailure) {
    // With room for one, the second entry waits although its value is ready. The failure of the
    // first frees the place, and the second runs at once, without another frame.
    ReactiveObservableQueue queue(1);
    const Subject<int> slow;
    const Heard first(queue.Enqueue(slow)), second(queue.Enqueue(Observable<int>::Return(2)));
    RunFrames(2);
    EXPECT_TRUE(second.values.empty());
    slow.OnError(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_TRUE(first.failed);
    EXPECT_EQ(second.values, std::vector{2});
    queue.Dispose();
    EXPECT_TRUE(Heard(queue.Enqueue(slow)).failed);
}

TEST_F(StreamsTest, ReplacementsQueueOverrideAndSkipADeadCollection) {
    ReactiveCollection<int> items({1, 2});
    auto doomed = std::make_unique<ReactiveCollection<int>>();
    // Only 3 and 4 are heard as added: 9 never enters the collection, and items that the old and
    // new lists share are kept instead of being added again.
    const Heard added(items.ObserveAdd().Select([](const auto& event) { return event.Value; }));
    Replace(items, {1, 2, 3}, true);
    Replace(items, {9}, true, {}, ReplacingMode::Override);
    Replace(items, {3, 1, 4}, true);
    Replace(*doomed, {1}, true);
    // The collection dies before the next frame, so a replacement still pending for it must be
    // dropped without touching it.
    doomed.reset();
    RunFrames(1);
    EXPECT_EQ(items.Items(), (std::vector{3, 1, 4}));
    EXPECT_EQ(added.values, (std::vector{3, 4}));
}

TEST_F(StreamsTest, APastDueDateFiresAtOnceUnlessItIsSkipped) {
    const DateTime now(2024, 1, 10);
    // The current time is passed in, so the waits are measured from it: 2 s for the first, none
    // for the past date. The skipped one never completes within the test.
    const Heard soon(DueTimeObservable(now.AddSeconds(2), now)), past(DueTimeObservable(now.AddDays(-1), now)),
        skipped(DueTimeObservable(now.AddDays(-1), now, true));
    RunFor(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(past.completed && !soon.completed);
    RunFor(TimeSpan::FromSeconds(1.1));
    EXPECT_TRUE(soon.completed && !skipped.completed);
}

TEST_F(StreamsTest, ACountdownTicksFinerAsItNearsItsEnd) {
    EXPECT_THROW(TickObservable({}, TimeUnit::Milliseconds), std::invalid_argument);
    // 3721 s is one hour, two minutes and one second. From 3719 to 3599 the ticks are a minute
    // apart, and below the hour they come every second. 3598 is reached after 123 s, just inside
    // the 123.5 s that are run.
    const Heard left(AdaptiveTickObservable(TimeSpan::FromSeconds(3600 + 120 + 1)).Select([](TimeSpan span) {
        return span.TotalSeconds();
    }));
    const Heard brief(TickObservable(TimeSpan::FromSeconds(2.5), TimeUnit::Seconds));
    RunFor(TimeSpan::FromSeconds(123.5));
    EXPECT_EQ(left.values, (std::vector<double>{3721, 3720, 3719, 3659, 3599, 3598}));
    EXPECT_TRUE(brief.completed);
    EXPECT_EQ(brief.values.size(), 3U);
}

TEST_F(StreamsTest, ACountdownShowsEachSecondOnceAndEndsOnItsDueTime) {
    // After the minute ticks, the seconds go on from the time that is really left.
    const struct {
        double due, watched;
        std::vector<double> firstValues;
    } cases[] = {
        {3600, 2.5, {3600, 3599, 3598}},
        {3660, 62.5, {3660, 3659, 3599, 3598}},
        {30, 2.5, {30, 29, 28}},
    };
    // For 3660 the values come at 0, 1, 61 and 62 s, so 62.5 s of watching catches four.
    for (const auto& [due, watched, firstValues] : cases) {
        const Heard left(AdaptiveTickObservable(TimeSpan::FromSeconds(due)).Select([](TimeSpan span) {
            return span.TotalSeconds();
        }));
        RunFor(TimeSpan::FromSeconds(watched));
        EXPECT_EQ(left.values, firstValues) << due;
        // This stops half a second before the due time, where the stream must still be open. One
        // more second passes it by half a second, so an end that drifts by more than that in
        // either direction fails.
        RunFor(TimeSpan::FromSeconds(due - watched - 0.5), 0.25);
        EXPECT_FALSE(left.completed) << due;
        RunFor(TimeSpan::FromSeconds(1));
        EXPECT_TRUE(left.completed) << due;
    }
}

}  // namespace
}  // namespace paxhaven
