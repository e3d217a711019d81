/*
 * Corrects values in rows a save already holds: renamed template ids, seat skins, upgrade ids,
 * equipment numbers, shops out of range and worksite names. The migrations share no state with one
 * another; what passes between them is only what they leave in the database. Simple cases are one
 * UPDATE keyed on the old value or on a uid pattern, and three of them go through SetUpgradeId.
 * Seat skins and equipment numbers depend on what a row holds, so those migrations read the rows
 * first, decide in memory, then write back by buildable_uid.
 */
#include "save/migrations/fix_migrations.h"

#include <map>

#include "engine/reflect/reflect.h"

#include "save/gateway/save_table.h"
#include "save/migrations/migration_utils.h"

namespace paxhaven::FixMigrations {

using Fix = FixDefaultBuildableIndexesMigration;
// Ties the two fields to their columns, so that Select<EquipmentRow> can name the columns and Read
// can fill the rows. The equipment tables read with it must therefore have both columns.
REFLECT(Fix::EquipmentRow, COLUMN(Uid, "buildable_uid"), COLUMN(Index, "equipment_index"));

namespace {

// Overwrites upgrade_id in every row whose uid fits the pattern, whatever it held before. In LIKE,
// % stands for any run of characters, even an empty one, and _ for exactly one character, so the
// underscores in the patterns are wildcards too.
void SetUpgradeId(Database& database, std::string_view buildablePattern, std::string_view upgradeId) {
    database.Write(Database::Update("equipment_upgrade")
                       .Set("upgrade_id", upgradeId)
                       .Where("buildable_uid LIKE ?", buildablePattern));
}

}  // namespace

void SomeConfigIdsChangedMigration::Execute(Database& database) {
    using namespace MigrationUtils;
    // The arguments run table, old id, new id. The table matters because buildables are stored by
    // kind: the fountain and the toilets below are rows of seat_package, not of decoration.
    ReplaceBuildableTemplateId(database, "administrative_building", "AdministrativeBuilding",
                               "administrative_building");
    ReplaceBuildableTemplateId(database, "atc", "ATCTower_Tier1", "atctower_tier1");
    // Expansions go through the plain column replacement, since their id sits in
    // equipment_expansion_id. Spelling out std::pair in the first element fixes the list's type;
    // the bare braces after it could not be deduced on their own.
    for (const auto& [oldId, newId] : {std::pair{"Taxiway Rapid Exit", "taxiway_expansion_rapid_exit"},
                                       {"Taxiway Rapid Exit 2", "taxiway_expansion_rapid_exit_2"},
                                       {"Taxiway Holding Position GA", "taxiway_expansion_holding_position_ga"},
                                       {"Taxiway Aircraft Flux", "taxiway_expansion_aircraft_flux"},
                                       {"Taxiway Take-Off Hold", "taxiway_expansion_take_off_hold"}})
        ReplaceTextElementInColumn(database, "equipment_expansion", "equipment_expansion_id", oldId, newId);
    ReplaceBuildableTemplateId(database, "seat_package", "Fountain6x6", "fountain6x6");
    ReplaceBuildableTemplateId(database, "decoration", "palmTree_01", "palm_tree_01");
    ReplaceBuildableTemplateId(database, "decoration", "sculptureAircraft", "sculpture_aircraft");
    ReplaceBuildableTemplateId(database, "seat_package", "toilets_12x12_with_seats", "toilets_12x12");
    ReplaceBuildableTemplateId(database, "police_control", "police_controlsas", "police_control_sas");
    ReplaceShopTemplateId(database, "shop_07_fresh_soda", "shop_07_vending_machine");
    ReplaceShopTemplateId(database, "shop_03_duty_free", "shop_03_duty_free_store");
    ReplaceShopTemplateId(database, "shop_8x12_starduck", "shop_8x12_star_duck");
    // Builds the mission ids from the counts, so 21 gives daily_21_commercial_flights_landed.
    // These missions are deleted, not renamed.
    for (const int count : {21, 30, 42, 50, 60})
        DeleteDeprecatedMission(database, fmt::format("daily_{}_commercial_flights_landed", count));
}

// Splits an old prefab id into a base prefab and a skin: seat_package_04 becomes prefab
// seat_package_long with skin skin_seat_package_long_black. The id seat_package is both an old id
// and a new one, so the migration has to run just once on a save: a row turned from
// seat_package_02 into seat_package with the black skin would match the first entry next time and
// become blue.
void SeatPackagesToSkinMigration::Execute(Database& database) {
    static const std::map<std::string, std::pair<std::string, std::string>, std::less<>> kSkins = {
        {"seat_package", {"seat_package", "skin_seat_package_blue"}},
        {"seat_package_02", {"seat_package", "skin_seat_package_black"}},
        {"seat_package_03", {"seat_package", "skin_seat_package_fashion"}},
        {"seat_package_04", {"seat_package_long", "skin_seat_package_long_black"}},
        {"seat_package_05", {"seat_package_long", "skin_seat_package_long_vintage"}},
        {"seat_package_06", {"seat_package_long", "skin_seat_package_long_purple"}},
    };
    // Only the two columns change, so each row is rewritten in place rather than replaced whole.
    const auto rows =
        database.Read<std::pair<std::string, std::string>>("SELECT buildable_uid, prefab_id FROM seat_package");
    // The rows were all read before the first write, so each lookup uses the prefab id as it was
    // stored, not one this loop has just written.
    for (const auto& [uid, prefab] : rows) {
        const auto skin = kSkins.find(prefab);
        // Prefabs outside the map, such as fountain6x6 in this same table, keep their prefab and
        // skin.
        if (skin == kSkins.end()) continue;
        database.Write(Database::Update("seat_package")
                           .Set("prefab_id", skin->second.first)
                           .Set("skin_id", skin->second.second)
                           .Where("buildable_uid = ?", uid));
    }
}

// Touches only upgrades whose buildable uid begins with the stand's id; the trailing % lets any
// suffix after it match.
void FixGameDesignerMistakeMigration::Execute(Database& database) {
    SetUpgradeId(database, "fast_travel_fast_food_stand%", "shop_speed_info_fast_travel_fast_food_stand");
}

// The two patterns differ in the letter after the separator, s or m, so no uid can match both and
// the order of the calls does not matter.
void FixGameDesignerMistake2Migration::Execute(Database& database) {
    SetUpgradeId(database, "ramp_sh%", "ramp_shasphalt_info");
    SetUpgradeId(database, "ramp_mh%", "ramp_mhasphalt_info");
}

// The pattern needs the sas part, so upgrades of other police controls stay as they are.
void PoliceControlSASUpgradeMigration::Execute(Database& database) {
    SetUpgradeId(database, "police_control_sas%", "sas_control_speed_info");
}

// Takes its database from the opened save, so a save must be open when this is called. It returns
// the whole table without a filter, because the caller needs the numbers already in use as well as
// the rows that lack one.
std::vector<Fix::EquipmentRow> Fix::FetchEquipments(const std::string& table) {
    return OpenedSave().GetDatabase().Read<EquipmentRow>(Database::Select<EquipmentRow>().From(table));
}

// Tries 1, 2, 3 and so on until one is not in the list: {1, 2, 4} gives 3, and an empty list gives
// 1. Values below 1, such as the -1 of unnumbered rows, never match a candidate. The loop ends
// because a list of n numbers cannot hold all of 1 to n + 1.
int Fix::GetSmallestMissingIndex(std::span<const int> indexes) {
    for (int candidate = 1;; ++candidate)
        if (std::ranges::find(indexes, candidate) == indexes.end()) return candidate;
}

// Gives a number to equipment whose index is -1, filling gaps first. Stored indexes 1, -1, 3, -1
// become 1, 2, 3, 4: the first free number is 2, and once that is taken the next is 4. Rows with
// any other index, 0 included, are left alone.
void Fix::Execute(Database& database) {
    static const std::string kTables[] = {"ramp",           "checkin_desk", "boarding_desk", "security_gate",
                                          "police_control", "runway",       "taxiway"};
    std::vector<std::vector<EquipmentRow>> tables;
    // Loads the rows of all the tables before the first update; the vectors keep the order of
    // kTables, so one position serves for both below.
    for (const std::string& table : kTables) tables.push_back(FetchEquipments(table));
    for (std::size_t table = 0; table < std::size(kTables); ++table) {
        // Starts afresh for each table, so numbers are unique within a kind of equipment but may
        // repeat between kinds, as with ramp 1 and runway 1.
        std::vector<int> taken;
        for (const EquipmentRow& row : tables[table]) taken.push_back(row.Index);
        // Each one its own: two equipments of a kind under one number could not be told apart.
        for (const EquipmentRow& row : tables[table]) {
            if (row.Index != -1) continue;
            const int index = GetSmallestMissingIndex(taken);
            // Without this the next unnumbered row of the table would be given the same number.
            taken.push_back(index);
            database.Write(Database::Update(kTables[table])
                               .Set("equipment_index", index, TypeAffinity::Integer)
                               .Where("buildable_uid = ?", row.Uid));
        }
    }
}

// Stashes shops that stand outside the allowed range of position_x, one prefab at a time.
void FixBuildablesOutsideGridMigration::Execute(Database& database) {
    static constexpr struct {
        const char* id;
        // Both bounds belong to the allowed range, since the query tests with < and >: a
        // shop_08_5min at 73 or 295 stays, while one at 72 or 296 is stashed.
        int lower, upper;
    } kShops[] = {{"shop_08_5min", 73, 295},
                  {"shop_01_my_coffee", 68, 300},
                  {"shop_04_paris_brest", 68, 300},
                  {"shop_09_super_duty_free", 86, 282},
                  {"shop_05_my_precious", 73, 295}};
    for (const auto& shop : kShops) {
        // The condition skips shops that are already stashed. The flag is compared as text, where
        // case counts, so both spellings of false are listed, and NULL needs its own test because
        // it equals nothing. The inner parentheses keep the two OR groups from escaping the prefab
        // test.
        MigrationUtils::StashBuildable(database, "shop", shop.id,
                                       sql::Where("prefab_id = ? and (position_x < ? or position_x > ?) and "
                                                  "(stashed = 'False' or stashed = 'false' or stashed IS NULL)",
                                                  shop.id, shop.lower, shop.upper));
    }
}

// Renames every row with exactly the old id. If there is none, the UPDATE matches no rows and
// changes nothing, so no lookup is needed first.
void WorksitesReworkBeauvaisMigration::RenameWorksiteIfExists(Database& database, std::string_view oldId,
                                                              std::string_view newId) {
    database.Write(Database::Update("worksite").Set("prefab_id", newId).Where("prefab_id = ?", oldId));
}

void WorksitesReworkBeauvaisMigration::Execute(Database& database) {
    // The new names cannot be computed from the old numbers, so each pair is written out:
    // worksite_security_arrival_02 becomes p3 while worksite_security_arrival_03 becomes p2.
    static constexpr std::pair<const char*, const char*> kRenames[] = {
        {"worksite_01", "beauvais_worksite_c3"},
        {"worksite_02", "beauvais_worksite_d2"},
        {"worksite_03", "beauvais_worksite_d1"},
        {"worksite_04", "beauvais_worksite_f1"},
        {"worksite_04_exterior", "beauvais_worksite_f1_exterior"},
        {"worksite_05", "beauvais_worksite_f2"},
        {"worksite_05_exterior", "beauvais_worksite_f2_exterior"},
        {"worksite_06", "beauvais_worksite_e3"},
        {"worksite_07", "beauvais_worksite_a3"},
        {"worksite_07_02_exterior", "beauvais_worksite_a3_exterior"},
        {"worksite_08", "beauvais_worksite_c2"},
        {"worksite_09", "beauvais_worksite_a1"},
        {"worksite_09_exterior", "beauvais_worksite_a1_exterior"},
        {"worksite_10", "beauvais_worksite_a2"},
        {"worksite_10_exterior", "beauvais_worksite_a2_exterior"},
        {"worksite_11", "beauvais_worksite_e2"},
        {"worksite_12", "beauvais_worksite_e1"},
        {"worksite_13", "beauvais_worksite_c1"},
        {"worksite_expansion_01_01", "beauvais_worksite_expansion_g1"},
        {"worksite_expansion_01_03", "beauvais_worksite_expansion_b1"},
        {"worksite_expansion_01_04", "beauvais_worksite_expansion_g4"},
        {"worksite_expansion_01_05", "beauvais_worksite_expansion_g5"},
        {"worksite_expansion_01_06", "beauvais_worksite_expansion_g6"},
        {"worksite_expansion_01_07", "beauvais_worksite_expansion_g2"},
        {"worksite_expansion_01_08", "beauvais_worksite_expansion_g3"},
        {"worksite_security_arrival_03", "beauvais_worksite_p2"},
        {"worksite_security_arrival_02", "beauvais_worksite_p3"},
        {"worksite_security_arrival", "beauvais_worksite_p1"},
        {"worksite_security_departure", "beauvais_worksite_s2"},
        {"worksite_security_departure_02", "beauvais_worksite_s1"},
    };
    // The order is free, as no new id is also an old one, and a second run finds nothing to
    // rename. Ids are compared whole, so renaming worksite_04 does not touch worksite_04_exterior.
    for (const auto& [oldId, newId] : kRenames) RenameWorksiteIfExists(database, oldId, newId);
}

}  // namespace paxhaven::FixMigrations
