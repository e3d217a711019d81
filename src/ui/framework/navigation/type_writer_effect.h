#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"

namespace paxhaven {

/// Reveals the Text of its object letter by letter.
class TypeWriterEffect final : public Behaviour {
    REFLECTED(TypeWriterEffect, Behaviour);

public:
    void StartTextPlay(const std::string& text);
    void StartAnimation();
    void StopAnimation() { _animation.Dispose(); }
    void Clear();

    /// One tick after the last letter. With no time between the letters it never comes.
    Event<> TextFullyDisplayed;

private:
    void OnDestroy() override { StopAnimation(); }

    float _timeToWaitBetweenEachChar = 0.125F;
    Subscription _animation;
};

}  // namespace paxhaven
