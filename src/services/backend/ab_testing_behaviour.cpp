/*
 * Watches the shared collection of experiment variables from OnStart on and passes matching
 * additions to the derived class, until the component is destroyed.
 */
#include "services/backend/ab_testing_behaviour.h"

#include "engine/reflect/reflect.h"
#include "services/backend/backend_client_utils.h"

namespace paxhaven {

REFLECT(ABTestingBehaviour, _experimentId);

void ABTestingBehaviour::OnStart() {
    BackendClientUtils::ABTestingVariables()
        .ObserveAdd()
        .Subscribe([this](const CollectionItemEvent<ExperimentVariable>& added) {
            if (added.Value.Name == _experimentId) OnABTestingInitialized(added.Value);
        })
        .AddTo(this);
}

}  // namespace paxhaven
