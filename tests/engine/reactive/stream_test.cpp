/*
 * Checks the reactive streams by turning what they deliver into text and comparing it with an
 * expected string. Finished sequences deliver everything while being subscribed to, subjects are
 * fed by hand, and timers and frame operators move on only as the test runs frames. Listeners stay
 * subscribed until the fixture ends, so a stream set up early in a test can still add to the text
 * later.
 */
#include "engine/core/time.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_dictionary.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/timers.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using Ints = Observable<int>;

class Streams : public EngineTest {
protected:
    /// Writes what the stream says into `heard`: values, "|" for completion and "!" for a failure.
    void Listen(const Ints& stream) {
        stream
            .Subscribe([this](int value) { heard += std::to_string(value); }, [this](const Error&) { heard += "!"; },
                       [this] { heard += "|"; })
            .AddTo(_subscriptions);
    }
    // Empties the text as well, so each expectation covers only what came since the previous call.
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;

private:
    // Declared after `heard` and therefore destroyed before it, so that no handler is left that
    // could write to a dead string.
    CompositeDisposable _subscriptions;
};

TEST_F(Streams, OperatorsOnAFinishedSequence) {
    const Ints some = Ints::From({1, 2, 2, 3});
    const Ints failing = Ints::Return(7).Concat(Ints::Throw(std::runtime_error("no")));
    // Some cases turn on an edge. Buffer(3) hands out the incomplete rest on completion, giving
    // sizes 3 and 1. ContinueWith on an empty stream has no last value, so its successor never
    // runs. Retry(3) means three attempts in all, and a Catch of another exception type lets the
    // failure through. Scan emits the running sums 1, 3, 5 and 8, without the seed.
    const std::pair<Ints, const char*> cases[] = {
        {some.Where([](int n) { return n != 2; }), "13|"},
        {some.DistinctUntilChanged(), "123|"},
        {some.Skip(1).Take(2), "22|"},
        {some.TakeWhile([](int n) { return n < 3; }), "122|"},
        {some.Scan(0, std::plus()), "1358|"},
        {some.Pairwise().Select([](int a, int b) { return b - a; }), "101|"},
        {some.Buffer(3).Select([](const auto& list) { return static_cast<int>(list.size()); }), "31|"},
        {some.ContinueWith([](int last) { return Ints::Return(last * 2); }), "6|"},
        {Ints::Empty().ContinueWith(some), "|"},
        {Ints::Empty().First(), "!"},
        {some.Select([](int n) { return n < 3 ? n : throw std::runtime_error("no"); }), "122!"},
        {failing.Retry(3), "777!"},
        {failing.Catch<std::logic_error>([] { return Ints::Return(0); }), "7!"},
        {failing.Catch<std::runtime_error>([] { return Ints::Return(0); }), "70|"},
        {Ints::Return(4).Repeat().Take(3), "444|"},
    };
    for (const auto& [stream, expected] : cases) {
        Listen(stream);
        EXPECT_EQ(Take(), expected);
    }
}

TEST_F(Streams, AnUnhandledFailureReachesTheCaller) {
    // Without an error handler the failure is thrown out of the subscribing call itself.
    EXPECT_THROW(Ints::Throw(TimeoutError("late")).Subscribe([] {}).Detach(), TimeoutError);
    EXPECT_THROW(Ints::Empty().Wait(), InvalidOperationError);
    EXPECT_EQ(Ints::From({1, 2}).Wait(), 2);
}

TEST_F(Streams, AHandlerMayPublishSubscribeAndDisposeInMidDelivery) {
    auto subject = std::make_unique<Subject<int>>();
    Subscription first, second;
    first = subject->Subscribe([&](int value) {
        heard += "a";
        second.Dispose();
        // Replacing its own subscription destroys this closure's owner while it runs.
        first = subject->Subscribe([&] {
            heard += "c";
            subject.reset();
        });
        // The nested 2 is delivered in full before the outer 1 goes on. The listener hears 2, then
        // the new subscription writes "c" and destroys the subject, and only then does the
        // listener get the 1 that was under way: "a2c1". The replaced handler does not run again
        // and the disposed one never writes "b".
        subject->OnNext(value + 1);
    });
    second = subject->Subscribe([&] { heard += "b"; });
    Listen(*subject);
    subject->OnNext(1);
    EXPECT_EQ(heard, "a2c1");
}

TEST_F(Streams, APropertyReplaysDropsEqualValuesAndMayBeSetFromItsHandler) {
    ReactiveProperty<int> property(1);
    Listen(property.Take(1));
    EXPECT_EQ(Take(), "1|");

    Listen(property);
    // Setting 9 makes this handler set 5, and the nested call for 5 sets 5 again, which is dropped
    // as equal and ends the recursion. The listener so hears 1 on subscribing, then 9 and 5, and a
    // last 5 from the forced notification.
    const Subscription clamp = property.Subscribe([&](int value) { property.SetValue(std::min(value, 5)); });
    property.SetValue(1);
    property.SetValue(9);
    property.SetValueAndForceNotify(5);
    EXPECT_EQ(Take(), "1955");
}

