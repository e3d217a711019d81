#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "app/config/airlines/contract_type.h"
#include "app/config/settings/planning_settings.h"
#include "engine/assets/assets.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/locale/format.h"
#include "engine/reactive/combine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constants/colors.h"
#include "foundation/reactive/models/any_model.h"
#include "foundation/reactive/models/model_holder.h"
#include "foundation/reactive/models/view_model.h"
#include "planning/autoplanning/auto_planning_screen.h"
#include "planning/autoplanning/auto_planning_views.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/planning_interfaces.h"
#include "planning/screen/timeline/ramp_slot_helper.h"
#include "planning/screen/timeline/timeline_model.h"
#include "ui/framework/binding/selector.h"
#include "ui/widgets/placement_views.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

// What lies along the hours above the rows.

namespace {

std::string HoursAndMinutes(DateTime time) {
    return ToText(time, "HH:mm");
}

}  // namespace

/// Gives the holder of its object a model whenever the minute, the day, the drag or the rows' width changes.
class HeaderTimelineBinder : public Behaviour {
    REFLECTED(HeaderTimelineBinder, Behaviour);

protected:
    virtual AnyModel CreateViewModel(DateTime now, DateTime shownDay, const DraggableModelHandler& drag) const = 0;

    Ref<RampSlotHelper> _rampSlot;

private:
    void OnEnable() override {
        const DraggableModelHandler& drag = PlanningBinder::Models().DragHandler();
        Merge(ObserveFlightsEveryMinutes(*_timeModelVariable).AsUnit(), _timelineModelVariable->Property().AsUnit(),
              drag.FlightDragged().AsUnit(), drag.RampModelHover().AsUnit(), _rampSlot->RampDropZoneSizedUpdated())
            .Subscribe([this, &drag] {
                GetComponent<ModelHolder>()->SetModel(
                    CreateViewModel(_timeModelVariable->Value().value().Value,
                                    _timelineModelVariable->Value().value().CurrentDay.Value.Date(), drag));
            })
            .AddToOnDisable(this);
    }

    Ref<TimeModelReactiveVariable> _timeModelVariable;
    Ref<TimelineModelReactiveVariable> _timelineModelVariable;
};
REFLECT(HeaderTimelineBinder, _rampSlot, _timeModelVariable, _timelineModelVariable);

struct HeaderFlightHoursViewModel final : ViewModel,
                                          IColor,
                                          IRectPosition,
                                          IRectAxisSize,
                                          ISlotTimeColors,
                                          IRunwaySaturationVisible {
    VIEW_MODEL(HeaderFlightHoursViewModel);

    std::string Arrival, Departure;
    bool IsPastDay = false;
    bool HeaderHoursEnabled = false;
};
SELECTOR(StringSelector, HeaderFlightHoursViewModel, Arrival);
SELECTOR(StringSelector, HeaderFlightHoursViewModel, Departure);
SELECTOR(BoolSelector, HeaderFlightHoursViewModel, IsPastDay);
SELECTOR(BoolSelector, HeaderFlightHoursViewModel, HeaderHoursEnabled);

/// The parts of the day that the dragged flight may land in, and its times once it is on a ramp.
class HeaderFlightHoursBinder final : public HeaderTimelineBinder {
    REFLECTED(HeaderFlightHoursBinder, HeaderTimelineBinder);

