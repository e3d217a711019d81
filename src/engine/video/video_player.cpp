/*
 * Plays a video made of separate pictures, whose frame rate and addresses come from a JSON list.
 * Each update polls the list, then a few frame requests, and then moves the time on, so a picture
 * that has just come can be shown at once. Time starts to run when the first frame has been
 * decoded, and stands still while a needed frame is missing. Failures to fetch, read or decode go
 * through Fail, which clears the player before it tells its listeners.
 */
#include "engine/video/video_player.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/outside_json.h"
#include "engine/core/time.h"
#include "engine/io/web_request.h"
#include "engine/reflect/contexts.h"
#include "engine/reflect/reflect.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"

namespace paxhaven {

namespace {

/// The folder of the list's address, from which its pictures are addressed.
std::string FolderOf(const std::string& url) {
    // The query is cut off first, as it may hold slashes of its own: "clips/a/list.json?from=b/c"
    // gives "clips/a/". With no slash at all, rfind gives npos, which wraps to 0 when 1 is added,
    // and the folder is empty.
    const std::string path = url.substr(0, url.find('?'));
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

FrameSequence ReadFrameSequence(std::string_view body, const std::string& url) {
    const Json list = ParseOutsideJson(body);
    const Json* rate = list.is_object() ? json::Find(list, "frameRate") : nullptr;
    const Json* frames = list.is_object() ? json::Find(list, "frames") : nullptr;
    if (!rate || !rate->is_number() || !frames || !frames->is_array() || frames->empty())
        throw std::runtime_error(fmt::format("{} is no video: it needs a frame rate and its frames", url));
    FrameSequence sequence{.frameRate = rate->get<double>()};
    // Written as a negation so that NaN is refused too. Length and FrameAt rely on a positive,
    // finite rate.
    if (!(sequence.frameRate > 0) || !std::isfinite(sequence.frameRate))
        throw std::runtime_error(fmt::format("{} has a frame rate of {}", url, sequence.frameRate));
    const std::string folder = FolderOf(url);
    for (const Json& frame : *frames) {
        if (!frame.is_string()) throw std::runtime_error(fmt::format("{} names a frame that is not a text", url));
        sequence.frames.push_back(folder + frame.get<std::string>());
    }
    return sequence;
}

REFLECT(VideoPlayer, OPTIONAL(_target), _isLooping, _prepareCompleted, _errorReceived, _clockResyncOccurred,
        _loopPointReached);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnDestroy() {
    Forget();
}

void VideoPlayer::SetUrl(std::string url) {
    if (url == _url) return;
    Forget();
    _url = std::move(url);
}

void VideoPlayer::Prepare() {
    // Does nothing once the list is under way or its frames are known, so Play can call this every
    // time.
    if (_prepared || _listRequest || !_frames.empty()) return;
    if (_url.empty()) return Fail("The video has no address");
    _listRequest = std::make_unique<WebRequest>(HttpRequest{.Url = _url});
}

void VideoPlayer::Play() {
    Prepare();
    _playing = true;
    _pausedByCall = false;
    // Marks that there is no clock reading yet. Advance then takes a first step of 0, and time
    // spent loading is not played.
    _lastClock = -1;
}

void VideoPlayer::Pause() {
    if (_playing) _pausedByCall = true;
}

void VideoPlayer::Stop() {
    _playing = _pausedByCall = _waiting = false;
    _time = 0;
    if (_prepared) Show(0);
}

bool VideoPlayer::IsPaused() const {
    return _playing && (_pausedByCall || _waiting);
}

double VideoPlayer::Length() const {
    return _frameRate > 0 ? static_cast<double>(_frames.size()) / _frameRate : 0;
}

void VideoPlayer::Update() {
    PollList();
    PollFrames();
    Advance();
}

void VideoPlayer::PollList() {
    if (!_listRequest || !_listRequest->Poll()) return;
    const HttpResponse response = _listRequest->Response();
    // The response is copied out first, since the request goes away here.
    _listRequest.reset();
    if (response.Result != WebRequestResult::Success)
        return Fail(fmt::format("The video {} cannot be fetched: {}", _url, response.Error));
    ReadList(response.Body);
}

void VideoPlayer::ReadList(const std::string& body) {
    FrameSequence sequence;
    try {
        sequence = ReadFrameSequence(body, _url);
    } catch (const std::runtime_error& error) {
        return Fail(error.what());
    }
    _frameRate = sequence.frameRate;
    for (std::string& frame : sequence.frames) _frames.push_back({std::move(frame), nullptr, std::nullopt});
}

void VideoPlayer::PollFrames() {
    // The frames come in order of need: only the first few that have not come are asked for at once.
    constexpr int kInFlight = 4;
    int polled = 0;
    for (std::size_t index = 0; index < _frames.size() && polled < kInFlight; ++index) {
        Frame& frame = _frames[index];
        if (frame.bytes) continue;
        // A frame that arrives in this pass still counts, so the one that takes its place is asked
        // for in a later update.
        ++polled;
        if (!frame.request) frame.request = std::make_unique<WebRequest>(HttpRequest{.Url = frame.url});
        if (!frame.request->Poll()) continue;
        const HttpResponse response = frame.request->Response();
        frame.request.reset();
        if (response.Result != WebRequestResult::Success)
            return Fail(fmt::format("Frame {} of {} cannot be fetched: {}", index + 1, _url, response.Error));
        frame.bytes = response.Body;
        if (index == 0 && !_prepared) {
            Show(0);
            // If the picture could not be decoded, Show has already called Fail, which empties
            // _frames. `frame` then refers to nothing, so the loop must be left.
            if (!_texture) return;
            _prepared = true;
            // Its listeners may play, stop or readdress the player: the next frames wait for the next update.
            return _prepareCompleted.Invoke();
        }
    }
}

void VideoPlayer::Advance() {
    if (!_playing || !_prepared) return;
    const double clock = Time::RealtimeSinceStartup();
    double step = _lastClock < 0 ? 0 : clock - _lastClock;
    // The clock is also read during a pause, so that the paused time is not made up for
    // afterwards.
    _lastClock = clock;
    if (_pausedByCall) return;

    if (step > kResyncThreshold) {
        _clockResyncOccurred.Invoke(step);
        // A listener may have stopped the player. Otherwise the whole step is still played,
        // however long it was.
        if (!_playing) return;
    }

    const std::size_t next = FrameAt(_time + step);
    // While the frame is missing, _time stays but _lastClock has moved on, so playback resumes
    // where it stood instead of jumping ahead.
    _waiting = next < _frames.size() && !_frames[next].bytes;
    if (_waiting) return;

    _time += step;
    if (_time >= Length()) {
        // A loop keeps what ran over the end: with a length of 2 seconds, 2.1 goes on at 0.1.
        // Without looping, the video ends back on its first frame.
        _time = _isLooping ? std::fmod(_time, Length()) : 0;
        if (!_isLooping) _playing = false;
        Show(FrameAt(_time));
        // Comes last, once the time and picture are settled, so that nothing here overrides what a
        // listener does.
        _loopPointReached.Invoke();
        return;
    }
    Show(FrameAt(_time));
}

std::size_t VideoPlayer::FrameAt(double time) const {
    if (_frames.empty()) return 0;
    // At 25 frames a second, 0.1 seconds is 2.5 and gives frame 2. A time at or past the end is
    // held to the last frame.
    const auto index = static_cast<std::size_t>(std::max(0.0, std::floor(time * _frameRate)));
    return std::min(index, _frames.size() - 1);
}

void VideoPlayer::Show(std::size_t index) {
    // Updates often fall within the same frame, which is then not decoded again. If the picture
    // has not come, the earlier one stays.
    if (index >= _frames.size() || !_frames[index].bytes || _shown == index) return;
    std::optional<Bitmap> picture = Bitmap::DecodeOutside(*_frames[index].bytes);
    if (!picture) return Fail(fmt::format("Frame {} of {} is no picture", index + 1, _url));
    if (!_texture) _texture = Assets::Create<Texture>("VideoPlayer");
    _texture->SetBitmap(std::move(*picture));
    _shown = index;
    if (_target) _target->SetTexture(_texture);
}

void VideoPlayer::Fail(const std::string& message) {
    // Clearing comes first, so that a listener can set a new address or prepare again without
    // losing it. The old address is kept.
    Forget();
    _errorReceived.Invoke(message);
}

void VideoPlayer::Forget() {
    _listRequest.reset();
    _frames.clear();
    _prepared = _playing = _pausedByCall = _waiting = false;
    _time = 0;
    _shown.reset();
    _frameRate = 0;
    // The target is emptied only if it still shows this player's texture, and before that texture
    // is destroyed.
    if (_target && _target->GetTexture() == _texture) _target->SetTexture({});
    if (_texture) DestroyImmediate(std::exchange(_texture, {}));
}

}  // namespace paxhaven
