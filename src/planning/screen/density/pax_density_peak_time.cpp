/*
 * Marks on the passenger chart when the terminal is at or over its capacity and which bars are
 * highest, and explains a saturated stretch in a popup when its marker is tapped. Refresh copies
 * the day's data, destroys what the last call drew and builds markers and peak lines from two
 * static functions that read only their arguments. The toggle then shows or hides the markers'
 * group without redrawing. Each frame the time tag reads the current peak lines and moves itself
 * clear of their values, so the list of lines is shared between the two.
 */
#include "planning/screen/density/pax_density_peak_time.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/locale/culture.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/text/strings.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "planning/screen/density/ui_pax_density.h"
#include "planning/timeline/time_utility.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

namespace {

// Points into the data itself, so the result is good only while that data lives unchanged. It is
// null when no map was made for the interval. The entries come in order of start time, which both
// callers rely on.
const std::map<std::int64_t, int>* TotalsOf(const PaxDensityData& data, int interval) {
    const auto map = data.maps.find(interval);
    return map == data.maps.end() ? nullptr : &map->second.TotalPassengersByStartTimestamp;
}

/// The room left between the time's tag and a peak line's value, in the interface's units.
constexpr float kTagGap = 8;

/// The position of a time of day in a container; the next midnight is its right edge, and not its left.
float PositionOf(DateTime time, DateTime dayStart, const RectTransform& container) {
    if (time >= dayStart.AddDays(1)) return container.Size().x;
    return TimeUtility::GetPositionFromTime(time, container);
}

}  // namespace

REFLECT(UIPaxDensityPeakTimeTimeline, _fixedImage, _animatedImage);
REFLECT(UIPaxDensityPeakTime, _toggle, _saturationMarkerTemplate, _peakLineTemplate, _saturationPopup,
        _saturationMarkerContainer, _peakLineContainer, _saturationMarkerGroup, _timeline);
REFLECT(UIPaxDensityTimeTag, _peakTime);
REFLECT(UIPaxDensitySaturationMarker);
REFLECT(UIPaxDensityPeakLine, _line, _text);
REFLECT(UIPaxDensitySaturationPopup, _canvasGroup, _timeIntervalDetails, _saturationProjection, _currentCapacity,
        METHOD(Close));

// A speed of 0 stops the scroll without hiding the image, and both images take the same colour.
void UIPaxDensityPeakTimeTimeline::SetEnabled(bool on) {
    const Color color = on ? Colors::OkGreen : Color::White().WithAlpha(0.3F);
    _fixedImage->SetColor(color);
    _animatedImage->SetColor(color);
    _animatedImage->Values().SetFloat(ScrollSpeed, on ? 1.0F : 0.0F);
}

void UIPaxDensityPeakTimeTimeline::OnDisable() {
    _animatedImage->Values().SetFloat(ScrollSpeed, 1.0F);
}

void UIPaxDensityPeakTime::Initialize(const Ref<UIPaxDensityConfig>&) {
    _saturationMarkers.clear();
    _peakLines.clear();
    // Set silently, so OnToggleValueChanged first runs when the toggle really changes.
    _toggle->SetIsOnWithoutNotify(true);
    _toggle->OnValueChanged().Subscribe([this](bool on) { OnToggleValueChanged(on); }).AddTo(this);
}

void UIPaxDensityPeakTime::Refresh(const std::optional<PaxDensityData>& data, ChartType mode, int interval,
                                   int maxGraduation) {
    // Stored before the check because the draw methods dereference _currentData unchecked; they
    // may run only after the return below has been passed.
    _currentData = data;
    Clear();
    if (!data) return;
    DrawSaturationMarkers(interval);
    // Peak lines belong to the bars, so a line chart gets the saturation markers alone.
    if (mode == ChartType::Bar) DrawPeakLines(interval, maxGraduation);
}

