#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/timeline/timeline_model.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"

namespace paxhaven {

class ViewHolder;

/// The blocks of one ramp's row.
class FlightsAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(FlightsAdapter, MultipleViewTypeAdapter);

public:
    /// Replaces the blocks at once, or in the next frame when not immediate; a later refresh overrides a pending one.
    /// The lesson's ghost, when there is one, stands over them.
    void Refresh(const std::vector<FlightModel>& flights, DateTime shownDay, bool isDraggingFlight,
                 const OptionalFlight& justPlaced, bool immediate = true, const OptionalFlight& lessonGhost = {});
    bool IsCursorOverFlight() const;

    bool HasStableIds() const override { return true; }
    void OnBindViewHolder(ViewHolder& holder, int position) override;

private:
    TemplateMap GetViewHolderByType() const override;
    void OnDisable() override { _replace = {}; }

    Ref<ViewHolder> _flight, _flightMovable, _ghostFlight, _lessonGhostFlight;
    Subscription _replace;
};

/// Chooses the flights that its row shows.
class FlightsBinder final : public Behaviour {
    REFLECTED(FlightsBinder, Behaviour);

public:
    /// With the tutorial's ghost when the planning shows one on this row's ramp.
    void Refresh(bool immediate = true);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowPlacement(const OptionalFlight& flight);
    DateTime ShownDay() const { return _timelineModelVariable->Value().value().CurrentDay.Value.Date(); }

    Ref<FlightsAdapter> _adapter;
    Ref<TimelineModelReactiveVariable> _timelineModelVariable;
    std::string _currentRampUid;
    OptionalFlight _latestFlightPlaced;
};

}  // namespace paxhaven
