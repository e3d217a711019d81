/*
 * Plays a streamed video preview of the selected airport, in a scene loaded on top of the hub.
 * Nothing starts before a usable remote configuration arrives; then the screenshots are listed and
 * the download speed is measured, and only a connection faster than the configured minimum gets
 * the video. The controller keeps the speed test and the playback in a slot each, and disposing a
 * slot cancels that stage. Whether the video has played through once decides if a run is reported
 * as completed or as interrupted.
 */
#include "liveops/hub/preview/airport_preview.h"

#include <charconv>

#include "app/config/airlines/flight_destination.h"
#include "app/config/airport_data.h"
#include "app/startup/game_master.h"
#include "app/startup/in_game_loading.h"
#include "app/startup/scene_utils.h"
#include "engine/art/sprite.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/io/web_request.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "foundation/logging/logs.h"
#include "liveops/hub/planet_hub.h"
#include "liveops/hub/preview/streaming_video.h"
#include "platform/remote/content_bucket.h"
#include "platform/remote/remote_config_service.h"
#include "services/analytics/velkor_analytics.h"
#include "services/remote/remote_config_manager.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

SELECTOR(StringSelector, IAirportPreviewUrlImage, UrlImage);

REFLECT(RemoteConfigAirportPreview, OPTIONAL(video_file_name), OPTIONAL(timeout_download), OPTIONAL(min_speed_download),
        OPTIONAL(timeout_loading_video), OPTIONAL(buffer_loading_video), OPTIONAL(timeout_pause_video),
        OPTIONAL(image_count_per_airport));
REFLECT(RemoteConfigAirportPreviewData, _remoteConfigName);
REFLECT(ConnectionSpeedMeasure, _testFilePath);
REFLECT(AirportPreviewAdapter, _config, _selectedAirport);
REFLECT(OpenAirportPreviewScene, _selectedAirport);
REFLECT(AirportPreviewController, _videoPlayerScreenElement, _config, _streamingVideoController, _videoPanel,
        _videoSize, _selectedAirport, _adapter, _errorIcon, _measuringPanel);
REFLECT(SelectedAirportName, _selectedAirport);
REFLECT(VisitAirportButton);
REFLECT(ConnectionSpeedButton, _text, _timeout, _attempts);

namespace {

/// How long a connection test may run before the player is told that it does: a few frames, and half a second, so that
/// one slow frame alone does not show it.
constexpr std::int64_t kMeasuringQuietFrames = 3;
constexpr double kMeasuringQuietSeconds = 0.5;

void LogStep(const std::string& step) {
    Logs::Airport.Write("AirportPreview: {}", step);
}

}  // namespace

// Takes the first retrieval only. A missing or unreadable configuration is passed on as nullopt,
// which the controller filters out, so no preview begins on it.
void RemoteConfigAirportPreviewData::RetrieveConfig() {
    _retrieval = RemoteConfigManager::ObserveRemoteConfigRetrieved().TakeFirst().Subscribe(
        [this](const Ptr<RuntimeConfig>& config) { _config.SetValue(SelectConfig(*config)); });
}

std::optional<RemoteConfigAirportPreview> RemoteConfigAirportPreviewData::SelectConfig(
    const RuntimeConfig& config) const {
    const std::string json = config.GetJson(_remoteConfigName, "{}");
    // An empty object counts as no configuration. It would parse, as each field is optional, and
    // the preview would then run on defaults alone.
    if (json.empty() || json == "{}") return std::nullopt;
    try {
        return FromJson<RemoteConfigAirportPreview>(json);
    } catch (const std::exception& error) {
        Logs::Airport.Error().Write("The airport previews' configuration {} cannot be read: {}", _remoteConfigName,
                                    error.what());
        return std::nullopt;
    }
}

// Goes by the size that the server announces, not by bytes counted on arrival: a Content-Length of
// 1000000 after 4 seconds gives 250000 bytes a second.
double DownloadSpeed(const HttpResponse& response, float seconds) {
    const std::optional<std::string> header = response.Header("Content-Length");
    std::int64_t length = 0;
    // Stays null without a header, and the test below looks at the header first. Parsing must
    // reach this end, so a value such as 12ab, where it stops at the a, is refused.
    const char* end = header ? header->data() + header->size() : nullptr;
    if (!header || header->empty() || std::from_chars(header->data(), end, length).ptr != end)
        throw std::runtime_error("Failed to get file size from response headers.");
    return static_cast<float>(length) / seconds;
}

std::string ConnectionSpeedMeasure::Address() const {
    return IContentBucket::Instance().UrlOf(_testFilePath);
}

