/*
 * Keeps the board of measures and draws its rows. Each sample is shared between the profiler,
 * which stops it, and the row bound to it, which reads it again on each update. The sort and close
 * buttons reach the board through one shared reference, set when the board is created.
 */
#include "devtools/profiler/embedded_profiler_board.h"

#include <algorithm>

#include <fmt/format.h>

#include "devtools/panel/debug_panel.h"
#include "engine/core/statics.h"
#include "engine/io/preferences.h"
#include "engine/locale/culture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/widgets/reactive_view_holders.h"

namespace paxhaven {
namespace {

Static<Ref<EmbeddedProfilerBoard>> board;

}  // namespace

REFLECT(ProfilerSampleAdapter);
REFLECT(EmbeddedProfilerBoard, _adapter);
REFLECT(ProfilerSampleView, _name, _startedTime, _value, _background, _errorImage, _runningColor, _stoppedColor);
REFLECT(SortEmbeddedProfilerBoardButton, _sortType);
REFLECT(CloseEmbeddedProfilerBoardButton);

TimeSpan ProfilerSampleInfo::ElapsedTime() const {
    const auto elapsed = _stopped.value_or(Clock::now()) - _started;
    // A tick is 100 nanoseconds: 1.5 seconds is 1,500,000,000 nanoseconds, so 15,000,000 ticks.
    return TimeSpan::FromTicks(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100);
}

void ProfilerSampleInfo::Stop(bool error) {
    _error = error;
    if (!_stopped) _stopped = Clock::now();
}

void ProfilerSampleAdapter::Sort(const Function<bool(const ProfilerSampleInfo&, const ProfilerSampleInfo&)>& before) {
    // The items are copied out before the list is cleared, and the shared pointers keep the
    // samples alive until they are added back.
    std::vector<Ptr<ProfilerSampleInfo>> items = Items().ToList();
    // Being stable, the sort leaves equal rows in their former order, so sorting by name and then
    // by error keeps the names in order within each half.
    std::ranges::stable_sort(items, [&](const auto& a, const auto& b) { return before(*a, *b); });
    Clear();
    for (Ptr<ProfilerSampleInfo>& item : items) Add(std::move(item));
}

Ref<EmbeddedProfilerBoard> EmbeddedProfilerBoard::Instance() {
    return *board;
}

void EmbeddedProfilerBoard::OnCreate() {
    *board = this;
    // The reference is set whatever the preference says, so a board hidden here still takes new
    // entries.
    GetSceneObject().SetActive(DebugPreferences::GetShowEmbeddedProfilerBoardValue());
}

Ptr<ProfilerSampleInfo> EmbeddedProfilerBoard::AddProfilerEntry(std::string name, float startTime) {
    auto info = Make<ProfilerSampleInfo>(std::move(name), startTime);
    _adapter->Add(info);
    return info;
}

// Works on the absolute tick count and puts the sign back in front. For 937,845,000,000 ticks it
// finds 1 day, 26 % 24 = 2 hours, 3 minutes, 4 seconds and a fraction of 5,000,000, which gives
// "1.02:03:04.5000000".
std::string ProfilerSampleView::FormatElapsed(TimeSpan elapsed) {
    std::int64_t ticks = elapsed.Ticks();
    const char* sign = ticks < 0 ? "-" : "";
    ticks = ticks < 0 ? -ticks : ticks;
    const std::int64_t days = ticks / TimeSpan::kTicksPerDay;
    const std::int64_t hours = ticks / TimeSpan::kTicksPerHour % 24;
    const std::int64_t minutes = ticks / TimeSpan::kTicksPerMinute % 60;
    const std::int64_t seconds = ticks / TimeSpan::kTicksPerSecond % 60;
    const std::int64_t fraction = ticks % TimeSpan::kTicksPerSecond;
    std::string text = days > 0 ? fmt::format("{}{}.", sign, days) : std::string(sign);
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (fraction != 0) text += fmt::format(".{:07}", fraction);
    return text;
}

void ProfilerSampleView::OnCreate() {
    GetComponent<PXHReactiveViewHolder>()
        ->ObserveBindData<ProfilerSampleInfo>()
        .Subscribe([this](const Ptr<ProfilerSampleInfo>& info) { Refresh(info); })
        .AddTo(this);
}

void ProfilerSampleView::Refresh(const Ptr<ProfilerSampleInfo>& info) {
    _info = info;
    _name->SetText(info->Name);
    _startedTime->SetText(fmt::format("{}", info->StartTime));
    RefreshTime();
}

void ProfilerSampleView::Update() {
    // There is no sample before the first bind, nor after a disable, which clears it.
    if (_info) RefreshTime();
}

void ProfilerSampleView::RefreshTime() {
    _value->SetText(FormatElapsed(_info->ElapsedTime()));
    _errorImage->GetSceneObject().SetActive(_info->Error());
    _background->SetColor(_info->IsRunning() ? _runningColor : _stoppedColor);
}

// Long times, failures and running measures go first, while names and start times ascend. With
// Error, a failed sample goes above a good one, and two failed ones are equal.
bool SortEmbeddedProfilerBoardButton::Before(SortType type, const ProfilerSampleInfo& a, const ProfilerSampleInfo& b) {
    switch (type) {
        case SortType::ElapsedTime: return a.ElapsedTime() > b.ElapsedTime();
        case SortType::Error: return a.Error() && !b.Error();
        case SortType::Name: return Culture::Current().Compare(a.Name, b.Name) < 0;
        case SortType::Running: return a.IsRunning() && !b.IsRunning();
        case SortType::StartTime: break;
    }
    return a.StartTime < b.StartTime;
}

void SortEmbeddedProfilerBoardButton::OnClick() {
    const Ref<EmbeddedProfilerBoard> shown = EmbeddedProfilerBoard::Instance();
    if (!shown) return;
    // The order is applied once per tap; rows added afterwards are not sorted in.
    shown->Sort(
        [type = _sortType](const ProfilerSampleInfo& a, const ProfilerSampleInfo& b) { return Before(type, a, b); });
}

void CloseEmbeddedProfilerBoardButton::OnClick() {
    if (const Ref<EmbeddedProfilerBoard> shown = EmbeddedProfilerBoard::Instance()) shown->Close();
}

}  // namespace paxhaven
