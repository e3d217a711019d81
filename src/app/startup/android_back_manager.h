#pragma once

#include "engine/core/function.h"
#include "engine/reactive/observable.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class ScreenElement;
class ScreenStack;

/// Turns the back key into closing the top screen. While it is not Enabled, the key does nothing; the first press, over
/// a window or the airport alone, may say why, once for each time the key is off.
class AndroidBackManager final : public BehaviourSingleton<AndroidBackManager> {
    REFLECTED(AndroidBackManager, BehaviourSingleton);

public:
    /// The key was pressed with nothing open but the homepage.
    static Observable<Unit> OnCloseLast();
    /// Asked when the key is pressed while it is off, told whether the airport shows alone, with no window over it:
    /// says why when it can, and answers whether it did. The tutorial, which turns the key off through its lessons,
    /// sets it at each start of the game; unset, the key stays silent.
    static void SetOffExplanation(Function<bool(bool overAirport)> explain);

    /// A popup that must be answered turns the key off while it is shown.
    bool Enabled = true;

private:
    void Update() override;
    bool IsHomepageAlone() const;
    void TellWhyOffOnce();

    Ref<ScreenStack> _stack;
    Ref<ScreenElement> _homepage;
    bool _toldWhyOff = false;
};

}  // namespace paxhaven
