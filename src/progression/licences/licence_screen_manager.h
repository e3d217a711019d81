#pragma once

#include "engine/reactive/reactive_collection.h"
#include "foundation/core/behaviour_singleton.h"
#include "progression/licences/licence.h"

namespace paxhaven {

/// The licences of the airport in play. A search gives nothing for one that the airport does not have.
class LicenceScreenManager final : public BehaviourSingleton<LicenceScreenManager> {
    REFLECTED(LicenceScreenManager, BehaviourSingleton);

public:
    /// In this order; a new game has nothing to restore.
    void Initialize();
    void Restore(const std::vector<LicenceScreenLicenceRow>& rows) const;
    void StartListening() const;

    const ReactiveCollection<Ptr<LicenceScreenLicence>>& AllLicences() const { return _allLicences; }
    Ptr<LicenceScreenLicence> FindLicence(std::string_view id) const;
    Ptr<LicenceScreenLicence> FindHaulTypeLicence(HaulType haul) const;
    /// A service is licensed at the shortest haul that the airport serves.
    Ptr<LicenceScreenLicence> FindServiceLicence(std::string_view serviceId) const;

private:
    void OnDestroy() override;
    Ptr<LicenceScreenLicence> Find(const Function<bool(const LicenceScreenLicenceData&)>& matches) const;

    ReactiveCollection<Ptr<LicenceScreenLicence>> _allLicences;
};

namespace LicenseUtils {

/// Whether any airport has ever obtained one whose id contains this.
bool HasLicense(std::string_view licenceId);
/// Whether this airport holds it now; of several hauls, any.
bool HasHaulLicence(HaulType haul);
bool HasHaulLicence(HaulTypeFlags hauls);
/// Whether this airport offers the service to its airlines now: its licence obtained, or none asked for.
bool OffersService(std::string_view serviceId);

}  // namespace LicenseUtils

}  // namespace paxhaven
