#pragma once

#include "engine/reactive/observable.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class ScreenElement;
class ScreenStack;

/// Turns the back key into closing the top screen. While it is not Enabled, the key does nothing.
class AndroidBackManager final : public BehaviourSingleton<AndroidBackManager> {
    REFLECTED(AndroidBackManager, BehaviourSingleton);

public:
    /// The key was pressed with nothing open but the homepage.
    static Observable<Unit> OnCloseLast();

    /// A popup that must be answered turns the key off while it is shown.
    bool Enabled = true;

private:
    void Update() override;

    Ref<ScreenStack> _stack;
    Ref<ScreenElement> _homepage;
};

}  // namespace paxhaven
