#pragma once

#include "engine/core/statics.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "planning/screen/models/planning_models.h"

namespace paxhaven {

/// While it is on, the planned flights of every row can be moved and deleted.
class FlightsEditingMode {
public:
    static const ReadOnlyReactiveProperty<bool>& Enabled() { return *_enabled; }
    static void SetFlightEditEnabled(bool canEditFlight) { _enabled->SetValue(canEditFlight); }
    /// The player held a flight that is locked.
    static const Subject<FlightModel>& AttemptFlightEditFailed() { return *_editFailed; }

private:
    static inline Static<ReactiveProperty<bool>> _enabled;
    static inline Static<Subject<FlightModel>> _editFailed;
};

}  // namespace paxhaven
