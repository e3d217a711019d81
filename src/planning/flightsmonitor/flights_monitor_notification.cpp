#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_ready_behaviour.h"
#include "datastores/badges/attach_to_tree_element.h"
#include "datastores/badges/path_holders.h"
#include "engine/reflect/reflect.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_buildings.h"

namespace paxhaven {

// The badge of the flights monitor shows once the airport has a control tower, until the player has seen it.

/// Gives the loaded airport a leaf for as long as its simulation holds a control tower.
class FlightsMonitorNotificationBadgeManager final : public GameReadyBehaviour {
    REFLECTED(FlightsMonitorNotificationBadgeManager, GameReadyBehaviour);

    void OnGameReady() override {
        AttachToTreeElement(SimulationEngineData::Instance().EngineATCList, _flightsManagerTreeElement,
                            [](const Ptr<EngineATC>&) { return Airport::Current()->Id(); })
            .AddTo(this);
    }

    Ref<NotificationBadgeTreeElement> _flightsManagerTreeElement;
};
REFLECT(FlightsMonitorNotificationBadgeManager, _flightsManagerTreeElement);

/// Tells the monitor's badge which airport's leaf it stands for: the loaded airport, or the last one played.
class FlightsMonitorNotificationPathHolder final : public Behaviour, public INotificationBadgePathHolder {
    REFLECTED(FlightsMonitorNotificationPathHolder, Behaviour);

public:
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override { return _path; }

private:
    void OnCreate() override { _path.SetValue(Airport::Current()->Id()); }

    ReactiveProperty<std::optional<std::string>> _path;
};
REFLECT(FlightsMonitorNotificationPathHolder);

}  // namespace paxhaven
