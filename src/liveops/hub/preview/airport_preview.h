#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/core/enum.h"
#include "engine/reactive/reactive_property.h"
#include "services/analytics/events/airport_events.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

class AirportData;
struct HttpResponse;
class RuntimeConfig;
class ScreenElement;
class SelectedAirport;
class Sprite;
class StreamingVideoController;
class Text;

/// What the remote configuration says of the airport previews. A key that the JSON lacks leaves its field at zero.
struct RemoteConfigAirportPreview {
    REFLECTED(RemoteConfigAirportPreview);

    const std::string& VideoFileName() const { return video_file_name; }
    TimeSpan TimeoutDownload() const { return TimeSpan::FromSeconds(timeout_download); }
    /// Bytes per second that the connection must beat for the video to be streamed.
    float MinSpeedDownload() const { return min_speed_download; }
    TimeSpan TimeoutLoadingVideo() const { return TimeSpan::FromSeconds(timeout_loading_video); }
    TimeSpan BufferLoadingVideo() const { return TimeSpan::FromSeconds(buffer_loading_video); }
    /// 0 for no limit.
    TimeSpan TimeoutPauseVideo() const { return TimeSpan::FromSeconds(timeout_pause_video); }
    int ImageCountPerAirport() const { return image_count_per_airport; }

    std::string video_file_name;
    float timeout_download = 0, min_speed_download = 0, timeout_loading_video = 0, buffer_loading_video = 0,
          timeout_pause_video = 0;
    int image_count_per_airport = 0;
};

/// The one configuration of the previews that the preview scene shares. Its consumers call RetrieveConfig and wait for
/// the first configuration that is not empty.
class RemoteConfigAirportPreviewData final : public Asset {
    REFLECTED(RemoteConfigAirportPreviewData, Asset);

public:
    /// Reads the first remote configuration that the game has, or the next one it fetches, into Config.
    void RetrieveConfig();
    /// Nothing for a key that is absent, "{}" or unreadable; the last is logged.
    std::optional<RemoteConfigAirportPreview> SelectConfig(const RuntimeConfig& config) const;
    ReadOnlyReactiveProperty<std::optional<RemoteConfigAirportPreview>> Config() const { return _config; }

private:
    std::string _remoteConfigName;
    ReactiveProperty<std::optional<RemoteConfigAirportPreview>> _config;
    Subscription _retrieval;
};

/// Times the download of a test file of the content bucket.
class ConnectionSpeedMeasure final : public Behaviour {
    REFLECTED(ConnectionSpeedMeasure, Behaviour);

public:
    /// What the measuring routine yields in each frame while the file comes.
    static constexpr double DownloadInProgressValue = -111.0;

    /// Each subscription downloads the file once and gives its speed in bytes per second, then completes; or fails.
    Observable<double> TestSpeed() const;
    /// The first speed of up to `attempts` measures one after the other, each given `timeout`: fails once all have.
    Observable<double> TestSpeedWithAttempts(TimeSpan timeout, int attempts) const;
    /// Every value of the routine: DownloadInProgressValue while it runs, then the speed.
    Observable<double> MeasureDownloadSpeed() const;
    std::string Address() const;

private:
    /// A path of the content bucket.
    std::string _testFilePath;
};

/// The speed of a finished download, in single precision: its "Content-Length" over the seconds it took. Throws when
/// the length is missing or not an integer.
double DownloadSpeed(const HttpResponse& response, float seconds);

VIEW_MODEL_INTERFACE(IAirportPreviewUrlImage, std::string, UrlImage);

struct AirportPreviewImageViewModel final : ViewModel, IAirportPreviewUrlImage {
    VIEW_MODEL(AirportPreviewImageViewModel);
};

/// The bucket's address of a preview's file, such as "screenshot_1.jpg", in the airport's folder.
std::string AirportPreviewUrl(const AirportData& airport, std::string_view file);
/// The addresses of the airport's screenshots, numbered from 1.
std::vector<std::string> AirportPreviewScreenshotUrls(const AirportData& airport, int count);

/// The carousel of the previewed airport's screenshots.
class AirportPreviewAdapter final : public SingleViewTypeAdapter<AirportPreviewImageViewModel> {
    REFLECTED(AirportPreviewAdapter, SingleViewTypeAdapter);

public:
    void RefreshContent();
    const AirportPreviewImageViewModel& GetViewModel(int index) const;

private:
    Ref<RemoteConfigAirportPreviewData> _config;
    Ref<SelectedAirport> _selectedAirport;
};