Observable<double> ConnectionSpeedMeasure::MeasureDownloadSpeed() const {
    // The request is made inside the subscription, so each new one downloads afresh; that is what
    // makes a retry a real second try.
    return Observable<double>::Create([url = Address()](const Observer<double>& observer) {
        // Shared, so that the request lives on in the update's closure after this function has
        // returned.
        auto request = std::make_shared<WebRequest>(HttpRequest{.Url = url});
        const auto start = static_cast<float>(Time::Now());
        observer.OnNext(DownloadInProgressValue);
        // Polled from the next frame on, as the engine's request is, so the time has the resolution of a frame.
        return EveryUpdate().Subscribe([observer, request, start] {
            // The updates may go on after the result or an error has been handed over, and nothing
            // more must be sent then.
            if (observer.IsStopped()) return;
            if (!request->Poll()) return observer.OnNext(DownloadInProgressValue);
            const float seconds = static_cast<float>(Time::Now()) - start;
            const HttpResponse& response = request->Response();
            if (response.Result != WebRequestResult::Success)
                return observer.OnError(std::make_exception_ptr(std::runtime_error(response.Error)));
            double speed = 0;
            try {
                speed = DownloadSpeed(response, seconds);
            } catch (...) {
                // Handed on as an error of the stream, so that it reaches Retry and the subscriber
                // instead of escaping into the update loop.
                return observer.OnError(std::current_exception());
            }
            observer.Finish(speed);
        });
    });
}

// Drops the marks of a download in progress, which therefore have to be negative. A measured speed
// of 0 still passes.
Observable<double> ConnectionSpeedMeasure::TestSpeed() const {
    return MeasureDownloadSpeed().Where([](double speed) { return speed >= 0; });
}

// The order of the operators matters. The progress marks are gone before Timeout, so they cannot
// keep a stalled download alive by resetting it. Retry comes after Timeout, so each try has the
// full time to itself: three stalled tries of 10 seconds take about 30 before the error comes out.
Observable<double> ConnectionSpeedMeasure::TestSpeedWithAttempts(TimeSpan timeout, int attempts) const {
    return TestSpeed().Timeout(timeout).Retry(attempts).TakeFirst();
}

std::string AirportPreviewUrl(const AirportData& airport, std::string_view file) {
    return IContentBucket::Instance().UrlOf(fmt::format("/airport_previews/{}/{}", airport.Id(), file));
}

// The files are numbered from 1, so a count of 2 gives screenshot_1.jpg and screenshot_2.jpg. A
// count of zero or less gives an empty list.
std::vector<std::string> AirportPreviewScreenshotUrls(const AirportData& airport, int count) {
    std::vector<std::string> urls;
    for (int index = 0; index < count; ++index)
        urls.push_back(AirportPreviewUrl(airport, fmt::format("screenshot_{}.jpg", index + 1)));
    return urls;
}

void AirportPreviewAdapter::RefreshContent() {
    const std::optional<RemoteConfigAirportPreview>& config = _config->Config().Value();
    const Ref<AirportData> airport = _selectedAirport->Value();
    std::vector<AirportPreviewImageViewModel> images;
    // Without a configuration or an airport the list stays empty and still replaces the old one,
    // so no images of an earlier airport remain.
    if (config && airport) {
        for (std::string& url : AirportPreviewScreenshotUrls(*airport, config->ImageCountPerAirport()))
            images.emplace_back().UrlImage = std::move(url);
    }
    Replace(std::move(images), ReplacingMode::Queue);
}

// The index must lie within the items. The reference points into the adapter's own list, so it
// should not be kept across a refresh.
const AirportPreviewImageViewModel& AirportPreviewAdapter::GetViewModel(int index) const {
    return Items()[index];
}

namespace AirportPreviewScene {
namespace {

// Held outside any component, so that each opener sees a load that another has begun.
struct Flags {
    bool loaded = false, loading = false;
};
Static<Flags> flags;

}  // namespace

bool IsLoaded() {
    return flags->loaded;
}

bool IsLoading() {
    return flags->loading;
}

Observable<Unit> LoadScene() {
    // The first callback raises loading; the second raises loaded before it lowers loading. At no
    // point in between are both down, which is what keeps OpenAirportPreviewScene from loading the
    // scene twice.
    return VelkorSceneUtils::LoadSceneAsync(
        SceneNames::AirportPreview, LoadSceneMode::Additive, [] { flags->loading = true; },
        [] {
            flags->loaded = true;
            flags->loading = false;
        });
}

Observable<Unit> UnloadScene() {
    // Clears both flags together, so that the scene can be opened again.
    return VelkorSceneUtils::UnloadSceneAsync(SceneNames::AirportPreview, [] { *flags = {}; });
}

}  // namespace AirportPreviewScene