    AnyModel CreateViewModel(DateTime now, DateTime shownDay, const DraggableModelHandler& drag) const override {
        const OptionalFlight& flight = drag.FlightDragged().Value();
        HeaderFlightHoursViewModel hours;
        hours.SetSlotTimeColors(flight ? flight->SlotTime : SlotTime::ALL);
        if (!flight) return hours;

        hours.RunwaySaturationVisible = true;
        hours.IsPastDay = shownDay < now.Date();
        if (!drag.RampModelHover().Value()) return hours;

        hours.HeaderHoursEnabled = hours.HasPosition = true;
        hours.Color = drag.CanPlaceDraggedFlight() ? _validColor : _invalidColor;
        const Vector3 dayStart = _rampSlot->GetLocalPositionInsideRamp({});
        hours.Position = dayStart;
        hours.Position.x += _rampSlot->GetOffsetInRampFromDuration(flight->LandingTime - shownDay);
        hours.Size = _rampSlot->GetSizeFromDuration(flight->StayDuration);
        // A short stay on narrow rows leaves no room for both times: the pill widens about the flight, within the day.
        if (hours.Size < _leastWidth) {
            const float dayEnd = dayStart.x + _rampSlot->GetSizeFromDuration(TimeSpan::FromDays(1));
            hours.Position.x -= (_leastWidth - hours.Size) / 2;
            hours.Position.x = std::max(dayStart.x, std::min(hours.Position.x, dayEnd - _leastWidth));
            hours.Size = _leastWidth;
        }
        hours.Arrival = HoursAndMinutes(flight->LandingTime);
        hours.Departure = HoursAndMinutes(flight->TakeOffTime);
        return hours;
    }

    Color _validColor, _invalidColor;
    /// Room for the landing and the take-off time side by side.
    float _leastWidth = 0;
};
REFLECT(HeaderFlightHoursBinder, _validColor, _invalidColor, _leastWidth);

struct VerticalClockViewModel final : ViewModel, ILabel, IColor, IRectPosition, IRectAxisSize {
    VIEW_MODEL(VerticalClockViewModel);
};

/// The line of the present time, on today only. During a drag it widens over the time in which flights are locked.
class VerticalClockBinder final : public HeaderTimelineBinder {
    REFLECTED(VerticalClockBinder, HeaderTimelineBinder);

    AnyModel CreateViewModel(DateTime now, DateTime shownDay, const DraggableModelHandler& drag) const override {
        VerticalClockViewModel clock;
        if (shownDay != now.Date()) return clock;

        const OptionalFlight& flight = drag.FlightDragged().Value();
        const bool tooSoon = flight && flight->LandingTime < now + flight->MinimumDelayPlacementBeforeLanding;
        clock.Label = HoursAndMinutes(now);
        clock.Color = tooSoon ? _negativeColor : _regularColor;
        clock.HasPosition = true;
        clock.Position = _rampSlot->GetLocalPositionInsideRamp(now.TimeOfDay());
        clock.Size = kDefaultSizeLine;
        if (flight)
            clock.Size += _rampSlot->DropZoneStepSizeInPixels() *
                          static_cast<float>(PlanningBinder::Config().FlightManipulationDelayInSteps());
        return clock;
    }

    static constexpr float kDefaultSizeLine = 5;
    Color _regularColor = Colors::MissionYellow, _negativeColor = Colors::NegativeValue;
};
REFLECT(VerticalClockBinder, _regularColor, _negativeColor);
SELECTOR(BoolSelector, IRectPosition, HasPosition);

/// While a flight is dragged over a ramp the clock's time gives way to the flight's times, and its line widens over the
/// minutes in which flights may no longer be handled: the line then starts where the rows do, rather than run as a
/// band across the hour written under the parts of the day. It takes its own top back under its time as soon as that
/// shows again, off the ramps or once the flight is let go.
class ClockLineUnderTheHours final : public UiBehaviour {
    REFLECTED(ClockLineUnderTheHours, UiBehaviour);

    void OnCreate() override { _ownTop = -GetRectTransform().OffsetMax().y; }

    void LateUpdate() override {
        RectTransform& line = GetRectTransform();
        const DraggableModelHandler& drag = PlanningBinder::Models().DragHandler();
        const bool timeHidden = drag.FlightDragged().Value() && drag.RampModelHover().Value();
        const float top = -(timeHidden ? _topWhileDragged : _ownTop);
        if (line.OffsetMax().y != top) line.SetOffsetMax({line.OffsetMax().x, top});
    }

