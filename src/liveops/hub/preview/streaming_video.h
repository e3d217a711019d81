#pragma once

#include "engine/core/enum.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "foundation/failures/custom_exception.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class AspectRatioFitter;
class Image;
class Text;
class VideoPlayer;

ENUM(StreamingVideoExceptionType, Error, ClockResync, PauseTimeout);

/// How a streamed video failed while it played. Logged as an error when it is made.
class StreamingVideoException final : public CustomException {
public:
    StreamingVideoException(StreamingVideoExceptionType type, const std::string& message);

    StreamingVideoExceptionType Type() const { return _type; }
    /// The message alone, without the call stack that what() adds.
    const std::string& Message() const { return _message; }

private:
    StreamingVideoExceptionType _type;
    std::string _message;
};

/// What the player would read of a failure: a streaming failure's own message, or any other's text.
std::string StreamingVideoErrorMessage(const Error& error);

namespace VideoPlayerExtensions {

/// Asks the player to prepare at once. The stream signals when it is prepared, and fails with TimeoutError when that
/// takes longer than `timeout`.
Observable<Unit> StartPreparing(const Ref<VideoPlayer>& player, TimeSpan timeout);
/// Signals at subscription when the player is prepared already, and otherwise at each of its preparations.
Observable<Unit> ObservePrepareCompleted(const Ref<VideoPlayer>& player);

}  // namespace VideoPlayerExtensions

/// One run of a video, from its play to its end: a signal at each loop point, a failure at the player's first error,
/// clock resynchronisation or pause longer than its limit. Disposing it stops the player.
class PlayStreamingVideo final {
public:
    /// A `maxPauseDuration` of 0 lets the player pause for as long as it likes.
    PlayStreamingVideo(const Ref<VideoPlayer>& player, float maxPauseDuration);
    ~PlayStreamingVideo();
    PlayStreamingVideo(const PlayStreamingVideo&) = delete;
    PlayStreamingVideo& operator=(const PlayStreamingVideo&) = delete;

    /// Plays on subscription; never completes by itself.
    Observable<Unit> Start();
    Observable<Unit> ObserveErrors() const;
    /// Checked in every update.
    Observable<Unit> ObservePause();
    void Dispose();

    float PauseDuration() const { return _pauseDuration; }

private:
    /// False once the pause has grown past the limit.
    bool CountPause(bool paused, float deltaTime);

    float _maxPauseDurationBeforeTimeout = 0;
    Subject<double> _resyncOccurred;
    Subject<std::string> _errorSubject;
    Subject<Unit> _completed;
    Ref<VideoPlayer> _videoPlayer;
    float _pauseDuration = 0;
    CompositeDisposable _playerEvents;
    bool _disposed = false;
};

/// The thin layer over the engine's video player that the airport preview streams its tour with.
class StreamingVideoController final : public Behaviour {
    REFLECTED(StreamingVideoController, Behaviour);

public:
    /// Readdresses the player and fits its display to the video's size.
    Observable<Unit> Prepare(const std::string& url, Vector2Int size, TimeSpan timeout);
    /// A new run; the one before it is disposed first, which stops the player.
    Observable<Unit> Play(float maxPauseDuration);
    void StopVideo();
    void SetRatio(Vector2Int size);
    const Ref<VideoPlayer>& GetVideoPlayer() const { return _videoPlayer; }

private:
    void OnDestroy() override;

    Ref<AspectRatioFitter> _aspectRatioFitter;
    Ref<VideoPlayer> _videoPlayer;
    std::shared_ptr<PlayStreamingVideo> _current;
    bool _destroyed = false;
};

class UrlButton;

/// The address buttons of the video tester: the one chosen last is the current one.
class UrlSelector final : public Behaviour {
    REFLECTED(UrlSelector, Behaviour);

public:
    const ReactiveProperty<Ref<UrlButton>>& Current() const { return _current; }
    void SetCurrent(const Ref<UrlButton>& button) { _current.SetValue(button); }

private:
    ReactiveProperty<Ref<UrlButton>> _current;
};

/// One address of the video tester, highlighted while it is the current one.
class UrlButton final : public BaseButton {
    REFLECTED(UrlButton, BaseButton);

public:
    const std::string& Url() const { return _url; }
    void SetHighlight(bool highlighted);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnClick() override;

    std::string _url;
    bool _startWithIt = false;
    Ref<Image> _highlight;
    Ref<UrlSelector> _selector;
};

/// Streams the tester's current address once, up to its first loop point, writing each step.
class DebugStartVideoButton final : public BaseButton {
    REFLECTED(DebugStartVideoButton, BaseButton);

public:
    void DisplayDebugStep(const std::string& message);
    TimeSpan TimeSpanTimeout() const;
    TimeSpan TimeSpanBufferPreparation() const;

private:
    void OnClick() override;

    Ref<StreamingVideoController> _streamingVideoController;
    Ref<UrlSelector> _urlSelector;
    Ref<Text> _debugText;
    std::string _url;
    Vector2Int _videoSize{1920, 1080};
    float _timeout = 10, _bufferPreparation = 0.5F;
    Subscription _run;
};

}  // namespace paxhaven
