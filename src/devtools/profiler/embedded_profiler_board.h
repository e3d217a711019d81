#pragma once

#include <chrono>
#include <string>

#include "engine/core/function.h"
#include "engine/core/ptr.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class Image;
class Text;

/// One measure: when it started and, once stopped, how long it took and whether the work failed.
class ProfilerSampleInfo {
public:
    ProfilerSampleInfo(std::string name, float startTime)
        : Name(std::move(name)), StartTime(startTime), _started(Clock::now()) {}

    std::string Name;
    /// In seconds of the frame clock since the game started.
    float StartTime = 0;

    /// It keeps growing while the measure runs.
    TimeSpan ElapsedTime() const;
    bool IsRunning() const { return !_stopped; }
    bool Error() const { return _error; }
    /// A second stop keeps the first time, and takes the latest error flag.
    void Stop(bool error);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _started;
    std::optional<Clock::time_point> _stopped;
    bool _error = false;
};

/// The board's rows.
class ProfilerSampleAdapter final : public SingleViewTypeAdapter<Ptr<ProfilerSampleInfo>> {
    REFLECTED(ProfilerSampleAdapter, SingleViewTypeAdapter);

public:
    void Sort(const Function<bool(const ProfilerSampleInfo&, const ProfilerSampleInfo&)>& before);
};

/// The on-screen board of the measures of this run. It is hidden unless the developer chose to show it.
class EmbeddedProfilerBoard final : public Behaviour {
    REFLECTED(EmbeddedProfilerBoard, Behaviour);

public:
    /// The board that woke last, while it lives.
    static Ref<EmbeddedProfilerBoard> Instance();

    Ptr<ProfilerSampleInfo> AddProfilerEntry(std::string name, float startTime);
    void Show() { GetSceneObject().SetActive(true); }
    void Close() { GetSceneObject().SetActive(false); }
    void Sort(const Function<bool(const ProfilerSampleInfo&, const ProfilerSampleInfo&)>& before) {
        _adapter->Sort(before);
    }

private:
    void OnCreate() override;

    Ref<ProfilerSampleAdapter> _adapter;
};

/// One row of the board. Its time grows while the measure runs.
class ProfilerSampleView final : public Behaviour {
    REFLECTED(ProfilerSampleView, Behaviour);

public:
    /// "hh:mm:ss", after the days and a dot when there are any, and with seven decimals when they are not all zero.
    static std::string FormatElapsed(TimeSpan elapsed);

private:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { _info = nullptr; }
    void Refresh(const Ptr<ProfilerSampleInfo>& info);
    void RefreshTime();

    Ref<Text> _name, _startedTime, _value;
    Ref<Image> _background, _errorImage;
    Color _runningColor, _stoppedColor;
    Ptr<ProfilerSampleInfo> _info;
};

class SortEmbeddedProfilerBoardButton final : public BaseButton {
    REFLECTED(SortEmbeddedProfilerBoardButton, BaseButton);

public:
    NESTED_ENUM(SortType, StartTime = 0, ElapsedTime = 1, Error = 2, Name = 3, Running = 4);

    /// Whether `a` goes above `b`.
    static bool Before(SortType type, const ProfilerSampleInfo& a, const ProfilerSampleInfo& b);

private:
    void OnClick() override;

    SortType _sortType = SortType::StartTime;
};

class CloseEmbeddedProfilerBoardButton final : public BaseButton {
    REFLECTED(CloseEmbeddedProfilerBoardButton, BaseButton);

    void OnClick() override;
};

}  // namespace paxhaven