    /// From the top of its parent, as its margin is.
    float _topWhileDragged = 0;
    float _ownTop = 0;
};
REFLECT(ClockLineUnderTheHours, _topWhileDragged);

/// Shades the stretch of a row's day that has gone by: today up to the clock, a day gone by whole, a day to come not
/// at all. No flight can land there any more, and the row says so before a card is dropped. It spans its parent, the
/// day, whose width is the whole of it from midnight to midnight.
class PastShade final : public UiBehaviour {
    REFLECTED(PastShade, UiBehaviour);

    void OnEnable() override {
        Merge(ObserveFlightsEveryMinutes(*_timeModelVariable).AsUnit(), _timelineModelVariable->Property().AsUnit())
            .Subscribe([this] {
                const DateTime now = _timeModelVariable->Value().value().Value;
                const DateTime shownDay = _timelineModelVariable->Value().value().CurrentDay.Value.Date();
                float share = 0;
                if (shownDay < now.Date()) share = 1;
                if (shownDay == now.Date()) share = static_cast<float>(now.TimeOfDay().TotalDays());
                GetRectTransform().SetAnchorMin({0, 0});
                GetRectTransform().SetAnchorMax({share, 1});
                GetSceneObject().GetComponent<Image>()->SetEnabled(share > 0);
            })
            .AddToOnDisable(this);
    }

    Ref<TimeModelReactiveVariable> _timeModelVariable;
    Ref<TimelineModelReactiveVariable> _timelineModelVariable;
};
REFLECT(PastShade, _timeModelVariable, _timelineModelVariable);

/// Hides each text of its children that something drawn over it stands on, so that no part of it peeks out beside
/// that: the hours give way to the clock's time and to a dragged flight's times, the parts of the day to the runway's
/// pins. Only what shows counts; of a group, each child that shows. The parts of the day first move aside, a little
/// smaller where that is what it takes.
class TextsGiveWay final : public UiBehaviour {
    REFLECTED(TextsGiveWay, UiBehaviour);

public:
    /// Where a cover `width` wide, at `left` and over `pole` (the line it stands on), had best stand to leave the text
    /// of the box it is in room beside it: there, when that leaves room; else beside its line, away from where the
    /// text has more room, its line still under its edge, `hold` in from it.
    float LeftClearOfTexts(float left, float width, float pole, float hold) const {
        for (const Ref<Text>& text : GetSceneObject().GetComponentsInChildren<Text>()) {
            const RectTransform* box = RectTransform::Of(text->GetSceneObject().Parent());
            if (InACover(text->GetSceneObject()) || !box) continue;
            const Rect part = box->WorldRect();
            const float from = part.x, to = part.x + part.width;
            if (pole < from || pole >= to) continue;
            const float room = WholeWidth(*text) + 2 * kGap * text->GetRectTransform().LossyScale().x;
            if (std::max(left - from, to - left - width) >= room) return left;
            return to - pole >= pole - from ? pole + hold - width : pole - hold;
        }
        return left;
    }

private:
    void LateUpdate() override {
        _shown.clear();
        for (const Ref<RectTransform>& cover : _covers)
            if (cover && cover->GetSceneObject().ActiveInHierarchy()) _shown.push_back(cover->WorldRect());
        for (const Ref<RectTransform>& group : _coverGroups) {
            if (!group || !group->GetSceneObject().ActiveInHierarchy()) continue;
            for (const SceneObject* child : group->GetSceneObject().Children())
                if (child->ActiveInHierarchy()) _shown.push_back(RectTransform::Of(child)->WorldRect());
        }
        for (const Ref<Text>& text : GetSceneObject().GetComponentsInChildren<Text>()) {
            if (InACover(text->GetSceneObject())) continue;  // the clock's own time
            if (_aside) {
                MoveAside(*text);
                continue;
            }
            text->SetEnabled(IsClear(*text));
        }
    }