void OpenAirportPreviewScene::LoadScene() {
    if (AirportPreviewScene::IsLoading() || AirportPreviewScene::IsLoaded()) return;
    AirportPreviewScene::LoadScene().TakeFirst().Subscribe([this] { AirportPreviewSceneLoaded(); }).AddTo(this);
}

void OpenAirportPreviewScene::AirportPreviewSceneLoaded() {
    // Read after the load, during which the selection may have been cleared; the event then
    // carries an empty id.
    const Ref<AirportData> airport = _selectedAirport->Value();
    VelkorAnalytics::LogEvent(OpenAirportPreviewTrackingEvent(airport ? airport->Id() : std::string()));
}

void AirportPreviewController::OnCreate() {
    _speedMeasure = GetComponent<ConnectionSpeedMeasure>();
}

// The first usable configuration starts the run, and later ones are ignored, so the speed test is
// not started over by them.
void AirportPreviewController::OnStart() {
    _config->RetrieveConfig();
    _config->Config()
        .Where([](const std::optional<RemoteConfigAirportPreview>& config) { return config.has_value(); })
        .TakeFirst()
        .Subscribe([this] { Initialize(); })
        .AddTo(this);
}

void AirportPreviewController::OnDestroy() {
    // The slots end while the scene still stands, so that the end of a run can hide its panel and the overlay.
    _testSlot.Dispose();
    _playSlot.Dispose();
}

// Reads the configuration without a check, so one must have arrived. Initialize runs only after
// that.
const RemoteConfigAirportPreview& AirportPreviewController::Settings() const {
    return *_config->Config().Value();
}

std::string AirportPreviewController::SelectedId() const {
    const Ref<AirportData> airport = _selectedAirport->Value();
    return airport ? airport->Id() : std::string();
}

// Counts time on the engine's clock since playback began, not the position in the video, so a
// stall counts too.
float AirportPreviewController::PlayedSeconds() const {
    return static_cast<float>(Time::Now()) - _startTime;
}

void AirportPreviewController::Initialize() {
    _adapter->RefreshContent();
    TestConnection();
}

void AirportPreviewController::TestConnection() {
    constexpr int kAttempts = 3;
    // Lowered for as long as the test runs: a press on the visit button meanwhile gets the error
    // message, not the video.
    _connectionIsGoodEnough = false;
    // A test that answers within a few frames, as on a machine with no connection to measure, shows nothing; one that
    // keeps the player waiting says what it waits for.
    _measuringSlot = WaitUntil([start = Time::UnscaledNow(), frame = Time::FrameCount()] {
                         // Both conditions have to hold. At 60 frames a second the half second
                         // decides, after about 30 frames; after a single frame of 2 seconds the
                         // panel still waits for the fourth frame. Unscaled time keeps this
                         // independent of the game's speed.
                         return Time::FrameCount() - frame > kMeasuringQuietFrames &&
                                Time::UnscaledNow() - start >= kMeasuringQuietSeconds;
                     }).Subscribe([this] { _measuringPanel->SetActive(true); });
    // Started after the panel's wait, because the end of the test drops that wait. Were the order
    // reversed, a test that answered at once would leave a wait behind to show the panel after the
    // result.
    _testSlot = _speedMeasure->TestSpeedWithAttempts(Settings().TimeoutDownload(), kAttempts)
                    .Subscribe([this](double speed) { OnConnectionSuccess(speed); },
                               [this](const Error& error) { OnConnectionFailed(error); });
}

void AirportPreviewController::EndMeasuring() {
    // Stops a wait that has not fired yet; the next line hides the panel of one that has. Either
    // alone could leave the panel showing.
    _measuringSlot = {};
    _measuringPanel->SetActive(false);
}

void AirportPreviewController::OnConnectionSuccess(double speed) {
    EndMeasuring();
    // The minimum itself is not enough: with a minimum of 500000, a speed of 500000 fails and
    // 500001 passes.
    _connectionIsGoodEnough = Settings().MinSpeedDownload() < speed;
    Logs::Airport.Write("AirportPreview: Connection speed {} | ConnectionIsGoodEnough={}", static_cast<float>(speed),
                        _connectionIsGoodEnough ? "True" : "False");
    if (_connectionIsGoodEnough) {
        VelkorAnalytics::LogEvent(VisitAirportAvailableTrackingEvent(SelectedId()));
    } else {
        VelkorAnalytics::LogEvent(VisitAirportUnavailableTrackingEvent(SelectedId()));
    }
    TryLaunchVideo();
}

