#pragma once

#include <string>

#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Image;
class Text;

/// The curtain over a change of scene. It belongs in a scene that is unloaded behind it, as a reload never lifts it.
class SceneTransition final : public BehaviourSingleton<SceneTransition> {
    REFLECTED(SceneTransition, BehaviourSingleton);

public:
    /// The progress at which the whole screen is hidden. At 0 and at 1 none of it is.
    static constexpr float kCovered = 0.5F;

    /// Begins at once, in place of a transition under way, and blocks touches. Fires when it has stopped.
    Observable<Unit> Play(float start, float end);

    /// What the closed curtain says is being opened behind it: the globe or an airport, by the key of its text. It
    /// holds for every curtain from then on, the next scene's too, until a journey names another.
    static void SetHeading(std::string localizationKey);

private:
    void OnCreate() override;
    void Advance();
    void Show(float progress);

    Ref<Image> _image;
    /// Shown while the curtain is closed, as it may stay for a second or more on a busy machine while the next
    /// scene loads: without them the player saw a bare gradient and wondered whether the game had stopped.
    Ref<SceneObject> _heading;
    Ref<Text> _headingText;
    float _duration = 1;

    Subscription _disposable;
    ReactiveProperty<bool> _isPlaying;
    float _elapsedTime = 0, _startPercent = 0, _endPercent = 0;
};

}  // namespace paxhaven