    bool IsClear(const Text& text) const {
        return std::ranges::none_of(_shown, [&](const Rect& cover) { return Covers(cover, text); });
    }

    /// Each text's own box, as offsets within its parent, and its own size.
    struct Own {
        Vector2 min, max;
        float size = 0;
    };

    const Own& OwnOf(Text& text) {
        const RectTransform& box = text.GetRectTransform();
        return _own.try_emplace(&text, Own{box.OffsetMin(), box.OffsetMax(), text.FontSize()}).first->second;
    }

    /// Its width on the screen at its own size; the least it may be drawn at.
    float WholeWidth(const Text& text) const {
        const auto own = _own.find(&text);
        const float size = text.FontSize(), ownSize = own == _own.end() ? size : own->second.size;
        return size > 0 ? text.PreferredWidth() * ownSize / size * text.GetRectTransform().LossyScale().x : 0;
    }
    float LeastWidth(const Text& text) const { return WholeWidth(text) * std::min(_leastShare, 1.0F); }

    /// Narrows the text's box to the widest stretch of its own that nothing stands over, its words in the middle of
    /// it, when they fit there, if need be a little smaller; gives way when they do not; and takes its whole box and
    /// size back once it is clear.
    void MoveAside(Text& text) {
        RectTransform& box = text.GetRectTransform();
        const Own& own = OwnOf(text);
        const Vector2 firstMin = own.min, firstMax = own.max;
        const float scale = box.LossyScale().x;
        if (scale <= 0) return;
        // The box as it was laid out, before it was narrowed.
        const Rect now = box.WorldRect();
        const float from = now.x - (box.OffsetMin().x - firstMin.x) * scale;
        const float to = now.x + now.width - (box.OffsetMax().x - firstMax.x) * scale;
        const float width = WholeWidth(text), gap = kGap * scale;
        const float middle = (from + to) / 2;
        const bool clear = std::ranges::none_of(_shown, [&](const Rect& cover) {
            return middle - width / 2 - gap < cover.x + cover.width && middle + width / 2 + gap > cover.x;
        });
        if (clear) {
            if (firstMin != box.OffsetMin() || firstMax != box.OffsetMax()) box.SetOffsets(firstMin, firstMax);
            text.SetFontSize(own.size);
            return text.SetEnabled(true);
        }
        std::vector<std::pair<float, float>> taken;
        for (const Rect& cover : _shown)
            if (cover.x < to && cover.x + cover.width > from)
                taken.emplace_back(cover.x - gap, cover.x + cover.width + gap);
        std::ranges::sort(taken);
        std::pair<float, float> widest{from, from};
        float free = from;
        const auto consider = [&](float end) {
            if (end - free > widest.second - widest.first) widest = {free, end};
        };
        for (const auto& [left, right] : taken) {
            consider(left);
            free = std::max(free, right);
        }
        consider(to);
        const float room = widest.second - widest.first;
        const bool fits = width > 0 && room >= LeastWidth(text);
        const Vector2 min = fits ? Vector2{firstMin.x + (widest.first - from) / scale, firstMin.y} : firstMin;
        const Vector2 max = fits ? Vector2{firstMax.x - (to - widest.second) / scale, firstMax.y} : firstMax;
        if (min != box.OffsetMin() || max != box.OffsetMax()) box.SetOffsets(min, max);
        // A hair under the room, so that rounding to the pixel does not cut its last letter.
        text.SetFontSize(fits && room < width ? own.size * room / width * 0.98F : own.size);
        text.SetEnabled(fits);
    }

    bool InACover(const SceneObject& object) const {
        const auto holds = [&](const Ref<RectTransform>& cover) {
            return cover && object.IsChildOf(cover->GetSceneObject());
        };
        return std::ranges::any_of(_covers, holds) || std::ranges::any_of(_coverGroups, holds);
    }