TEST_F(Streams, ADeliveryInProgressServesAPropertysNewcomersButNotASubjects) {
    ReactiveProperty<int> model(0);
    bool opened = false;
    Subscription popup;
    const Subscription opener = model.Skip(1).Subscribe([&] {
        // Like a popup that the model opens, which then listens to the later changes only.
        if (!std::exchange(opened, true))
            popup = model.Skip(1).Subscribe([&](int value) { heard += std::to_string(value); });
    });
    // The popup's Skip(1) uses up the replayed value, yet the delivery in progress reaches the
    // newcomer as well, so it hears 1 and then 2. The subject below has nothing to replay and
    // leaves its newcomer out of the running delivery, so only 2 is heard.
    model.SetValue(1);
    model.SetValue(2);
    EXPECT_EQ(Take(), "12");

    const Subject<int> subject;
    bool joined = false;
    Subscription late;
    const Subscription first = subject.Subscribe([&] {
        if (!std::exchange(joined, true)) late = subject.Subscribe([&](int value) { heard += std::to_string(value); });
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(Take(), "2");
}

TEST_F(Streams, MergesShareAndZipsOfManyInputs) {
    const Subject<int> a, b, c;
    Listen(Merge(std::vector<Ints>{a.Take(1), b.Take(1), c}, 2));
    // Lost: with two inputs at a time, nobody listens to `c` before `b` has ended with its 2.
    c.OnNext(9);
    b.OnNext(2);
    c.OnNext(8);
    a.OnNext(1);
    c.OnNext(3);
    EXPECT_EQ(Take(), "2813") << "the third input waits until one of the first two has ended";

    int subscriptions = 0;
    const Ints shared = a.DoOnSubscribe([&] { ++subscriptions; }).Share();
    Listen(shared);
    Listen(shared);
    a.OnNext(4);
    EXPECT_EQ(std::tuple(Take(), subscriptions), std::tuple("44", 1));

    const Subject<int> left, right;
    Listen(ZipLatest(left, right).Select([](int x, int y) { return x * 10 + y; }));
    // Replaced by the 2 before `right` has spoken, so the first pair is 2 and 3. The later 4 then
    // waits for the 5.
    left.OnNext(1);
    left.OnNext(2);
    right.OnNext(3);
    right.OnNext(4);
    left.OnNext(5);
    EXPECT_EQ(Take(), "2354") << "a pair waits for a new value of each input";

    // Values are compared by their tens: 12 is dropped as it follows 11, but 13 passes because 21
    // came in between.
    Listen(Ints::From({11, 12, 21, 13}).DistinctUntilChanged([](int n) { return n / 10; }));
    EXPECT_EQ(Take(), "112113|");
}

TEST_F(Streams, JoinsWaitForEveryInputAndSwitchDropsTheOldStream) {
    const Subject<int> a, b;
    Listen(CombineLatest(a, b).Select([](int x, int y) { return x + y; }));
    a.OnNext(1);
    a.OnNext(2);
    b.OnNext(3);
    b.OnNext(4);
    EXPECT_EQ(Take(), "56");

    const Subject<int> old, fresh;
    const Subject<Ints> streams;
    Listen(streams.Switch());
    streams.OnNext(old);
    old.OnNext(1);
    streams.OnNext(fresh);
    old.OnNext(2);
    fresh.OnNext(3);
    EXPECT_EQ(Take(), "13");
    // The switch must have unsubscribed from the old stream, not merely ignored its values.
    EXPECT_FALSE(old.HasObservers());
}

TEST_F(Streams, FrameOperatorsActAtTheirPhase) {
    const Subject<int> last, all, next;
    Listen(last.ThrottleToEndOfFrame());
    Listen(all.DelayFrame(0, FramePhase::EndOfFrame));
    Listen(next.ThrottleFrame(0));
    // Each new value restarts the throttle, so its 2 is queued after the 3 of `all` and before the
    // 4, hence "324". The throttle on `next` has no phase given; its turn in this frame is over
    // and the 6 comes one frame later.
    Scheduler::AfterFrames(1, FramePhase::Update, [&] {
        for (const int value : {1, 2}) {
            next.OnNext(value + 4);
            last.OnNext(value);
            all.OnNext(value + 2);
        }
        heard += "u";
    }).Detach();
    RunFrames();
    EXPECT_EQ(Take(), "u324");
    RunFrames();
    EXPECT_EQ(Take(), "6");
}

TEST_F(Streams, FrameOperatorsSettleBatchAndDelay) {
    using Operator = std::function<Ints(const Ints&)>;
    const auto count = [](const std::vector<int>& list) { return static_cast<int>(list.size()); };
    // A wait of 0 frames ends at the next occurrence of the phase: the end of frame is still ahead
    // of a late update, while the default phase has passed and comes with the next frame.
    // ThrottleFirstFrame(2) lets 1 through and then drops both 2 and 3, as 3 falls within its
    // window.
    const std::pair<Operator, const char*> cases[] = {
        // "/" ends a frame. 1 and 2 come in the late update of the first frame, 3 in that of the second.
        {[](const Ints& in) { return in.ThrottleFrame(1); }, "/2/3/"},
        {[](const Ints& in) { return in.ThrottleFrame(0, FramePhase::EndOfFrame); }, "2/3//"},
        {[](const Ints& in) { return in.DelayFrame(0); }, "/12/3/"},
        {[](const Ints& in) { return in.DelayFrame(1, FramePhase::EndOfFrame); }, "/12/3/"},
        {[&](const Ints& in) { return in.BatchFrame().Select(count); }, "2/1//"},
        {[](const Ints& in) { return in.ThrottleFirstFrame(2); }, "1///"},
        {[](const Ints& in) { return in.SampleFrame(1, FramePhase::EndOfFrame); }, "2/3//"},
    };
    for (const auto& [apply, expected] : cases) {
        const Subject<int> source;
        Listen(apply(source));
        Scheduler::AfterFrames(0, FramePhase::LateUpdate, [&] {
            source.OnNext(1);
            source.OnNext(2);
            Scheduler::AfterFrames(1, FramePhase::LateUpdate, [&] { source.OnNext(3); }).Detach();
        }).Detach();
        // The third frame is needed for what the 3 of the second sets off. By then both scheduled
        // calls have run, which matters because they hold `source` by reference.
        for (int frame = 0; frame < 3; ++frame) {
            RunFrames();
            heard += "/";
        }
        EXPECT_EQ(Take(), expected);
    }
}

TEST_F(Streams, ScaledTimersStopWithTimeAndOthersGoOn) {
    Time::SetTimeScale(0);
    Listen(Timer(TimeSpan::FromSeconds(1)).Select([] { return 1; }));
    Listen(Timer(TimeSpan::FromSeconds(1), TimeBase::Unscaled).Select([] { return 2; }));
    Listen(Interval(TimeSpan::Zero(), TimeSpan::FromSeconds(1), TimeBase::Real).Select([] { return 3; }).Take(2));
    // A little over one second, at 60 frames to the second.
    RunFrames(61);
    EXPECT_EQ(Take(), "32|3|");
    Time::SetTimeScale(1);
    RunFrames(61);
    EXPECT_EQ(Take(), "1|");
}

TEST_F(Streams, TimersFollowTheFrameClock) {
    Listen(Interval(TimeSpan::FromSeconds(1)).Select([] { return 1; }));
    Listen(Ints::Never().Timeout(TimeSpan::FromSeconds(2.5)));
    // The longest span must not overflow into a moment that has already come.
    Listen(Timer(TimeSpan::MaxValue()).Select([] { return 9; }));
    RunFrames(59);
    EXPECT_EQ(Take(), "");
    // Frames 60 to 180 hold the interval's ticks at 1, 2 and 3 seconds, with the timeout at 2.5
    // seconds before the last.
    RunFrames(121);
    EXPECT_EQ(Take(), "11!1");
}

TEST_F(Streams, ACollectionReportsTheChangeThenTheCount) {
    ReactiveCollection<int> list({7});
    Listen(list.ObserveRemove().Select([](const auto& removed) { return removed.Value; }));
    // With true the current count is told at once, here the leading 1. Removing 7 then gives "71",
    // the absent 5 gives nothing, and Clear reports the count 0 but no removal of the 8.
    Listen(list.ObserveCountChanged(true));
    list.Add(8);
    list.Remove(7);
    list.Remove(5);
    list.Clear();
    EXPECT_EQ(Take(), "12710");

    ReactiveCollection<int> order({1, 2, 3});
    Listen(order.ObserveReplace().Select([](const auto& change) { return change.OldValue * 10 + change.NewValue; }));
    Listen(order.ObserveMove().Select(
        [](const auto& move) { return move.Value * 100 + move.OldIndex * 10 + move.NewIndex; }));
    Listen(order.ObserveReset().Select([] { return 0; }));
    // Replacing 1 by 4 gives 14, moving that 4 from 0 to 2 gives 402, and the clearing gives 0.
    // The refused move must add nothing and leave the order as it was.
    order.Set(0, 4);
    order.Move(0, 2);
    EXPECT_THROW(order.Move(0, 3), std::out_of_range);
    EXPECT_EQ(order.ToList(), std::vector({2, 3, 4}));
    order.Clear();
    EXPECT_EQ(Take(), "144020");

    ReactiveDictionary<std::string, int> stock;
    Listen(stock.ObserveCountChanged(true));
    Listen(stock.ObserveReplace().Select([](const auto& change) { return change.NewValue; }));
    stock.Set("fuel", 5);
    // Setting an equal value still counts as a replacement, unlike in a property, but leaves the
    // count unreported.
    stock.Set("fuel", 5);
    EXPECT_THROW(stock.Add("fuel", 6), std::invalid_argument);
    stock.Remove("fuel");
    EXPECT_EQ(Take(), "0150");
}

}  // namespace
}  // namespace paxhaven
