/*
 * Stores the player's airports, the licences and the trust track. An airport is unlocked when it
 * has a row, and whether it is initialized is a separate flag in that row, so the row has to be
 * added first. The trust track keeps two kinds of entries in one table, told apart by their type:
 * a number that is updated in place and a list that grows by inserts.
 */
#include "save/tables/airport_tables.h"

#include "progression/licences/licence.h"
#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

constexpr char kAirport[] = "airport";
constexpr char kAirportLicense[] = "airport_license";
constexpr char kLicenceScreen[] = "licence_screen";
constexpr char kTrustTrack[] = "durev_ad_uzudi";

// The first type has a single row, which is updated; the second gets a row for each threshold.
ENUM(DurevAdUzudiType, MaximumGlobalRelationship, ThresholdRewardsObtained);

sql::InsertInto AddTrustValue(DurevAdUzudiType type, const SqlValue& value) {
    return Database::InsertInto(kTrustTrack).Columns({"type", "value"}).AddValues({type, value});
}

sql::Select TrustValues(DurevAdUzudiType type) {
    return Database::Select({"value"}).From(kTrustTrack).Where("type = ?", type);
}

}  // namespace

void AirportTables::CreateAirportsTable() {
    Db().Write(Database::CreateTable(kAirport,
                                     {{"airport_id", kInteger, kUnique | kNotNull}, {"initialized", kText, kNotNull}}));
}

void AirportTables::AddAvailableAirport(int airportId, bool initialized) {
    // A second insert would break the unique airport_id. The saved flag stays as it is, even when
    // the argument differs from it.
    if (IsAirportUnlocked(airportId)) return;
    Db().Write(
        Database::InsertInto(kAirport).Columns({"airport_id", "initialized"}).AddValues({airportId, initialized}));
}

void AirportTables::SetAirportInitialized(int airportId, bool initialized) {
    // Matches no row for an airport that the player does not have, so AddAvailableAirport must
    // come first.
    Db().Write(Database::Update(kAirport).Set("initialized", initialized).Where(InAirport(airportId)));
}

bool AirportTables::IsAirportInitialized(int airportId) {
    const auto airport = Db().ReadOne<AirportRow>(SelectRows<AirportRow>(kAirport).Where(InAirport(airportId)));
    if (!airport) throw InvalidOperationError(fmt::format("Airport {} is not in the save.", airportId));
    return airport->Initialized;
}

bool AirportTables::IsAirportUnlocked(int airportId) {
    // An empty optional compares as less than 0, so even a missing result would mean locked.
    return Db().ReadOne<int>(CountRows(kAirport).Where(InAirport(airportId))) > 0;
}

std::vector<AirportRow> AirportTables::FetchUnlockedAirports() {
    return Db().Read<AirportRow>(SelectRows<AirportRow>(kAirport));
}

void AirportTables::CreateAirportLicenseTable() {
    Db().Write(Database::CreateTable(
        kAirportLicense, {{"license", kInteger}, {"airport_id", kInteger, kPrimaryKey | kUnique | kNotNull}}));
}

void AirportTables::SetAirportLicense(int airportId, int license) {
    Request(Database::Update(kAirportLicense).Set("license", license).Where(InAirport(airportId)));
}

void AirportTables::CreateLicenceScreenTable() {
    // The key on id is what lets UpdateLicenceScreenLicence replace a licence's row instead of
    // adding another.
    Db().Write(Database::CreateTable(kLicenceScreen, {{"id", kText, kNotNull}, {"state", kText, kNotNull}})
                   .PrimaryKey({"id"}));
}

void AirportTables::RegisterLicenceScreenListeners() {
    // The callback reaches the table through this, so it may run only while the table exists.
    _licenceChanges = LicenceScreenLicence::OnUpdate().Subscribe(
        [this](const LicenceScreenLicence* licence) { UpdateLicenceScreenLicence(licence->Save()); });
}

void AirportTables::UpdateLicenceScreenLicence(const LicenceScreenLicenceRow& licence) {
    RequestOrQueue(Database::Replace(kLicenceScreen).Entity(licence), OnceGameIsReady());
}

std::vector<LicenceScreenLicenceRow> AirportTables::FetchLicenceScreenRows() {
    return Db().Read<LicenceScreenLicenceRow>(SelectRows<LicenceScreenLicenceRow>(kLicenceScreen));
}

void DurevAdUzudiTable::CreateAndInitDurevAdUzudiTable() {
    // The value is text because the column holds both a number and threshold ids.
    Db().Write(Database::CreateTable(kTrustTrack, {{"type", kText, kNotNull}, {"value", kText, kNotNull}}));
    // The update below changes only an existing row and the fetch requires one, so both depend on
    // this first entry.
    Db().Write(AddTrustValue(DurevAdUzudiType::MaximumGlobalRelationship, 0));
}

void DurevAdUzudiTable::DurevAdUzudiUpdateMaximumGlobalRelationship(int globalRelationship) {
    // The number is written without comparing it with the saved one; the caller must pass the new
    // maximum.
    Request(Database::Update(kTrustTrack)
                .Set("value", globalRelationship)
                .Where("type = ?", DurevAdUzudiType::MaximumGlobalRelationship));
}

int DurevAdUzudiTable::DurevAdUzudiFetchMaximumGlobalRelationship() {
    // Throws std::bad_optional_access when the first entry was never added.
    return Db().ReadOne<int>(TrustValues(DurevAdUzudiType::MaximumGlobalRelationship)).value();
}

void DurevAdUzudiTable::DurevAdUzudiAddThresholdRewardsObtained(const std::string& thresholdId) {
    Request(AddTrustValue(DurevAdUzudiType::ThresholdRewardsObtained, thresholdId), RefreshEngineDate::No);
}

std::vector<std::string> DurevAdUzudiTable::DurevAdUzudiFetchThresholdRewardsObtained() {
    // The select sets no order, so callers can't take the list as the order of collecting.
    return Db().Read<std::string>(TrustValues(DurevAdUzudiType::ThresholdRewardsObtained));
}

}  // namespace paxhaven