    /// Along the line only, by the width of the written text rather than of its box.
    static bool Covers(const Rect& cover, const Text& text) {
        const RectTransform& box = text.GetRectTransform();
        const Rect world = box.WorldRect();
        const float local = box.GetRect().width;
        const float scale = local > 0 ? world.width / local : 1;
        const float middle = world.x + world.width / 2;
        const float half = (text.PreferredWidth() / 2 + kGap) * scale;
        return middle - half < cover.x + cover.width && middle + half > cover.x;
    }

    static constexpr float kGap = 4;
    std::vector<Ref<RectTransform>> _covers, _coverGroups;
    /// A covered text first moves within its box to where it is clear, and gives way only when there is no room.
    bool _aside = false;
    /// How small, as a share of its own size, a text that moves aside may be drawn to stay in sight.
    float _leastShare = 1;
    std::vector<Rect> _shown;
    std::map<const Text*, Own> _own;
};
REFLECT(TextsGiveWay, _covers, _coverGroups, _aside, _leastShare);

/// Keeps the clock's time on the band of the hours: by midnight it would stand half over the ramps' names, by the day's
/// end half past its last hour. It sits at its anchor on its parent, the line, and slides along the band to its edge.
/// Where it would hide the name of the part of the day under it, it hangs beside its line instead, on the side away
/// from where the name has more room.
class StaysOnTheBand final : public UiBehaviour {
    REFLECTED(StaysOnTheBand, UiBehaviour);

    void LateUpdate() override {
        RectTransform& box = GetRectTransform();
        const RectTransform* parent = RectTransform::Of(GetSceneObject().Parent());
        const float scale = box.LossyScale().x;
        if (!_band || !parent || scale <= 0) return;
        const Rect band = _band->WorldRect(), shown = box.WorldRect(), line = parent->WorldRect();
        float natural = line.x + box.AnchorMin().x * line.width - box.Pivot().x * shown.width;
        if (_clearOf)
            natural = _clearOf->LeftClearOfTexts(natural, shown.width, line.x + line.width / 2, kHold * scale);
        const float left = std::max(band.x, std::min(natural, band.x + band.width - shown.width));
        if (std::abs(left - shown.x) < 0.01F) return;
        const Vector2 at = box.AnchoredPosition();
        box.SetAnchoredPosition({at.x + (left - shown.x) / scale, at.y});
    }

    /// How far in from the time's edge its line stands while it hangs beside it, as a flag on its pole.
    static constexpr float kHold = 6;
    Ref<RectTransform> _band;
    Ref<TextsGiveWay> _clearOf;
};
REFLECT(StaysOnTheBand, _band, _clearOf);

/// On auto-planning's first day, the mark of the earliest time that it may use.
class BufferTimeBinder final : public Behaviour {
    REFLECTED(BufferTimeBinder, Behaviour);

    /// The time is taken once; the mark moves only with the row's geometry.
    void OnEnable() override {
        const Ref<AutoPlanningBinder>& binder = AutoPlanningBinder::Instance();
        const auto& timeline = _timelineModelVariable->Value();
        ModelHolder& holder = *GetComponent<ModelHolder>();
        if (!binder || !timeline || binder->BufferTime().Date() != timeline->CurrentDay.Value.Date())
            return holder.SetModel({});
        const Ref<BufferTimeViewModelFactory> factory = GetComponent<BufferTimeViewModelFactory>();
        factory->RampSlot()
            ->RampDropZoneSizedUpdated()
            .StartWith(Unit{})
            .Subscribe([&holder, factory, buffer = binder->BufferTime()] { holder.SetModel(factory->Create(buffer)); })
            .AddToOnDisable(this);
    }

    Ref<TimelineModelReactiveVariable> _timelineModelVariable;
};
REFLECT(BufferTimeBinder, _timelineModelVariable);

}  // namespace paxhaven
