/*
 * Keeps two lists of services, all of them and those the airport offers, and answers lookups from
 * them; Initialize must run first.
 */
#include "app/content/service_manager.h"

#include "app/config/airport_data.h"
#include "foundation/logging/logs.h"

namespace paxhaven {

REFLECT(ServiceManager);

void ServiceManager::Initialize(const AirportData& airport, const std::vector<Ref<Service>>& services) {
    _allServices = _availableServices = services;
    // Compared by id, not by reference. The full list stays whole, so that a known service missing
    // at this airport can be told from an unknown one.
    std::erase_if(_availableServices,
                  [&](const Ref<Service>& each) { return !FindById(airport.Services(), each->Id()); });
}

// Gives the first of that type, or null.
Ref<Service> ServiceManager::Get(ServiceType type) const {
    const auto found = std::ranges::find(_allServices, type, &Service::Type);
    return found == _allServices.end() ? nullptr : *found;
}

bool ServiceManager::IsAvailable(const Ref<Service>& service) const {
    // A known service that the airport lacks gives false without an error.
    if (service && Get(service->Id())) return static_cast<bool>(FindById(_availableServices, service->Id()));
    Logs::Services.Error().Write("Service is null or undefined");
    return false;
}

bool ServiceManager::IsAvailable(ServiceType type) const {
    if (Get(type)) return std::ranges::count(_availableServices, type, &Service::Type) > 0;
    Logs::Services.Error().Write("ServiceType is undefined");
    return false;
}

bool ServiceExtensions::IsAvailable(const Ref<Service>& service) {
    return ServiceManager::Instance()->IsAvailable(service);
}

}  // namespace paxhaven
