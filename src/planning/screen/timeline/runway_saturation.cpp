/*
 * Marks the busy times of the shown day with coloured pins along the row. The binder recounts when
 * the drag, the ramps or the timeline change, and hands one count for each occupied step to the
 * adapter on its own object. The adapter drops counts below the first threshold, turns the rest
 * into places along the row, merges those that stand too close, and replaces its whole list of
 * pins.
 */
#include "planning/screen/timeline/runway_saturation.h"

#include <algorithm>

#include "app/config/settings/planning_settings.h"
#include "engine/core/date_time.h"
#include "engine/core/time_span.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/contexts.h"
#include "engine/scene/behaviour.h"
#include "foundation/logging/logs.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/timeline/ramp_slot_helper.h"
#include "planning/screen/timeline/timeline_model.h"

namespace paxhaven {

REFLECT(HeaderRunwaySaturationAdapter, _config, _rampSlotHelper, _colorPins, _pinSpacing, _legend);

// Without a _config there are no levels to compare with, so the check passes.
void HeaderRunwaySaturationAdapter::CheckContent(ContentCheck& check) const {
    check.Require(!_config || _colorPins.size() == _config->RunwaySaturationSeverityLevels().Levels().size(),
                  "each level of severity needs one colour");
}

// Merges pins that stand closer than the spacing to the first of their group, and puts the merged
// pin midway between the group's first and last. With a spacing of 10, pins at 0, 8 and 11 form
// the groups {0, 8} and {11}; the first goes to 4, the second is pushed from 11 to 14.
std::vector<HeaderRunwaySaturationAdapter::Pin> HeaderRunwaySaturationAdapter::ShareCrowdedPins(std::vector<Pin> pins,
                                                                                                float spacing) {
    std::ranges::sort(pins, {}, &Pin::X);
    std::vector<Pin> shared;
    float first = 0, last = 0;
    // Settles the group at the back of the list. It has to run before the next group is pushed,
    // since it writes to the last element and measures from the one before, which must already
    // have its final place.
    const auto place = [&] {
        const float middle = (first + last) / 2;
        shared.back().X = shared.size() < 2 ? middle : std::max(middle, shared[shared.size() - 2].X + spacing);
    };
    for (const Pin& pin : pins) {
        // Measured from the group's first pin rather than its latest, so that a long chain of
        // close pins cannot collapse into a single one.
        if (!shared.empty() && pin.X - first < spacing) {
            last = pin.X;
            // The highest count wins instead of the sum, as each count belongs to a step of its
            // own; the merged pin thus takes the colour of its busiest step.
            shared.back().Flights = std::max(shared.back().Flights, pin.Flights);
            continue;
        }
        if (!shared.empty()) place();
        shared.push_back(pin);
        first = last = pin.X;
    }
    // No later pin closes the last group, so it is settled here.
    if (!shared.empty()) place();
    return shared;
}

// The `flights` of each model holds what the binder below counted: the number of ramps in use at
// that step, not of single flights.
void HeaderRunwaySaturationAdapter::Refresh(const std::vector<RunwaySaturationModel>& models) {
    const RunwaySaturationLevelConfiguration& levels = _config->RunwaySaturationSeverityLevels();
    std::vector<Pin> busy;
    for (const auto& [time, flights] : models) {
        if (levels.HasReachedFirstThreshold(flights))
            busy.push_back({_rampSlotHelper->GetLocalPositionInsideRamp(time).x, flights});
    }
    std::vector<RunwaySaturationViewModel> pins;
    for (const auto& [x, flights] : ShareCrowdedPins(std::move(busy), _pinSpacing)) {
        RunwaySaturationViewModel& pin = pins.emplace_back();
        const auto level = static_cast<std::size_t>(levels.GetSeverityLevel(flights));
        // A level beyond the colours is logged and drawn in the last one: with four colours, level
        // 5 takes index 3.
        if (level >= _colorPins.size())
            Logs::Planning.Error().Write(
                "The color configuration list should be as long as the severity threshold configuration list.");
        pin.Color = _colorPins[std::min(level, _colorPins.size() - 1)];
        pin.HasPosition = true;
        pin.Position = {x, 0, 0};
    }
    if (_legend) _legend->SetActive(!pins.empty());
    ReplaceImmediate(std::move(pins));
}

/// Counts the ramps that have a landing or a take-off in each step, with the dragged flight where it stands.
class HeaderRunwaySaturationBinder final : public Behaviour {
    REFLECTED(HeaderRunwaySaturationBinder, Behaviour);

    // A drag can change the flight and the hovered ramp within one frame; waiting for its end
    // turns such changes into a single recount.
    void OnEnable() override {
        const DraggableModelHandler& drag = PlanningBinder::Models().DragHandler();
        Merge(drag.FlightDragged().AsUnit(), drag.RampModelHover().AsUnit(),
              PlanningBinder::Models().Ramps().RampUpdated(), _timelineModelVariable->Property().AsUnit())
            .ThrottleToEndOfFrame()
            .Subscribe([this] { Refresh(); })
            .AddToOnDisable(this);
    }

    void Refresh() const {
        const DraggableModelHandler& drag = PlanningBinder::Models().DragHandler();
        const OptionalFlight& dragged = drag.FlightDragged().Value();
        const Ptr<RampModel>& hovered = drag.RampModelHover().Value();
        const DateTime day = _timelineModelVariable->Value().value().CurrentDay.Value.Date();
        const int step = PlanningBinder::Config().StepSizeInMinutes();

        // Ordered by minute, so the models built from it run in the order of the day.
        std::map<int, int> rampsByMinute;
        for (const Ptr<RampModel>& ramp : PlanningBinder::Models().Ramps().RampModels()) {
            // A set for each ramp, so a ramp counts once in a step however many of its flights use
            // it. A take-off and the next landing at minute 600 on one ramp give 1; landings at
            // 600 on two ramps give 2.
            std::set<int> minutes;
            const auto count = [&](const FlightModel& flight) {
                minutes.insert(flight.GetLandingTimeMinutesRounded(step));
                minutes.insert(flight.GetTakingOffTimeMinutesRounded(step));
            };
            // A stay across midnight counts on neither day.
            for (const FlightModel& flight : ramp->Flights) {
                // Flights that move with the dragged one are left out where they are stored, or
                // the drag would count at its old place as well as under the pointer.
                if (flight.IsLandingAndTakingOffWithinSameDay(day) && (!dragged || !flight.MovesWith(*dragged)))
                    count(flight);
            }
            // The dragged flight is added to the hovered ramp alone; while it is over none, it
            // counts nowhere.
            if (dragged && hovered && hovered->RampUid == ramp->RampUid &&
                dragged->IsLandingAndTakingOffWithinSameDay(day))
                count(*dragged);
            for (const int minute : minutes) ++rampsByMinute[minute];
        }

        std::vector<RunwaySaturationModel> models;
        for (const auto& [minute, ramps] : rampsByMinute) models.push_back({TimeSpan::FromMinutes(minute), ramps});
        GetComponent<HeaderRunwaySaturationAdapter>()->Refresh(models);
    }

    Ref<TimelineModelReactiveVariable> _timelineModelVariable;
};
REFLECT(HeaderRunwaySaturationBinder, _timelineModelVariable);

}  // namespace paxhaven