void AirportPreviewController::OnConnectionFailed(const Error& error) {
    EndMeasuring();
    _connectionIsGoodEnough = false;
    Logs::Airport.Error().Write("AirportPreview: The connection has failed: {}", MessageOf(error));
    VelkorAnalytics::LogEvent(VisitAirportUnavailableTrackingEvent(SelectedId()));
    TryLaunchVideo();
}

// Opens the screen in both cases, so that the way back also works when only the error message
// appears. It relies on the last test's verdict and does not measure again.
void AirportPreviewController::TryLaunchVideo() {
    _videoPlayerScreenElement->Open(ScreenLayer::FullScreen, [this] { return OnBackFromVideoPlayer(); });
    if (_connectionIsGoodEnough) {
        LaunchVideo(_selectedAirport->Value());
    } else {
        DisplayErrorConnectionMicroMessage();
    }
}

std::string AirportPreviewController::GetVideoUrl(const AirportData& airport) const {
    return AirportPreviewUrl(airport, Settings().VideoFileName());
}

void AirportPreviewController::LaunchVideo(const Ref<AirportData>& airport) {
    _videoHasLoopedAtLeastOnce = false;
    const RemoteConfigAirportPreview settings = Settings();
    // Runs in stages: preparation, a pause for buffering, then playback. The first DoOnError sits
    // before playback and so sees only errors of the preparation, while PlayVideo reports its own;
    // errors of either stage reach HandleErrors at the end. Finally runs on completion, on an
    // error and on disposal alike, so the overlay and the panel are put away however the run ends.
    _playSlot = _streamingVideoController->Prepare(GetVideoUrl(*airport), _videoSize, settings.TimeoutLoadingVideo())
                    .DoOnError([this](const Error&) {
                        if (!_videoHasLoopedAtLeastOnce)
                            TrackVideoInterruption(VisitAirportInterruptedReason::LoadingError, 0);
                    })
                    .DoOnSubscribe([this] { OnPreparingStarted(); })
                    .Do([this] { DisplayDebugStep("Preparation is done, buffering..."); })
                    // The first signal ends the preparation's time-out, which would otherwise wait for a second one.
                    .TakeFirst()
                    .Delay(settings.BufferLoadingVideo())
                    .Do([this] { OnBufferingFinished(); })
                    .SelectMany([this, pause = settings.TimeoutPauseVideo()] {
                        // Set only now, so that the time spent on preparing and buffering does not
                        // count as played.
                        _startTime = static_cast<float>(Time::Now());
                        return PlayVideo(pause);
                    })
                    .Finally([this] { OnTerminatePlaying(); })
                    .Subscribe([this] { _videoHasLoopedAtLeastOnce = true; },
                               [this](const Error& error) { HandleErrors(error); });
}

// The panel appears on subscription, which comes after the buffering, so it is not shown by a run
// that fails to load.
Observable<Unit> AirportPreviewController::PlayVideo(TimeSpan pauseTimeout) {
    return _streamingVideoController->Play(static_cast<float>(pauseTimeout.TotalSeconds()))
        .DoOnSubscribe([this] { _videoPanel->SetActive(true); })
        .DoOnError([this](const Error&) { OnErrorWhilePlaying(); });
}

void AirportPreviewController::OnPreparingStarted() {
    ShowLoadingScreen();
    DisplayDebugStep("Start Preparing");
}

void AirportPreviewController::OnBufferingFinished() {
    TrackVideoStarted();
    TerminateLoading();
    DisplayDebugStep("Start Playing");
}

// An error after the first full pass is not an interruption: the flag is up by then, and
// OnTerminatePlaying reports the run as completed.
void AirportPreviewController::OnErrorWhilePlaying() {
    if (!_videoHasLoopedAtLeastOnce)
        TrackVideoInterruption(VisitAirportInterruptedReason::PlayingError, PlayedSeconds());
}

// Hides the overlay again because a run that ends during preparation or buffering has not reached
// OnBufferingFinished. The panel is checked, as it may be gone when the run ends along with the
// scene.
void AirportPreviewController::OnTerminatePlaying() {
    if (_videoHasLoopedAtLeastOnce) TrackVideoCompleted(PlayedSeconds());
    _videoHasLoopedAtLeastOnce = false;
    TerminateLoading();
    if (_videoPanel) _videoPanel->SetActive(false);
}

