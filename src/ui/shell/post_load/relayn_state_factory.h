#pragma once

#include "engine/core/ref.h"
#include "engine/core/time_span.h"
#include "ui/framework/navigation/relayn.h"

namespace paxhaven {

class ScreenElement;
class ScreenStack;
class WordOfTheDayParser;

/// Of what waits to be shown after a load, the highest goes first.
struct RelaynPriority {
    static constexpr int ReconnectionPopup = 10;
    static constexpr int RecurringReward = 50;
    static constexpr int DailyReward = 100;
    static constexpr int WordOfTheDay = 1000;
    static constexpr int ClassicFunnel = 1995;
    static constexpr int DeepLinkRedirection = 2000;
    static constexpr int CheckpointFunnel = 2000;
    static constexpr int MandatoryFunnel = 2000;
    static constexpr int PendingTransaction = 10000;
};

struct RelaynExpirationTimeSpan {
    static inline const TimeSpan WordOfTheDay = TimeSpan::FromSeconds(30);
    static inline const TimeSpan ReconnectionPopup = TimeSpan::FromMinutes(5);
};

/// The conditions under which an entry may be shown. Each function named for readiness adds one to a state, by
/// default to a new one; each named Get makes the condition alone.
namespace RelaynStateFactory {

using Condition = Function<RelaynStatus()>;

/// Expired once the span has passed since this call.
Condition GetExpiredTimeSpan(TimeSpan span);
RelaynState ExpiredFromTimeSpan(TimeSpan span, RelaynState state = {});
/// Ready while any one of them is visible; never without any.
Condition GetScreenElementsAreVisible(std::vector<Ref<ScreenElement>> elements);
RelaynState ReadyWhenScreenElementsAreVisible(std::vector<Ref<ScreenElement>> elements, RelaynState state = {});
/// Ready while the element is the screen of the stack's last entry. Both are asked for at each look, and either may be
/// none, which is never ready.
Condition GetScreenElementOnTop(Function<Ref<ScreenStack>()> stack, Function<Ref<ScreenElement>()> element);
RelaynState ReadyWhenScreenElementOnTop(Function<Ref<ScreenStack>()> stack, Function<Ref<ScreenElement>()> element,
                                        RelaynState state = {});
RelaynState ReadyWhenScreenElementOnTop(const Ref<ScreenStack>& stack, const Ref<ScreenElement>& element,
                                        RelaynState state = {});
/// Never ready outside an airport.
RelaynState ReadyWhenHomepageOnTop(RelaynState state = {});
/// Ready once the word of the day's pages are parsed and a scene can show them.
RelaynState WhenWordOfTheDayIsReady(const Ref<WordOfTheDayParser>& parser, RelaynState state = {});
/// Ready while the player's camera is not gliding from one view to another, as into the airport after its load: what
/// opens then over the whole view hides where the camera goes, and the player finds it elsewhere at its close.
RelaynState WhenCameraIsStill(RelaynState state = {});
/// Not ready while news that wait for the camera to be still have pages to show here: what comes after them in the
/// queue, by its priority, does not come first meanwhile.
RelaynState AfterTheNews(RelaynState state = {});

}  // namespace RelaynStateFactory

}  // namespace paxhaven