void UIPaxDensityPeakTime::Clear() {
    for (auto marker = _saturationMarkers.rbegin(); marker != _saturationMarkers.rend(); ++marker)
        if (*marker) Destroy(&(*marker)->GetSceneObject());
    for (auto line = _peakLines.rbegin(); line != _peakLines.rend(); ++line)
        if (*line) Destroy(&(*line)->GetSceneObject());
    // Emptied at once, so that PeakLines() no longer hands the time tag lines that are being
    // destroyed.
    _saturationMarkers.clear();
    _peakLines.clear();
}

// One pass in time order, with the stretch being built held in open. With a capacity of 100 and
// hourly totals of 80 at 08:00, 100 at 09:00, 130 at 10:00 and 90 at 11:00, the result is one
// period from 09:00 to 11:00 with a peak of 130.
std::vector<UIPaxDensityPeakTime::SaturationPeriodInfo> UIPaxDensityPeakTime::CalculateSaturationPeriods(
    const PaxDensityData& data, int interval) {
    std::vector<SaturationPeriodInfo> periods;
    const auto* totals = TotalsOf(data, interval);
    if (!totals) return periods;
    std::optional<SaturationPeriodInfo> open;
    for (const auto& [start, total] : *totals) {
        // A total equal to the capacity already counts as saturated. Only a bucket below it ends a
        // stretch, so a start that is absent from the map does not split one.
        if (total < data.paxCapacity) {
            // The exchange empties open as it hands the period over, so the next saturated bucket
            // begins a new one.
            if (open) periods.push_back(*std::exchange(open, std::nullopt));
            continue;
        }
        if (!open) open = SaturationPeriodInfo{.capacity = data.paxCapacity, .start = DateTime::FromUnixSeconds(start)};
        // The end is that of the latest bucket, not its start: an hourly bucket at 23:00 ends at
        // the next midnight.
        open->end = DateTime::FromUnixSeconds(start + interval);
        open->peak = std::max(open->peak, total);
    }
    // Saturation that lasts until midnight is a stretch too.
    if (open) periods.push_back(*open);
    return periods;
}

// The day's highest total picks the case. With a capacity of 100 and quarter highs of 40, 150, 120
// and 100, only 150 and 120 get a line. If the day's highest is exactly 100, the second case
// applies and gives one line, although that hour also has a saturation marker.
std::vector<std::pair<std::int64_t, int>> UIPaxDensityPeakTime::GetPeakBuckets(const PaxDensityData& data,
                                                                               int interval) {
    std::vector<std::pair<std::int64_t, int>> peaks;
    const auto* totals = TotalsOf(data, interval);
    if (!totals || totals->empty()) return peaks;
    int highest = 0;
    for (const auto& [start, total] : *totals) highest = std::max(highest, total);
    if (highest > data.paxCapacity) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            std::optional<std::pair<std::int64_t, int>> best;
            for (const auto& [start, total] : *totals) {
                const int hour = DateTime::FromUnixSeconds(start).Hour();
                // Whole-number division: hours 0 to 5 give quarter 0, 6 to 11 give 1, and 18 to 23
                // give 3.
                if (hour / 6 != quarter) continue;
                // The strict comparison keeps the earliest of equal totals, as the break in the
                // other case does.
                if (!best || total > best->second) best = {start, total};
            }
            if (best && best->second > data.paxCapacity) peaks.push_back(*best);
        }
    } else if (highest > 0) {
        for (const auto& [start, total] : *totals) {
            if (total == highest) {
                peaks.emplace_back(start, total);
                break;
            }
        }
    }
    return peaks;
}

void UIPaxDensityPeakTime::DrawSaturationMarkers(int interval) {
    for (const SaturationPeriodInfo& period : CalculateSaturationPeriods(*_currentData, interval))
        CreateSaturationMarker(period);
}

