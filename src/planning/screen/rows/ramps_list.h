#pragma once

#include "engine/core/function.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/rows/folded_ramps.h"
#include "planning/screen/timeline/timeline_model.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"

namespace paxhaven {

class FlightsBinder;
class RectTransform;
class TogglePlanningSidePanel;
class ViewHolder;
struct RampModel;

/// One row for each ramp. It remembers which are folded.
class RampsAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(RampsAdapter, MultipleViewTypeAdapter);

public:
    static constexpr float UnfoldedRampHeight = 168;
    static constexpr float FoldedRampHeight = 90;

    /// The rows are in sight up to `inSightUntil`, a fraction of the day; a refused card's reason takes `reasonRoom`
    /// of it beside the card.
    void RefreshFromModels(std::vector<Ptr<RampModel>> ramps, TimeModel now, DateTime shownDay, OptionalFlight dragged,
                           std::string hoveredRampUid, float inSightUntil = 1, float reasonRoom = 0.25F);
    /// A refused drop's reason stands on the row it was let go over, until called again with no flight.
    void ShowRefusal(OptionalFlight flight, std::string rampUid);
    float AllRampsHeight() const { return _allRampsHeight; }
    const PlanningPlayerPrefUtils::FoldedRamps& RampFoldedStatusByUid() const { return _folded; }
    Observable<Unit> RampViewHoldersUpdated() const { return _viewHoldersUpdated; }

    bool HasStableIds() const override { return true; }
    void OnBindViewHolder(ViewHolder& holder, int position) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    TemplateMap GetViewHolderByType() const override { return {{0, _ramp}, {1, _inactiveRamp}}; }
    void Refresh();
    void ToggleRampFoldedStatus(const std::string& uid);

    Ref<ViewHolder> _ramp, _inactiveRamp;
    std::vector<Ptr<RampModel>> _ramps;
    TimeModel _now;
    DateTime _shownDay;
    OptionalFlight _dragged;
    std::string _hoveredRampUid;
    OptionalFlight _refused;
    std::string _refusedOverUid;
    float _inSightUntil = 1;
    float _reasonRoom = 0.25F;
    PlanningPlayerPrefUtils::FoldedRamps _folded;
    /// Kept, so that a row which has not changed compares equal.
    std::map<std::string, Action> _toggles;
    bool _dirty = false;
    float _allRampsHeight = 0;
    Subject<> _viewHoldersUpdated;
};

/// Refreshes the rows when the ramps change, when a drag reaches another ramp or crosses the present, and when the
/// side panel comes over the end of the day or leaves it.
class RampsBinder final : public Behaviour {
    REFLECTED(RampsBinder, Behaviour);

public:
    /// Of the rows in view, from the top.
    std::vector<Ref<FlightsBinder>> FlightsBinders() const;

private:
    void OnEnable() override;
    TimeModel Now() const { return _timeModelVariable->Value().value(); }
    /// How much of the day the rows show beside the side panel, as a fraction of it.
    float InSightUntil() const;
    /// What a reason beside a card takes of the day.
    float ReasonRoom() const;

    Ref<RampsAdapter> _adapter;
    Ref<TimeModelReactiveVariable> _timeModelVariable;
    Ref<TimelineModelReactiveVariable> _timelineModelVariable;
    Ref<TogglePlanningSidePanel> _sidePanel;
    Subscription _refusalFades;
    /// The stretch of the day in the rows, and what the open side panel leaves beside it.
    Ref<RectTransform> _timeline, _besidePanel;
};

}  // namespace paxhaven
