/*
 * Checks that listeners are kept by event name, with one argument signature at a time, and which
 * of them hear a broadcast. A listener lasts until it is removed, its subscription is disposed,
 * its target dies or a cleanup takes it.
 */
#include "foundation/events/messenger.h"

#include "support/engine_test.h"

namespace paxhaven {
namespace {

using MessengerTest = EngineTest;
constexpr MessengerEvent<int> kPaid{"Paid"};

struct Till : std::enable_shared_from_this<Till> {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST_F(MessengerTest, AMethodRunsOncePerRegistrationAndNeverAfterItsTargetIsGone) {
    auto till = std::make_shared<Till>();
    Messenger::AddListener(kPaid, till.get(), &Till::Add);
    Messenger::AddListener(kPaid, till.get(), &Till::Add);
    Messenger::Broadcast(kPaid, 10);
    // Takes away one of the two registrations, so the total is 10 + 10 + 1 = 21.
    Messenger::RemoveListener(kPaid, till.get(), &Till::Add);
    Messenger::Broadcast(kPaid, 1);
    EXPECT_EQ(till->total, 21);

    till.reset();
    // This event has another signature under the same name, so a leftover int listener would make
    // it throw.
    EXPECT_NO_THROW(Messenger::Broadcast(MessengerEvent<>{"Paid"})) << "the name has no listener left";
}

TEST_F(MessengerTest, ANameKeepsOneSignatureWhileItHasListeners) {
    constexpr MessengerEvent<float> other{"Paid"};
    Subscription listener = Messenger::AddListener(kPaid, [](int) {});
    EXPECT_THROW(Messenger::AddListener(other, [](float) {}).Detach(), Messenger::ListenerException);
    EXPECT_THROW(Messenger::Broadcast(other, 1), Messenger::BroadcastException);
    listener.Dispose();
    EXPECT_NO_THROW(listener = Messenger::AddListener(other, [](float) {}));
}

TEST_F(MessengerTest, ABroadcastSkipsNewcomersAndStopsAtAFailure) {
    std::string heard;
    CompositeDisposable listeners;
    listeners.Add(Messenger::AddListener(kPaid, [&](int amount) {
        heard += 'a';
        if (amount < 0) throw std::runtime_error("refused");
        listeners.Add(Messenger::AddListener(kPaid, [&](int) { heard += 'c'; }));
    }));
    listeners.Add(Messenger::AddListener(kPaid, [&](int) { heard += 'b'; }));
    // The three broadcasts add ab, as the newcomer c waits for a later one; a, as the exception
    // keeps b from running; and abc, now with the c that the first one added.
    Messenger::Broadcast(kPaid, 1);
    EXPECT_THROW(Messenger::Broadcast(kPaid, -1), std::runtime_error);
    Messenger::Broadcast(kPaid, 1);
    EXPECT_EQ(heard, "abaabc");
}

TEST_F(MessengerTest, CleanupKeepsOnlyPermanentNames) {
    constexpr MessengerEvent<int> passing{"Passing"};
    int total = 0;
    const auto add = [&](int amount) { total += amount; };
    const Subscription kept = Messenger::AddListener(kPaid, add), dropped = Messenger::AddListener(passing, add);
    Messenger::MarkAsPermanent("Paid");
    Messenger::Cleanup();
    Messenger::Broadcast(kPaid, 1);
    // Nobody listens to this name now, and that is no error.
    Messenger::Broadcast(passing, 10);
    EXPECT_EQ(total, 1);
}

}  // namespace
}  // namespace paxhaven
