#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"

namespace paxhaven {

class RawImage;
class Texture;
class WebRequest;

/// What the list of a frame sequence says: its rate, and the address of each picture, from the list's own folder.
struct FrameSequence {
    double frameRate = 0;
    std::vector<std::string> frames;
};

/// Reads the list found at `url`. Throws std::runtime_error, saying what is wrong, for one that is no such list.
FrameSequence ReadFrameSequence(std::string_view body, const std::string& url);

/// Streams a video from an address and shows it on a RawImage. The video is a frame sequence: a JSON file that gives
/// its frame rate and its pictures (PNG or JPEG), each addressed from the folder of the file itself:
///
///     { "frameRate": 8, "frames": ["tour/01.jpg", "tour/02.jpg"] }
///
/// Preparing fetches the list and the first picture; the others stream in while it plays, and playing waits, paused,
/// at a picture that has not come yet. It keeps to the real clock, not to the game's time scale. When a frame comes
/// more than a second after the one before (the game was away, or stalled), it skips that time as a real stream would
/// and says so with ClockResyncOccurred. Everything happens in its Update, so it must sit on an active object.
class VideoPlayer final : public Behaviour {
    REFLECTED(VideoPlayer, Behaviour);

public:
    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& Url() const { return _url; }
    /// Another address stops the player and forgets what it had fetched.
    void SetUrl(std::string url);

    /// Starts fetching; nothing when it is preparing or prepared already.
    void Prepare();
    bool IsPrepared() const { return _prepared; }
    /// Prepares first when it has to.
    void Play();
    void Pause();
    /// Back to the first picture; what was fetched is kept.
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// Paused by Pause, or waiting for a picture that has not come yet.
    bool IsPaused() const;
    /// Seconds into the video.
    double VideoTime() const { return _time; }
    double Length() const;
    bool IsLooping() const { return _isLooping; }

    /// Once the video can start, after each Prepare that fetched it.
    const Event<>& PrepareCompleted() const { return _prepareCompleted; }
    /// A fetch failed, or what came is no video. The player stops.
    const Event<std::string>& ErrorReceived() const { return _errorReceived; }
    /// The seconds that the player skipped to catch up with the clock.
    const Event<double>& ClockResyncOccurred() const { return _clockResyncOccurred; }
    /// Each time the video reaches its end, whether it loops or stops there.
    const Event<>& LoopPointReached() const { return _loopPointReached; }

    /// Longer steps of the clock than this make the player skip rather than play through them.
    static constexpr double kResyncThreshold = 1.0;

private:
    struct Frame {
        std::string url;
        std::unique_ptr<WebRequest> request;
        std::optional<std::string> bytes;
    };

    void OnDestroy() override;
    void Update() override;
    void PollList();
    void PollFrames();
    void Advance();
    void ReadList(const std::string& body);
    void Show(std::size_t frame);
    void Fail(const std::string& message);
    void Forget();
    std::size_t FrameAt(double time) const;

    Ref<RawImage> _target;
    bool _isLooping = true;

    std::string _url;
    std::unique_ptr<WebRequest> _listRequest;
    std::vector<Frame> _frames;
    double _frameRate = 0;
    Ref<Texture> _texture;
    std::optional<std::size_t> _shown;
    bool _prepared = false, _playing = false, _pausedByCall = false, _waiting = false;
    double _time = 0;
    double _lastClock = -1;

    Event<> _prepareCompleted, _loopPointReached;
    Event<std::string> _errorReceived;
    Event<double> _clockResyncOccurred;
};

}  // namespace paxhaven