void AirportPreviewController::HandleErrors(const Error& error) {
    DisplayDebugStep("Error: " + StreamingVideoErrorMessage(error));
    DisplayErrorConnectionMicroMessage();
}

bool AirportPreviewController::OnBackFromVideoPlayer() {
    StopVideo(VisitAirportInterruptedReason::UserCancel);
    return true;
}

// The flag has to be read before the slot is disposed. Disposal runs OnTerminatePlaying, which
// reports a completion and then clears the flag, so a later check would also report a fully
// watched video as interrupted.
void AirportPreviewController::StopVideo(VisitAirportInterruptedReason reason) {
    if (!_videoHasLoopedAtLeastOnce) TrackVideoInterruption(reason, PlayedSeconds());
    _streamingVideoController->StopVideo();
    _playSlot.Dispose();
    OnBackFromCarousel();
}

bool AirportPreviewController::OnBackFromCarousel() {
    // Tied to the game master, since unloading the scene destroys this controller and would end a
    // subscription tied to it.
    AirportPreviewScene::UnloadScene().TakeFirst().Subscribe().AddTo(GameMaster::Instance());
    return true;
}

void AirportPreviewController::ShowLoadingScreen() {
    InGameLoading::Show(InGameLoadingIds::AirportPreviewVideo,
                        LocalizedString::FromKey("PlanetHub/Airports/Preview/LoadingVideo"), false);
}

void AirportPreviewController::TerminateLoading() {
    InGameLoading::Hide(InGameLoadingIds::AirportPreviewVideo);
}

void AirportPreviewController::DisplayErrorConnectionMicroMessage() {
    MicroMessageUI::Instance()->DisplayMessage(LocalizedString::FromKey("BaseTranslation/AnErrorOccured"), _errorIcon,
                                               true);
}

void AirportPreviewController::TrackVideoStarted() {
    VelkorAnalytics::LogEvent(VisitAirportStartedTrackingEvent(SelectedId()));
}

void AirportPreviewController::TrackVideoCompleted(float duration) {
    VelkorAnalytics::LogEvent(VisitAirportCompletedTrackingEvent(SelectedId(), duration, Settings().VideoFileName()));
}

void AirportPreviewController::TrackVideoInterruption(VisitAirportInterruptedReason reason, float duration) {
    VelkorAnalytics::LogEvent(
        VisitAirportInterruptedTrackingEvent(SelectedId(), reason, duration, Settings().VideoFileName()));
}

void AirportPreviewController::DisplayDebugStep(const std::string& message) {
    LogStep(message);
}

// Filled in once, on creation; a later selection does not change it. An airport with the code CDG
// and the name Paris reads CDG - Paris, and without an airport the text stays as it was.
void SelectedAirportName::OnCreate() {
    const Ref<AirportData> airport = _selectedAirport->Value();
    if (!airport) return;
    GetComponent<Text>()->SetText(fmt::format("{} - {}", airport->Location()->IATA(), airport->DisplayedName()));
}

void VisitAirportButton::OnCreate() {
    BaseButton::OnCreate();
    _controller = FindObjectOfType<AirportPreviewController>();
}

void VisitAirportButton::OnClick() {
    _controller->TryLaunchVideo();
}

// The units step by 1024, not 1000: a speed of 2097152 gives 2048 on the second line and 2 on the
// third.
std::string ConnectionSpeedButton::SpeedText(double bytesPerSecond) {
    const auto speed = static_cast<float>(bytesPerSecond);
    return fmt::format("{} o/s \n{} Ko/s \n{} Mo/s", speed, speed / 1024, speed / 1024 / 1024);
}

void ConnectionSpeedButton::OnCreate() {
    BaseButton::OnCreate();
    _speedMeasure = GetComponent<ConnectionSpeedMeasure>();
}

void ConnectionSpeedButton::OnClick() {
    // Ends a test still running, so that its late result cannot overwrite the text of the new one.
    _test.Dispose();
    _text->SetText("Downloading...");
    _test = _speedMeasure->TestSpeedWithAttempts(TimeSpan::FromSeconds(_timeout), _attempts)
                .Subscribe([this](double speed) { OnSuccess(speed); }, [this](const Error& error) { OnError(error); });
}

void ConnectionSpeedButton::OnSuccess(double speed) {
    _text->SetText(SpeedText(speed));
}

// Only a timeout gets wording of its own; other errors show the name of their type, not their
// message.
void ConnectionSpeedButton::OnError(const Error& error) {
    _text->SetText(ErrorIs<TimeoutError>(error) ? "Timeout" : TypeNameOf(*error.__cxa_exception_type()));
}

}  // namespace paxhaven
