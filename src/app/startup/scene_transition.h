#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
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

    /// Begins at once, in place of a transition under way, and blocks touches. Fires when it has stopped. It is drawn
    /// at its start from this frame on; each frame after this one draws it as far on as the frames before that one
    /// take it, the first of them still at its start.
    Observable<Unit> Play(float start, float end);

    /// Whether the curtain at that progress hides the whole of a rectangle given as shares of the screen, from its
    /// bottom left: its slanted edges, as its picture draws them, lie on either side.
    static bool Hides(float progress, const Rect& shares);
    /// The largest upright rectangle, as shares of the screen from its bottom left, that the curtain at that progress
    /// hides wholly: the cameras need not draw what lies inside it. None when it hides none.
    static std::optional<Rect> HiddenShares(float progress);

    /// Whether it is drawn this frame, and how far on.
    bool IsDrawn() const;
    float Progress() const { return _progress; }

    /// What the closed curtain says is being opened behind it: the globe or an airport, by the key of its text. It
    /// holds for every curtain from then on, the next scene's too, until a journey names another.
    static void SetHeading(std::string localizationKey);

private:
    void OnCreate() override;
    void Advance();
    void Show(float progress);

    /// Where the heading lies, as shares of the curtain's picture.
    Rect HeadingShares() const;

    Ref<Image> _image;
    /// Shown while the curtain hides the whole of it, as the curtain may stay closed for a second or more on a busy
    /// machine while the next scene loads, and each frame of its going may take as long: without them the player saw
    /// a bare gradient and wondered whether the game had stopped.
    Ref<SceneObject> _heading;
    /// Active only while the curtain is closed: the frames then draw no world, which none of the screen would show.
    Ref<SceneObject> _cover;
    Ref<Text> _headingText;
    float _duration = 1;

    Subscription _disposable;
    ReactiveProperty<bool> _isPlaying;
    float _elapsedTime = 0, _startPercent = 0, _endPercent = 0, _progress = 0;
};

}  // namespace paxhaven
