#pragma once

#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Image;

/// The curtain over a change of scene. It belongs in a scene that is unloaded behind it, as a reload never lifts it.
class SceneTransition final : public BehaviourSingleton<SceneTransition> {
    REFLECTED(SceneTransition, BehaviourSingleton);

public:
    /// The progress at which the whole screen is hidden. At 0 and at 1 none of it is.
    static constexpr float kCovered = 0.5F;

    /// Begins at once, in place of a transition under way, and blocks touches. Fires when it has stopped.
    Observable<Unit> Play(float start, float end);

private:
    void OnCreate() override;
    void Advance();
    void Show(float progress);

    Ref<Image> _image;
    float _duration = 1;

    Subscription _disposable;
    ReactiveProperty<bool> _isPlaying;
    float _elapsedTime = 0, _startPercent = 0, _endPercent = 0;
};

}  // namespace paxhaven
