#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace paxhaven {

class EngineSeatPackage;
class PAXServiceEngineEquipment;

/// The open places that offer each passenger service, for the shopping of a replay. No building may go meanwhile.
class ServiceTables {
public:
    struct Places {
        std::vector<PAXServiceEngineEquipment*> Shops, Services;
        std::vector<const EngineSeatPackage*> Seats;
    };

    ServiceTables();
    const Places& Offering(const std::string& serviceId) const;

private:
    std::unordered_map<std::string, Places> _byService;
    Places _none;
};

}  // namespace paxhaven
