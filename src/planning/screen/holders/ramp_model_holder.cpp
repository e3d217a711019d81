/*
 * Rebuilds the ramp models from the airport's ramps and then tells the listeners. Once the game is
 * ready, enabling refreshes at once and follows later changes of the ramps and flights;
 * ForceRefresh runs the same rebuild. Each model takes its flights from the flight holder, so that
 * holder must be up to date first.
 */
#include "planning/screen/holders/ramp_model_holder.h"

#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/terminal/desks.h"
#include "app/startup/game_initialization_status.h"
#include "engine/reactive/combine.h"
#include "foundation/reactive/collection_streams.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/holders/planning_holders.h"
#include "planning/screen/models/planning_models.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

REFLECT(RampModelHolder);

Ptr<RampModel> IRampModelHolder::FindRamp(const std::string& rampUid) const {
    const auto found =
        std::ranges::find_if(RampModels(), [&](const Ptr<RampModel>& ramp) { return ramp->RampUid == rampUid; });
    // The end comes from a second RampModels() call, so an implementation must return the same
    // list by reference each time, not a fresh copy.
    return found == RampModels().end() ? nullptr : *found;
}

int IRampModelHolder::GetRampID(const std::string& rampUid) const {
    const Ptr<RampModel> ramp = FindRamp(rampUid);
    return ramp ? ramp->Id : -1;
}

void RampModelHolder::OnEnable() {
    GameInitializationStatus::GameReady().WhereTrueOnce().Subscribe([this] { Observe(); }).AddToOnDisable(this);
}

void RampModelHolder::Observe() {
    // The planning opens with a row for every ramp, one built while it was closed too.
    RefreshModels();
    // FlightCountUpdated is used rather than FlightUpdated, which also fires as models follow the
    // clock and would rebuild every ramp for that. The throttle folds a burst of changes into one
    // rebuild.
    Merge(ObserveCollectionChanges(GameEngine::BuildableManager().All<Ramp>()).AsUnit(),
          PlanningBinder::Models().Flights().FlightCountUpdated())
        .ThrottleFrame(0)
        .Subscribe([this] { RefreshModels(); })
        .AddToOnDisable(this);
}

void RampModelHolder::RefreshModels() {
    _rampModels.clear();
    for (const Ref<Ramp>& ramp : GameEngine::BuildableManager().All<Ramp>()) {
        const auto desks = std::ranges::count_if(ramp->BoardingDesks(), [](const Ref<BoardingDesk>& desk) {
            return desk->IsActive() && !desk->Twin().Closed.Value();
        });
        const auto inStatus = [&ramp](BuilderStatus status) {
            return static_cast<int>(std::ranges::count_if(
                ramp->BoardingDesks(),
                [status](const Ref<BoardingDesk>& desk) { return desk->CurrentBuilderStatus().Value() == status; }));
        };
        // The values are matched to RampModel's fields by position. The last two are both int, so
        // swapping them would compile and mix up desks being built with desks awaiting a tap.
        _rampModels.push_back(Make<RampModel>(RampModel{
            ramp->RampID().Value(), ramp->UID(), ramp->RampName(), static_cast<int>(desks), ramp->Twin().Closed.Value(),
            ramp->RampHaul(), PlanningBinder::Models().Flights().FlightsByRamp(ramp->UID()),
            inStatus(BuilderStatus::BeingConstructed), inStatus(BuilderStatus::ReadyToActivate)}));
    }
    // Ramps that share a number keep the manager's order. Listeners are told only after the sort.
    std::ranges::stable_sort(_rampModels, {}, [](const Ptr<RampModel>& ramp) { return ramp->Id; });
    _rampUpdated.Trigger();
}

}  // namespace paxhaven
