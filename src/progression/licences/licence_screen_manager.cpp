/*
 * Keeps the licences of the current airport as live objects and answers questions about them.
 * Initialize fills the list, Restore lays saved rows over it, and StartListening then sets the
 * licences to following the game until OnDestroy stops them. The searches by id, haul and service
 * all go through Find, which hands back the first licence whose data satisfies a predicate. Of the
 * LicenseUtils functions, those for hauls and services ask the live list, while HasLicense reads
 * the saved rows.
 */
#include "progression/licences/licence_screen_manager.h"

#include "app/config/aircraft/service.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/core/strings.h"
#include "save/tables/airport_tables.h"

namespace paxhaven {

REFLECT(LicenceScreenManager);

void LicenceScreenManager::Initialize() {
    // Emptied first, so that a second call does not leave each licence in the list twice.
    _allLicences.Clear();
    for (const auto& data : Airport::Current()->Licences()) _allLicences.Add(data->Create());
}

void LicenceScreenManager::Restore(const std::vector<LicenceScreenLicenceRow>& rows) const {
    // A row whose id matches no licence of this airport is passed over, and a licence without a
    // row stays as Initialize made it.
    for (const LicenceScreenLicenceRow& row : rows)
        if (const auto licence = FindLicence(row.Id)) licence->Restore(row);
}

void LicenceScreenManager::StartListening() const {
    for (const auto& licence : _allLicences) licence->StartListening();
}

void LicenceScreenManager::OnDestroy() {
    for (const auto& licence : _allLicences) licence->StopListening();
}

Ptr<LicenceScreenLicence> LicenceScreenManager::Find(
    const Function<bool(const LicenceScreenLicenceData&)>& matches) const {
    for (const auto& licence : _allLicences)
        if (matches(*licence->LicenceData())) return licence;
    return nullptr;
}

Ptr<LicenceScreenLicence> LicenceScreenManager::FindLicence(std::string_view id) const {
    return Find([=](const LicenceScreenLicenceData& data) { return data.Id() == id; });
}

Ptr<LicenceScreenLicence> LicenceScreenManager::FindHaulTypeLicence(HaulType haul) const {
    // Service licences carry a haul type too, so without the IsService test one of them could be
    // returned in place of the haul's own.
    return Find([=](const LicenceScreenLicenceData& data) { return !data.IsService() && data.GetHaulType() == haul; });
}

Ptr<LicenceScreenLicence> LicenceScreenManager::FindServiceLicence(std::string_view serviceId) const {
    // The search for the minimum starts from LongHaul, which is therefore the result when the
    // airport lists no haul types.
    HaulType shortest = HaulType::LongHaul;
    for (const HaulType haul : Airport::Current()->HaulTypes()) shortest = std::min(shortest, haul);
    return Find([=](const LicenceScreenLicenceData& data) {
        return data.IsService() && data.GetHaulType() == shortest && data.GetService()->Id() == serviceId;
    });
}

bool LicenseUtils::HasLicense(std::string_view licenceId) {
    return std::ranges::any_of(Saved<AirportTables>().FetchLicenceScreenRows(), [=](const auto& row) {
        // Lost counts as well as Obtained, so losing a licence does not turn the answer back to
        // false.
        return (row.State == LicenceState::Obtained || row.State == LicenceState::Lost) && Contains(row.Id, licenceId);
    });
}

bool LicenseUtils::HasHaulLicence(HaulType haul) {
    // Any of them: a haul may have several licences, the first still to be obtained when a later one is.
    for (const Ptr<LicenceScreenLicence>& licence : LicenceScreenManager::Instance()->AllLicences()) {
        const LicenceScreenLicenceData& data = *licence->LicenceData();
        if (!data.IsService() && data.GetHaulType() == haul && licence->IsObtained()) return true;
    }
    return false;
}

bool LicenseUtils::HasHaulLicence(HaulTypeFlags hauls) {
    // Flags for hauls outside kCommercialHauls have no effect, and the walk ends at the first haul
    // that is held.
    return std::ranges::any_of(kCommercialHauls, [=](HaulType haul) {
        return HasFlag(hauls, HaulTypeExtensions::ToFlag(haul)) && HasHaulLicence(haul);
    });
}

bool LicenseUtils::OffersService(std::string_view serviceId) {
    const auto licence = LicenceScreenManager::Instance()->FindServiceLicence(serviceId);
    return !licence || licence->IsObtained();
}

}  // namespace paxhaven
