/*
 * Repairs rows of a save: wear upgrades, totem skins, doubled decorations, worksites, dance floors
 * and single ids. The wear migrations share one path: ReadEquipments loads the rows, RampUpgrade
 * picks the id for a ramp, and WriteUpgrades inserts the result. The upgrades point into the
 * loaded vectors, so those must stay alive and unchanged until the write is done. WriteUpgrades
 * uses the database of OpenedSave, whichever Database the migration was handed, so a save must be
 * open by then.
 */
#include "save/migrations/repair_migrations.h"

#include <cmath>
#include <limits>
#include <map>

#include "airlines/liveries/player_livery_manager.h"
#include "app/content/language_methods.h"
#include "engine/core/log.h"
#include "foundation/logging/logs.h"
#include "save/gateway/save_table.h"

namespace paxhaven::RepairMigrations {

namespace {

// This is a chain of ORs, so put it in brackets before joining it to another condition with AND.
constexpr char kNotStashed[] = "stashed is NULL OR stashed = 'False' OR stashed = 'false'";

/// The rows of an equipment table, with the haul size of ramps.
std::vector<WearEquipment> ReadEquipments(Database& database, const std::string& table, bool excludeStashed) {
    // Only the ramp table is asked for ramp_type, so a row has a third value just in that case,
    // and the read of index 2 below depends on the same flag.
    const bool ramps = table == "ramp";
    auto select = ramps ? Database::Select({"buildable_uid", "activation_game_date", "ramp_type"})
                        : Database::Select({"buildable_uid", "activation_game_date"});
    select.From(table);
    if (excludeStashed) select.Where(kNotStashed);
    std::vector<WearEquipment> rows;
    // Every column is read as text, which lets one row type serve both column lists.
    for (const auto& row : database.Read<std::vector<std::string>>(select)) {
        WearEquipment equipment{.Uid = row.at(0)};
        // An empty text keeps the default date of 0, because std::stoll throws when it finds no
        // number.
        if (!row.at(1).empty()) equipment.ActivationDate = std::stoll(row.at(1));
        if (ramps) equipment.RampType = row.at(2);
        rows.push_back(std::move(equipment));
    }
    return rows;
}

/// The wear upgrade of a ramp's haul size; long-haul ramps have none.
std::optional<std::string> RampUpgrade(std::string_view rampType) {
    // Compares without regard to case, so "shorthaul" matches "ShortHaul". The sizes are compared
    // first because std::equal takes its length from rampType alone and would otherwise read past
    // the end of a shorter name.
    const auto is = [&](std::string_view name) {
        return rampType.size() == name.size() &&
               std::equal(rampType.begin(), rampType.end(), name.begin(),
                          [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    };
    if (is("ShortHaul")) return "ramp_shwear_reduction_info";
    if (is("MediumHaul")) return "ramp_mhwear_reduction_info";
    // An empty or unknown haul size ends here too, and the callers then add nothing for that ramp.
    return std::nullopt;
}

constexpr char kGeneralAviationUpgrade[] = "general_aviation_ramp_wear_reduction_info";

void WriteUpgrades(const std::vector<WearUpgrade>& upgrades) {
    // Without this return, an insert that has no rows would be sent to the database, and the cache
    // would be cleared for nothing.
    if (upgrades.empty()) return;
    auto insert =
        Database::InsertInto("equipment_upgrade").Columns({"upgrade_id", "buildable_uid", "level", "timestamp"});
    // All upgrades go into a single insert, so the values here must keep the order of the columns
    // above. The level is fixed at 1.
    for (const WearUpgrade& upgrade : upgrades)
        insert.AddValues({upgrade.Id, upgrade.Equipment->Uid, 1, upgrade.Equipment->ActivationDate});
    OpenedSave().GetDatabase().Write(insert);
    // The save reads the upgrades again.
    OpenedSave().ClearCache();
}

}  // namespace

// The tolerance grows with the larger value: near 100 it is about 0.0001, so 100 and 100.00005 are
// equal while 100 and 100.001 are not. The tiny lower bound is for zeros: with a tolerance of 0,
// the strict comparison would call 0 and 0 different.
bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(a - b) < tolerance;
}

void AddWearResistanceUpgradeMigration::Execute(Database&) {
    // The four vectors are kept as locals because the upgrades hold pointers to their elements.
    // Adding to one of them after the pointers are taken, or letting it go out of scope before
    // InsertUpgrades, would leave those pointers dangling.
    const std::vector<WearEquipment> runways = FetchEquipments("runway", false);
    const std::vector<WearEquipment> taxiways = FetchEquipments("taxiway", false);
    const std::vector<WearEquipment> ramps = FetchEquipments("ramp", true);
    const std::vector<WearEquipment> generalAviation = FetchEquipments("general_aviation_ramp", false);
    // A save without a runway or a taxiway skips that upgrade, and still starts.
    std::vector<WearUpgrade> upgrades;
    // Just the first runway and the first taxiway carry their upgrade, whereas ramps get a row
    // each. Three runways, two short-haul ramps and one long-haul ramp make three rows: one for
    // the runway and two for the short-haul ramps.
    if (!runways.empty()) upgrades.push_back({"runway_wear_reduction_info", &runways.front()});
    if (!taxiways.empty()) upgrades.push_back({"taxiway_wear_reduction_info", &taxiways.front()});
    for (const WearEquipment& ramp : ramps)
        if (const auto id = RampUpgrade(ramp.RampType)) upgrades.push_back({*id, &ramp});
    for (const WearEquipment& ramp : generalAviation) upgrades.push_back({kGeneralAviationUpgrade, &ramp});
    InsertUpgrades(upgrades);
}

// Reads from the opened save, as Execute here leaves its Database argument unused.
std::vector<WearEquipment> AddWearResistanceUpgradeMigration::FetchEquipments(const std::string& table,
                                                                              bool excludeStashed) {
    return ReadEquipments(OpenedSave().GetDatabase(), table, excludeStashed);
}

void AddWearResistanceUpgradeMigration::InsertUpgrades(const std::vector<WearUpgrade>& upgrades) {
    WriteUpgrades(upgrades);
}

void FixWearResistanceUpgradeMigration::Execute(Database& database) {
    // Stashed ramps are left out, while stashed general aviation ramps are still read.
    const std::vector<WearEquipment> ramps = FetchEquipments("ramp", database, true);
    const std::vector<WearEquipment> generalAviation = FetchEquipments("general_aviation_ramp", database, false);
    std::vector<WearUpgrade> upgrades;
    for (const WearEquipment& ramp : ramps)
        if (const auto id = RampUpgrade(ramp.RampType)) AddResistanceUpgrade(ramp, upgrades, *id);
    for (const WearEquipment& ramp : generalAviation) AddResistanceUpgrade(ramp, upgrades, kGeneralAviationUpgrade);
    InsertUpgrades(upgrades);
}

std::vector<WearEquipment> FixWearResistanceUpgradeMigration::FetchEquipments(const std::string& table,
                                                                              Database& database, bool excludeStashed) {
    return ReadEquipments(database, table, excludeStashed);
}

void FixWearResistanceUpgradeMigration::InsertUpgrades(const std::vector<WearUpgrade>& upgrades) {
    WriteUpgrades(upgrades);
}

// Looks in the table, not in the list being built. If the save has no row for an upgrade id, every
// ramp of that kind is therefore added, so four short-haul ramps give four rows. A single stored
// row for the id is enough to add none.
void FixWearResistanceUpgradeMigration::AddResistanceUpgrade(const WearEquipment& ramp,
                                                             std::vector<WearUpgrade>& upgrades,
                                                             const std::string& upgradeId) {
    const auto existing = OpenedSave().GetDatabase().ReadOne<std::int64_t>(
        {"SELECT COUNT(*) FROM equipment_upgrade WHERE upgrade_id = ?", upgradeId});
    // A query without a result counts as no upgrade stored.
    if (existing.value_or(0) == 0) upgrades.push_back({upgradeId, &ramp});
}

void FixWearResistanceUpgradeBisMigration::Execute(Database& database) {
    const std::vector<WearEquipment> generalAviation = FetchEquipments("general_aviation_ramp", database, true);
    // One count before the loop decides for all the ramps together: either each ramp that is not
    // stashed gets a row or none does.
    const auto existing = database.ReadOne<std::int64_t>(
        {"SELECT COUNT(*) FROM equipment_upgrade WHERE upgrade_id = ?", kGeneralAviationUpgrade});
    std::vector<WearUpgrade> upgrades;
    if (existing.value_or(0) == 0) {
        for (const WearEquipment& ramp : generalAviation) upgrades.push_back({kGeneralAviationUpgrade, &ramp});
    }
    InsertUpgrades(upgrades);
}

std::vector<WearEquipment> FixWearResistanceUpgradeBisMigration::FetchEquipments(const std::string& table,
                                                                                 Database& database,
                                                                                 bool excludeStashed) {
    return ReadEquipments(database, table, excludeStashed);
}

void FixWearResistanceUpgradeBisMigration::InsertUpgrades(const std::vector<WearUpgrade>& upgrades) {
    WriteUpgrades(upgrades);
}

void WorldwideTotemFixMigration::Execute(Database& database) {
    // The airline may have several rows; the one with the lowest rowid decides.
    const auto unlocked = database.ReadOne<bool>(
        "SELECT unlocked FROM player_airline WHERE airline_id = 'world_wide' ORDER BY rowid LIMIT 1");
    // A save that never met the airline has no totem to give.
    if (!unlocked || !*unlocked) return;
    const auto skin =
        database.ReadOne<std::string>("SELECT id FROM buildable_skin_inventory WHERE id = 'skin_totem_world_wide'");
    // The skin is already owned, so there is nothing to write.
    if (skin) return;
    database.Write(Database::Replace("buildable_skin_inventory").Columns({"id"}).AddValues({"skin_totem_world_wide"}));
}

void DeleteDuplicateDecorationsMigration::Execute(Database& database) {
    struct Decoration {
        std::string Uid, Template;
        float X, Y, Z;
    };
    // Each decoration is compared with the retained ones only, so the first of a group in reading
    // order stays. Closeness does not chain: with x at 10, 10.000008 and 10.000016, the second is
    // a duplicate of the first, but the third is too far from the first and is retained.
    std::vector<Decoration> retained;
    std::vector<std::string> duplicates;
    for (const auto& [uid, prefab, x, y, z] :
         database.Read<std::tuple<std::string, std::string, double, double, double>>(
             "SELECT buildable_uid, prefab_id, position_x, position_y, position_z FROM decoration")) {
        // Positions are read as double and narrowed to float, the precision in which
        // ApproximatelyEqual compares them.
        const Decoration decoration{uid, prefab, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
        const bool duplicate = std::ranges::any_of(retained, [&](const Decoration& other) {
            return other.Template == decoration.Template && ApproximatelyEqual(other.X, decoration.X) &&
                   ApproximatelyEqual(other.Y, decoration.Y) && ApproximatelyEqual(other.Z, decoration.Z);
        });
        if (duplicate) {
            duplicates.push_back(uid);
        } else {
            retained.push_back(decoration);
        }
    }
    for (const std::string& uid : duplicates) {
        // The row is kept and marked as stashed, not deleted, so the decoration still exists in
        // the table.
        database.Write(Database::Update("decoration")
                           .Set("stashed", "true")
                           .Set("stashed_date", 0, TypeAffinity::Integer)
                           .Where("buildable_uid = ?", uid));
    }
}

void TerminalExpansionMoveBuildables::Execute(Database& database) {
    database.Write(
        Database::InsertInto("worksite")
            .Columns({"buildable_uid", "prefab_id", "skin_id", "builder_status", "position_x", "position_y",
                      "position_z", "rotation_x", "rotation_y", "rotation_z", "stashed"})
            .AddValues({"terminal_expansion_01_5b789759-abcc-439c-b2fe-8b48c4ca411f", "terminal_expansion_01",
                        "skin_worksite_6_default", "Active", 381.0, -5.0, 107.0, 0.0, 0.0, 0.0, false}));
    // These two updates change position_x alone; the other coordinates stay. The patterns have no
    // percent sign, so LIKE must match the whole id, with an underscore standing for any one
    // character.
    database.Write(
        Database::Update("worksite").Set("position_x", 74.0, TypeAffinity::Real).Where("prefab_id LIKE 'worksite_05'"));
    database.Write(Database::Update("worksite")
                       .Set("position_x", 288.0, TypeAffinity::Real)
                       .Where("prefab_id LIKE 'worksite_07'"));
}

void KiwiTotemSkinIdMigration::Execute(Database& database) {
    // Replace lets this run on a save that already owns the skin, where a plain insert could clash
    // with the existing id.
    database.Write(Database::Replace("buildable_skin_inventory").Columns({"id"}).AddValues({"skin_totem_kiwi"}));
}

void AddAircraftLiveriesIntoDirectory::Execute(Database&) {
    // Adding comes first so that the removal of duplicates also covers the entries just added.
    PlayerLiveryManager::AddNewAircraftToDirectory();
    PlayerLiveryManager::RemoveDuplicatedLiveryFromDirectory();
}

void ResetLanguageMigration::Execute(Database&) {
    LanguageMethods::SetDefaultLanguage(true);
}

void FixDanceFloorMigration::Execute(Database& database) {
    // The counts have to be read before the delete below, which removes the rows they come from.
    // Rows without an airport id form a group of their own, hence the optional id.
    const auto counts = database.Read<std::pair<std::optional<int>, int>>(
        "SELECT airport_id, COUNT(*) FROM seat_package WHERE prefab_id = 'dance_floor' GROUP BY airport_id");
    // Each deleted row comes back as one piece in the inventory: three rows in airport 1, with two
    // dance floors already stored there, bring its count to 5. An airport without an inventory row
    // gets a new one with the count 3.
    database.Write("DELETE FROM seat_package WHERE prefab_id = 'dance_floor'");
    for (const auto& [airportId, count] : counts) {
        // An airport that already keeps dance floors in its inventory gets these added to them.
        const int added = database.Write(
            {"UPDATE buildable_inventory SET count = count + ? WHERE id = 'dance_floor' AND airport_id IS ?", count,
             airportId});
        if (added > 0) continue;
        database.Write(Database::InsertInto("buildable_inventory")
                           .Columns({"id", "count", "airport_id"})
                           .AddValues({"dance_floor", count, airportId}));
    }
}

void FashionsFix::Execute(Database& database) {
    try {
        // The old id contains an apostrophe, which needs no escaping because it is passed as a
        // bound value.
        database.Write(Database::Update("equipment_upgrade")
                           .Set("upgrade_id", "shop_speed_info_06_fashions")
                           .Where("upgrade_id = ?", "shop_speed_info_06_fashion's"));
    } catch (const std::exception& error) {
        // The exception stops here, so Execute returns normally and its caller sees no failure.
        Log::Error(std::string("Fashions Fix failed: ") + error.what());
    }
}

void DeleteChristmasFactoryFromInventory::Execute(Database& database) {
    try {
        database.Write("DELETE FROM buildable_inventory WHERE id = 'christmas_factory'");
    } catch (const std::exception& error) {
        Logs::SaveMigration.Error().Write(fmt::format("[DB] Failed to delete Christmas factory: {0}", error.what()));
    }
}

}  // namespace paxhaven::RepairMigrations
