/*
 * Holds the list of ramp models the planning reads, refilled as a whole by RefreshModels, whether
 * ForceRefresh or the streams set up in Observe ask for it.
 */
#pragma once

#include "engine/reactive/observable.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "planning/screen/holders/planning_holders.h"

namespace paxhaven {

struct RampModel;

class RampModelHolder final : public Behaviour, public IRampModelHolder {
    REFLECTED(RampModelHolder, Behaviour);

public:
    Observable<Unit> RampUpdated() const override { return _rampUpdated; }
    const std::vector<Ptr<RampModel>>& RampModels() const override { return _rampModels; }
    void ForceRefresh() override { RefreshModels(); }

private:
    void OnEnable() override;
    void Observe();
    void RefreshModels();

    // Refilled in place: a Ptr kept from before a refresh still points to the old model.
    std::vector<Ptr<RampModel>> _rampModels;
    Subject<> _rampUpdated;
};

}  // namespace paxhaven
