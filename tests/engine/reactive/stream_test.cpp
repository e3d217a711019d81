#include "engine/reactive/combine.h"
#include "engine/reactive/reactive_collection.h"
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
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;

private:
    CompositeDisposable _subscriptions;
};

TEST_F(Streams, OperatorsOnAFinishedSequence) {
    const Ints some = Ints::From({1, 2, 2, 3});
    const Ints failing = Ints::Return(7).Concat(Ints::Throw(std::runtime_error("no")));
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
    const Subscription clamp = property.Subscribe([&](int value) { property.SetValue(std::min(value, 5)); });
    property.SetValue(1);
    property.SetValue(9);
    property.SetValueAndForceNotify(5);
    EXPECT_EQ(Take(), "1955");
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
    EXPECT_FALSE(old.HasObservers());
}

TEST_F(Streams, FrameOperatorsActAtTheirPhase) {
    const Subject<int> last, all, next;
    Listen(last.ThrottleToEndOfFrame());
    Listen(all.DelayFrame(0, FramePhase::EndOfFrame));
    Listen(next.ThrottleFrame(0));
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

TEST_F(Streams, TimersFollowTheFrameClock) {
    Listen(Interval(TimeSpan::FromSeconds(1)).Select([] { return 1; }));
    Listen(Ints::Never().Timeout(TimeSpan::FromSeconds(2.5)));
    Listen(Timer(TimeSpan::MaxValue()).Select([] { return 9; }));
    RunFrames(59);
    EXPECT_EQ(Take(), "");
    RunFrames(121);
    EXPECT_EQ(Take(), "11!1");
}

TEST_F(Streams, ACollectionReportsTheChangeThenTheCount) {
    ReactiveCollection<int> list({7});
    Listen(list.ObserveRemove().Select([](const auto& removed) { return removed.Value; }));
    Listen(list.ObserveCountChanged(true));
    list.Add(8);
    list.Remove(7);
    list.Remove(5);
    list.Clear();
    EXPECT_EQ(Take(), "12710");
}

}  // namespace
}  // namespace paxhaven