void UIPaxDensityPeakTime::CreateSaturationMarker(const SaturationPeriodInfo& period) {
    const Ref<UIPaxDensitySaturationMarker> marker =
        Instantiate(_saturationMarkerTemplate, &_saturationMarkerContainer->GetSceneObject());
    marker->Initialize(period);
    marker->SetCallback([this](const SaturationPeriodInfo& info) { OnSaturationMarkerClicked(info); });
    // Both ends are measured from the day of the start. Taken from its own date, an end at the
    // next midnight would fall on the left edge and make the width negative.
    const DateTime dayStart = period.start.Date();
    const float start = PositionOf(period.start, dayStart, *_saturationMarkerContainer);
    const float end = PositionOf(period.end, dayStart, *_saturationMarkerContainer);
    marker->SetPosition(start);
    marker->SetWidth(end - start);
    // Shown only once it has its period, place and width.
    marker->GetSceneObject().SetActive(true);
    _saturationMarkers.push_back(marker);
}

void UIPaxDensityPeakTime::DrawPeakLines(int interval, int maxGraduation) {
    for (const auto& [start, total] : GetPeakBuckets(*_currentData, interval))
        CreatePeakLine(start, total, maxGraduation, interval);
}

void UIPaxDensityPeakTime::CreatePeakLine(std::int64_t start, int value, int maxGraduation, int interval) {
    const Ref<UIPaxDensityPeakLine> line = Instantiate(_peakLineTemplate, &_peakLineContainer->GetSceneObject());
    // Over the middle of the bar that it marks.
    const float x = TimeUtility::GetPositionFromTime(start + interval / 2, *_peakLineContainer);
    // The cap keeps a value above the axis inside the container, and an axis of 0 or less gives
    // full height instead of a division by zero. A value of 150 on an axis of 200 in a container
    // 80 high gives a line of 60.
    const float ratio =
        maxGraduation <= 0 ? 1.0F : std::min(static_cast<float>(value) / static_cast<float>(maxGraduation), 1.0F);
    line->SetPositionAndValue(x, value, ratio * _peakLineContainer->Size().y);
    line->GetSceneObject().SetActive(true);
    _peakLines.push_back(line);
}

void UIPaxDensityPeakTime::OnToggleValueChanged(bool on) {
    CanvasGroupExtensions::SetVisible(*_saturationMarkerGroup, on);
    _timeline->SetEnabled(on);
}

void UIPaxDensityPeakTime::OnSaturationMarkerClicked(const SaturationPeriodInfo& period) {
    // Filled before it opens, so it never shows the previous period's text.
    _saturationPopup->Refresh(period);
    _saturationPopup->Open();
}

