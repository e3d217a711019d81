/*
 * Prepares and plays a video from an address on the engine's video player, and turns what happens
 * there into reactive streams. A caller waits for the controller's Prepare, then subscribes to
 * Play, whose run gathers loop points, player errors, clock resyncs and overlong pauses into one
 * stream. The controller's runs share its player, so it holds a single current run and disposes it
 * before the next can play. A small tester on top picks an address among buttons and walks through
 * the same stages, writing each to a text.
 */
#include "liveops/hub/preview/streaming_video.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/fitters.h"
#include "engine/video/video_player.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/logging/logs.h"

namespace paxhaven {

REFLECT(StreamingVideoController, _aspectRatioFitter, _videoPlayer);
REFLECT(UrlSelector);
REFLECT(UrlButton, _url, _startWithIt, _highlight);
REFLECT(DebugStartVideoButton, _streamingVideoController, _urlSelector, _debugText, OPTIONAL(_url), _videoSize,
        _timeout, _bufferPreparation);

StreamingVideoException::StreamingVideoException(StreamingVideoExceptionType type, const std::string& message)
    : CustomException(message, {}, DebugUtils::CurrentStackTrace()), _type(type), _message(message) {}

namespace VideoPlayerExtensions {

Observable<Unit> StartPreparing(const Ref<VideoPlayer>& player, TimeSpan timeout) {
    Logs::Airport.Write("Preparing");
    player->Prepare();
    // Unscaled time keeps the limit in real seconds, even when the game's time is slowed or
    // halted.
    return ObservePrepareCompleted(player).Timeout(timeout, TimeBase::Unscaled);
}

Observable<Unit> ObservePrepareCompleted(const Ref<VideoPlayer>& player) {
    // The state is read at subscription and not at the call, so a preparation that finishes
    // between the two is still signalled.
    return Observable<Unit>::Defer([player] {
        if (player->IsPrepared()) return Observable<Unit>::Return();
        return player->PrepareCompleted().AsObservable();
    });
}

}  // namespace VideoPlayerExtensions

PlayStreamingVideo::PlayStreamingVideo(const Ref<VideoPlayer>& player, float maxPauseDuration)
    : _maxPauseDurationBeforeTimeout(maxPauseDuration), _videoPlayer(player) {
    // The handlers capture the subjects and not `this`, so an event of the player never reaches
    // through a pointer to the run.
    _playerEvents.Add(player->ErrorReceived().Subscribe(
        [errors = _errorSubject](const std::string& message) { errors.OnNext(message); }));
    _playerEvents.Add(player->ClockResyncOccurred().Subscribe(
        [resyncs = _resyncOccurred](double seconds) { resyncs.OnNext(seconds); }));
    _playerEvents.Add(player->LoopPointReached().Subscribe([completed = _completed] { completed.OnNext({}); }));
}

PlayStreamingVideo::~PlayStreamingVideo() {
    // Reached without a Dispose, the player and its handlers are let go but the subjects are left to their holders.
    if (_disposed) return;
    _disposed = true;
    if (_videoPlayer) _videoPlayer->Stop();
    _playerEvents.Dispose();
}

Observable<Unit> PlayStreamingVideo::Start() {
    const Ref<VideoPlayer> player = _videoPlayer;
    return _completed.DoOnSubscribe([player] { player->Play(); }).Merge(ObserveErrors()).Merge(ObservePause());
}

Observable<Unit> PlayStreamingVideo::ObserveErrors() const {
    // Each event becomes a stream that fails at once, and the merge passes that failure on, which
    // ends the whole run.
    const auto fail = [](StreamingVideoExceptionType type, const std::string& message) {
        return Observable<Unit>::Throw(StreamingVideoException(type, message));
    };
    return _errorSubject
        .SelectMany([fail](const std::string& message) { return fail(StreamingVideoExceptionType::Error, message); })
        .Merge(_resyncOccurred.SelectMany(
            [fail] { return fail(StreamingVideoExceptionType::ClockResync, "clock resync"); }));
}

Observable<Unit> PlayStreamingVideo::ObservePause() {
    if (_maxPauseDurationBeforeTimeout == 0) return Observable<Unit>::Never();
    // A frame within the limit yields an empty stream, so that the signals of Start come from loop
    // points alone.
    return EveryUpdate().SelectMany([this] {
        if (CountPause(_videoPlayer && _videoPlayer->IsPaused(), Time::DeltaTime())) return Observable<Unit>::Empty();
        return Observable<Unit>::Throw(
            StreamingVideoException(StreamingVideoExceptionType::PauseTimeout,
                                    fmt::format("pause timeout (more than {}s)", _maxPauseDurationBeforeTimeout)));
    });
}

// Adds up one unbroken pause; a single frame of play sets it back to 0, so separate pauses are not
// summed. With a limit of 2 and frames of 0.5 s, the fourth paused frame reaches 2.0 and still
// passes, and the fifth reaches 2.5 and fails.
bool PlayStreamingVideo::CountPause(bool paused, float deltaTime) {
    if (!paused) {
        _pauseDuration = 0;
        return true;
    }
    _pauseDuration += deltaTime;
    return _pauseDuration <= _maxPauseDurationBeforeTimeout;
}

void PlayStreamingVideo::Dispose() {
    // A replaced run may be disposed again when its stream ends. Without this guard, that late
    // call would stop the shared player under the run that came after it.
    if (_disposed) return;
    _disposed = true;
    if (_videoPlayer) _videoPlayer->Stop();
    _playerEvents.Dispose();
    _resyncOccurred.DropObservers();
    _errorSubject.DropObservers();
    _completed.DropObservers();
}

Observable<Unit> StreamingVideoController::Prepare(const std::string& url, Vector2Int size, TimeSpan timeout) {
    // The address must be set first, since StartPreparing calls the player at once, without
    // waiting for a subscription.
    _videoPlayer->SetUrl(url);
    SetRatio(size);
    return VideoPlayerExtensions::StartPreparing(_videoPlayer, timeout);
}

Observable<Unit> StreamingVideoController::Play(float maxPauseDuration) {
    auto run = std::make_shared<PlayStreamingVideo>(_videoPlayer, maxPauseDuration);
    // Disposing the previous run stops the player, so it has to happen here, before a subscriber
    // to the new run starts it.
    if (const std::shared_ptr<PlayStreamingVideo> previous = std::exchange(_current, run)) previous->Dispose();
    if (_destroyed) run->Dispose();
    // The lambda's shared pointer also keeps the run alive for its stream, whose pause check uses
    // the run's `this`, even after _current has moved on.
    return run->Start().Finally([run] { run->Dispose(); });
}

void StreamingVideoController::StopVideo() {
    // Acts only on a run made by Play: while the player is merely preparing there may be none, and
    // the call does nothing.
    if (const std::shared_ptr<PlayStreamingVideo> current = std::exchange(_current, {})) current->Dispose();
}

void StreamingVideoController::SetRatio(Vector2Int size) {
    // The previous ratio stays in place, and Prepare carries on regardless.
    if (size.y == 0) return Logs::Airport.Error().Write("video height is 0!");
    // The casts come before the division: 1920 by 1080 gives about 1.78, where integers would give
    // 1.
    _aspectRatioFitter->SetAspectRatio(static_cast<float>(size.x) / static_cast<float>(size.y));
}

void StreamingVideoController::OnDestroy() {
    _destroyed = true;
    StopVideo();
}

void UrlButton::OnCreate() {
    BaseButton::OnCreate();
    _selector = GetComponentInParent<UrlSelector>();
    // Without a selector the button stays inert, as OnStart and OnClick both test for it.
    if (!_selector)
        return Logs::Airport.Error().Write("The address button {} has no selector above it", GetSceneObject().Name());
    // Every button compares the current one with itself, so choosing one also puts out the
    // highlight of the one before.
    _selector->Current()
        .Subscribe([this](const Ref<UrlButton>& current) { SetHighlight(current && current.Get() == this); })
        .AddTo(this);
}

void UrlButton::OnStart() {
    // If several buttons under a selector have this set, the last to start wins.
    if (_startWithIt && _selector) _selector->SetCurrent(this);
}

void UrlButton::OnClick() {
    if (_selector) _selector->SetCurrent(this);
}

void UrlButton::SetHighlight(bool highlighted) {
    _highlight->SetEnabled(highlighted);
}

TimeSpan DebugStartVideoButton::TimeSpanTimeout() const {
    return TimeSpan::FromSeconds(_timeout);
}

TimeSpan DebugStartVideoButton::TimeSpanBufferPreparation() const {
    return TimeSpan::FromSeconds(_bufferPreparation);
}

void DebugStartVideoButton::DisplayDebugStep(const std::string& message) {
    _debugText->SetText(message);
}

void DebugStartVideoButton::OnClick() {
    const Ref<UrlButton> current = _urlSelector->Current().Value();
    if (!current) return DisplayDebugStep("No address chosen");
    _run =
        _streamingVideoController->Prepare(current->Url(), _videoSize, TimeSpanTimeout())
            .TakeFirst()
            .DoOnSubscribe([this] { DisplayDebugStep("Start Preparing"); })
            .Do([this] { DisplayDebugStep("Preparation is done, buffering..."); })
            .Delay(TimeSpanBufferPreparation(), TimeBase::Unscaled)
            .Do([this] { DisplayDebugStep("Start Playing"); })
            .SelectMany([this] { return _streamingVideoController->Play(0).TakeFirst(); })
            .Subscribe([] {},
                       [this](const Error& error) { DisplayDebugStep("Error: " + StreamingVideoErrorMessage(error)); });
}

std::string StreamingVideoErrorMessage(const Error& error) {
    try {
        // Rethrowing is how the type held by the error is found, so the error must not be null. A
        // timeout while preparing is no StreamingVideoException and takes the general branch.
        std::rethrow_exception(error);
    } catch (const StreamingVideoException& exception) {
        return exception.Message();
    } catch (...) {
        return MessageOf(error);
    }
}

}  // namespace paxhaven