/// The preview scene, loaded over the hub.
namespace AirportPreviewScene {

bool IsLoaded();
bool IsLoading();
/// Each signals when the engine has finished.
Observable<Unit> LoadScene();
Observable<Unit> UnloadScene();

}  // namespace AirportPreviewScene

/// The hub's button that opens the preview of the selected airport.
class OpenAirportPreviewScene final : public BaseButton {
    REFLECTED(OpenAirportPreviewScene, BaseButton);

public:
    /// Nothing while the preview loads or shows.
    void LoadScene();

private:
    void OnClick() override { LoadScene(); }
    void AirportPreviewSceneLoaded();

    Ref<SelectedAirport> _selectedAirport;
};

/// The preview scene's heart: fills the carousel, measures the connection and streams the airport's video tour to
/// the full screen when it is fast enough.
class AirportPreviewController final : public Behaviour {
    REFLECTED(AirportPreviewController, Behaviour);

public:
    /// Opens the video's screen, and streams the video if the last measure allowed it.
    void TryLaunchVideo();
    /// The video screen's guard: stops the video and unloads the preview.
    bool OnBackFromVideoPlayer();
    std::string GetVideoUrl(const AirportData& airport) const;
    bool ConnectionIsGoodEnough() const { return _connectionIsGoodEnough; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Initialize();
    void TestConnection();
    void EndMeasuring();
    void OnConnectionSuccess(double speed);
    void OnConnectionFailed(const Error& error);
    void LaunchVideo(const Ref<AirportData>& airport);
    Observable<Unit> PlayVideo(TimeSpan pauseTimeout);
    void StopVideo(VisitAirportInterruptedReason reason);
    static bool OnBackFromCarousel();
    void OnPreparingStarted();
    void OnBufferingFinished();
    void OnTerminatePlaying();
    void OnErrorWhilePlaying();
    void HandleErrors(const Error& error);
    void ShowLoadingScreen();
    void TerminateLoading();
    void DisplayErrorConnectionMicroMessage();
    void TrackVideoStarted();
    void TrackVideoCompleted(float duration);
    void TrackVideoInterruption(VisitAirportInterruptedReason reason, float duration);
    void DisplayDebugStep(const std::string& message);
    const RemoteConfigAirportPreview& Settings() const;
    std::string SelectedId() const;
    float PlayedSeconds() const;

    Ref<ScreenElement> _videoPlayerScreenElement;
    Ref<RemoteConfigAirportPreviewData> _config;
    Ref<StreamingVideoController> _streamingVideoController;
    Ref<SceneObject> _videoPanel;
    Vector2Int _videoSize{1920, 1080};
    Ref<SelectedAirport> _selectedAirport;
    Ref<AirportPreviewAdapter> _adapter;
    AssetReference<Sprite> _errorIcon;
    /// Says that the connection is measured, while it is and keeps the player waiting, so that the wait before the
    /// screen opens is no blank.
    Ref<SceneObject> _measuringPanel;

    Subscription _playSlot, _testSlot, _measuringSlot;
    bool _connectionIsGoodEnough = false;
    Ref<ConnectionSpeedMeasure> _speedMeasure;
    float _startTime = 0;
    bool _videoHasLoopedAtLeastOnce = false;
};

/// "FAO - Faro": the previewed airport, over its screenshots.
class SelectedAirportName final : public Behaviour {
    REFLECTED(SelectedAirportName, Behaviour);

    void OnCreate() override;

    Ref<SelectedAirport> _selectedAirport;
};

/// Streams the tour again, with the connection's last measure.
class VisitAirportButton final : public BaseButton {
    REFLECTED(VisitAirportButton, BaseButton);

    void OnCreate() override;
    void OnClick() override;

    Ref<AirportPreviewController> _controller;
};

/// A developer's button that measures the connection and writes the speed.
class ConnectionSpeedButton final : public BaseButton {
    REFLECTED(ConnectionSpeedButton, BaseButton);

public:
    /// "{0} o/s \n{1} Ko/s \n{2} Mo/s" of a speed in bytes per second.
    static std::string SpeedText(double bytesPerSecond);

private:
    void OnCreate() override;
    void OnClick() override;
    void OnSuccess(double speed);
    void OnError(const Error& error);

    Ref<Text> _text;
    float _timeout = 5;
    int _attempts = 3;
    Subscription _test;
    Ref<ConnectionSpeedMeasure> _speedMeasure;
};

}  // namespace paxhaven
