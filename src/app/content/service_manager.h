#pragma once

#include "app/config/aircraft/service.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class AirportData;

/// The aircraft services of the game, and which of them the loaded airport offers.
class ServiceManager final : public BehaviourSingleton<ServiceManager> {
    REFLECTED(ServiceManager, BehaviourSingleton<ServiceManager>);

public:
    void Initialize(const AirportData& airport, const std::vector<Ref<Service>>& services);

    /// Both are empty when the game has no such service.
    Ref<Service> Get(std::string_view id) const { return FindById(_allServices, id); }
    Ref<Service> Get(ServiceType type) const;
    /// Both log an error when the game has no such service.
    bool IsAvailable(const Ref<Service>& service) const;
    bool IsAvailable(ServiceType type) const;

private:
    std::vector<Ref<Service>> _allServices, _availableServices;
};

namespace ServiceExtensions {
bool IsAvailable(const Ref<Service>& service);
}

}  // namespace paxhaven