void UIPaxDensitySaturationMarker::SetPosition(float x) {
    RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void UIPaxDensitySaturationMarker::SetWidth(float width) {
    RectTransform& rect = GetRectTransform();
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void UIPaxDensitySaturationMarker::OnPointerClick(PointerEvent&) {
    if (_callback) _callback(_info);
}

void UIPaxDensityPeakLine::SetPositionAndValue(float x, int value, float height) {
    RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    _line->SetSizeDelta({6, height});
    _text->SetText(std::to_string(value));
    _value = value;
}

void UIPaxDensityTimeTag::LateUpdate() {
    RectTransform& tag = GetRectTransform();
    // Taken once, before the first shift. Read again later, it would include the shift, and the
    // tag would no longer return to its place.
    if (!_home) _home = tag.AnchoredPosition().y;
    // World size of one interface unit: a tag 20 units high that measures 30 in the world gives
    // 1.5, and the gap of 8 becomes 12. Without a height there is no scale, and the division
    // further down needs one.
    const float unit = tag.Size().y > 0 ? tag.WorldRect().height / tag.Size().y : 0;
    if (unit <= 0) return;
    // Where it would stand at home, then raised past each value it meets, from the lowest up.
    Rect home = tag.WorldRect();
    // Takes back the shift of earlier frames, so each frame starts from the home place and the tag
    // comes down again when the way is free.
    home.y += (*_home - tag.AnchoredPosition().y) * unit;
    std::vector<Rect> values;
    for (const Ref<UIPaxDensityPeakLine>& line : _peakTime->PeakLines())
        if (line && line->GetSceneObject().ActiveInHierarchy()) values.push_back(line->ValueRect());
    // Lowest first, because rising past one value can bring the tag onto a higher one that the
    // loop has still to test. With a scale of 1, a tag 20 high at 0 meets a value from 10 to 30
    // and goes to 38, then meets one from 50 to 70 and goes to 78.
    std::ranges::sort(values, {}, &Rect::y);
    const float gap = kTagGap * unit;
    Rect at = home;
    for (const Rect& value : values)
        if (value.x - gap < at.Max().x && at.x < value.Max().x + gap && value.y - gap < at.Max().y &&
            at.y < value.Max().y + gap)
            at.y = value.Max().y + gap;
    // The world shift is turned back into interface units before it is added to the home place.
    const float y = *_home + (at.y - home.y) / unit;
    if (y != tag.AnchoredPosition().y) tag.SetAnchoredPosition({tag.AnchoredPosition().x, y});
}

Rect UIPaxDensityPeakLine::ValueRect() const {
    // The text's parent is the box that is measured, not the text; without one the result is an
    // empty rectangle.
    const SceneObject* tag = _text->GetSceneObject().Parent();
    const RectTransform* box = tag ? RectTransform::Of(tag) : nullptr;
    return box ? box->WorldRect() : Rect{};
}

void UIPaxDensitySaturationPopup::Refresh(const UIPaxDensityPeakTime::SaturationPeriodInfo& period) {
    const Culture& culture = Culture::Current();
    const std::string risk = culture.ToLower(Translations::Translate(HighRiskLocKey));
    const std::string day = Translations::Translate("WeekDays/" + ToString(period.start.GetDayOfWeek()));
    const std::string icon = TextIconSheetExtensions::ToSpriteTag(TextIconSheet::Pax);
    // The peak is the total of a single bucket, so the text "/hour" fits buckets of 3600 seconds.
    const std::string peak = Format("{0}{1}/hour", period.peak, icon);
    const std::string capacity = Format("{0}{1}/hour", period.capacity, icon);

    std::string details = Translations::Translate(SaturationDetailsLocKey);
    // Only the inserted word is coloured here, while the projection below is coloured as a whole
    // sentence.
    details = ReplaceAll(details, "#DAYOFWEEK", StringExtensions::ToColored(day, Colors::MissionYellow));
    details = ReplaceAll(details, "#START", ToText(period.start, "HH:mm"));
    // A stretch that lasts until midnight reads as ending at 00:00.
    details = ReplaceAll(details, "#END", ToText(period.end, "HH:mm"));
    details = ReplaceAll(details, "#RISKLEVEL", StringExtensions::ToColored(risk, Colors::NegativeValue));
    details = ReplaceAll(details, "#TERMINAL", "A");
    _timeIntervalDetails->SetText(details);
    _saturationProjection->SetText(StringExtensions::ToColored(
        ReplaceAll(Translations::Translate(ProjectionLocKey), "#SATURATION", peak), Colors::NegativeValue));
    _currentCapacity->SetText(
        ReplaceAll(ReplaceAll(Translations::Translate(CapacityLocKey), "#TERMINAL", "A"), "#CAPACITY", capacity));
}

void UIPaxDensitySaturationPopup::Open() {
    CanvasGroupExtensions::SetVisible(*_canvasGroup, true);
}

void UIPaxDensitySaturationPopup::Close() {
    CanvasGroupExtensions::SetVisible(*_canvasGroup, false);
}

bool UIPaxDensitySaturationPopup::IsOpen() const {
    // Read from the same group that Open and Close set, so there is no second flag to keep in
    // step.
    return CanvasGroupExtensions::IsVisible(*_canvasGroup);
}

}  // namespace paxhaven
