/*
 * Writes rows for buildables, upgrades, vehicles, workers, orders and airports through the save's
 * table classes, then compares the database with what was meant to be stored. Most checks read the
 * raw columns with SQL as texts joined by bars, so they pin the stored format as well as the
 * values. Others read back through the same classes, to show which airport's rows a fetch returns.
 * Rows of a second airport or a second uid stand beside the tested ones, so a write or a read that
 * reaches too far shows up.
 */
#include "save/tables/airport_tables.h"

#include "save/tables/buildable_tables.h"
#include "save/tables/service_order_tables.h"
#include "save/tables/upgrade_tables.h"
#include "save/tables/vehicle_tables.h"
#include "save/tables_test.h"

namespace paxhaven {

namespace {

// Saves a row that is still under construction and returns the same values, so that a test can
// change them and hand them to an update. The uid has to match the saved one, since the updates
// find their row by it.
template <class Row>
Row Place(const std::string& uid, int airportId = 1, const std::vector<EquipmentUpgradeRow>& upgrades = {}) {
    Row row;
    row.UID = uid;
    row.TemplateId = "template";
    row.BuilderStatus = BuilderStatus::BeingConstructed;
    row.AirportId = airportId;
    Saved<BuildableTables>().AddBuildable(row, upgrades);
    return row;
}

TEST_F(TablesTest, EveryKindOfBuildableHasItsColumns) {
    for (const auto& [table, count] : {std::pair{"decoration", "17"}, {"checkin_desk", "23"}, {"shop", "27"}}) {
        EXPECT_EQ(Rows(fmt::format("SELECT COUNT(*) FROM pragma_table_info('{}')", table)), Texts{count});
    }
    Place<SeatPackageRow>("seats");
    Place<FuelStationRow>("station");
    auto station = Place<FuelStationRow>("second station");
    station.AssignedTruckCount = 2;
    station.BuilderStatus = BuilderStatus::Active;
    // Each of the two calls writes its own part of the row: the truck count first, then the
    // status. The first station keeps 0 and BeingConstructed, which shows that both go by uid.
    Saved<BuildableTables>().UpdateTruckCount(station.kTable, station);
    Saved<BuildableTables>().ActivateBuildable(station.kTable, station);
    EXPECT_EQ(Rows("SELECT assigned_truck_count, builder_status FROM fuel_station"),
              (Texts{"0|BeingConstructed", "2|Active"}));
    Place<InspectionBuildingRow>("inspection", 2);
    auto& buildables = Saved<BuildableTables>();
    const auto building = buildables.FetchAllBuildablesInConstruction();
    // The result is keyed by table name. Rows were placed in three kinds so far, so the 24 entries
    // include kinds with nothing under construction. The building of airport 2 is among them, so
    // the fetch is not bound to one airport.
    EXPECT_EQ(building.size(), 24u);
    EXPECT_EQ(building.at("inspection_building").at(0).AirportId, 2);

    auto desk = Place<BoardingDeskRow>("desk");
    desk.Ramp = Place<RampRow>("ramp").UID;
    desk.SetPosition({1, 2, 3});
    desk.SetRotation({0, 90, 0});
    buildables.MoveBoardingDesk(desk);
    desk = buildables.FetchBuildables<BoardingDeskRow>(false).at(0);
    EXPECT_EQ(desk.Ramp, "ramp");
    EXPECT_EQ(desk.GetPosition(), Vector3(1, 2, 3));
    // A turn of 90 degrees about the vertical axis takes forward to x, so the stored rotation is
    // judged by its effect. The tolerance absorbs the rounding of the conversion.
    EXPECT_NEAR((desk.GetRotation() * kForward).x, 1, 1e-5);

    buildables.UpdateRampID("ramp", 4);
    buildables.UpdateFuelForDepot(Place<FuelDepotRow>("fuel").UID, 1.5f);
    buildables.UpdateCurrentMeals(Place<CateringBuildingRow>("meals").UID, 2.5f);
    buildables.UpdateCurrentGifts(Place<ChristmasFactoryRow>("gifts").UID, 3.5f);
    buildables.UpdateCurrentGarbage(Place<CabinCleaningBuildingRow>("garbage").UID, 4.5f);
    buildables.UpdateParkingSlotsUnlockedCount(Place<VehicleDepotRow>("depot").UID, 5);
    buildables.UpdateMaintenanceAgentCount("depot", 6);
    // The six tables are joined without a condition, which gives a single line because each of
    // them holds one row here. A second row in one of them would double the result.
    EXPECT_EQ(
        Rows("SELECT ramp_id, current_fuel, currrent_meals, current_gifts, current_garbage, parking_slots_unlocked, "
             "maintenance_agents_assigned FROM ramp, fuel_depot, catering_building, christmas_factory, "
             "cabin_cleaning_building, vehicle_depot"),
        Texts{"4|1.5|2.5|3.5|4.5|5|6"});
}

TEST_F(TablesTest, ABuildablesWritesChangeOnlyItsRow) {
    auto& buildables = Saved<BuildableTables>();
    // This row is never activated or worn, so its columns show the defaults beside those of the
    // row that the updates name.
    Place<ShopRow>("other");
    auto shop = Place<ShopRow>("shop");
    shop.BuilderStatus = BuilderStatus::Active;
    shop.Index = 3;
    buildables.ActivateEquipment("shop", shop);
    shop.Closed = true;
    shop.PerformanceRating = Ranking::APlus;
    shop.WearPercentage = 0.25f;
    shop.WearResistance = 7;
    // Too large for 32 bits, so the column and the field both have to carry 64.
    shop.TotalCashEarned = 5'000'000'000;
    shop.ConstructionIrlStartTime = 10;
    buildables.UpdateIsBuildableClosed("shop", shop);
    buildables.SavePerformanceRating("shop", shop);
    buildables.SaveCurrentWear("shop", shop);
    buildables.SaveWearResistance("shop", shop);
    buildables.SetConstructionTimes("shop", shop);
    // The first argument is the table and the second the uid; they are the same word here by the
    // choice of uid.
    buildables.SetConstructionEndTime("shop", "shop", 20);
    buildables.UpdateSkin("shop", "shop", "blue");
    buildables.UpdateShop(shop);
    shop.RentEarnings = 8;
    shop.DailyCustomers = 9;
    buildables.UpdateShopRent(shop);
    buildables.UpdateShopDailyCustomers(shop);
    buildables.UpdateUncollectedEarnings("shop", 11);
    buildables.SaveBuilderStatus("shop", "other", BuilderStatus::Inactive);
    // A flag that was written reads True and an untouched one false, and a rating that was never
    // saved reads as an empty text.
    EXPECT_EQ(
        Rows("SELECT builder_status, equipment_index, closed, performance_ranking, wear_percentage, wear_resistance, "
             "construction_irl_start_time, construction_irl_end_time, skin_id, cash_earned, rent_earnings, "
             "daily_customers, uncollected_ingame_sales FROM shop"),
        (Texts{"Inactive|0|false||0|0|0|0||0|0|0|0", "Active|3|True|APlus|0.25|7|10|20|blue|5000000000|8|9|11"}));
    buildables.RemoveBuildable("shop", "other");
    EXPECT_EQ(Rows("SELECT buildable_uid FROM shop"), Texts{"shop"});
}

TEST_F(TablesTest, EquipmentComesBackWithItsUpgradesAndExpansions) {
    auto& buildables = Saved<BuildableTables>();
    auto& upgrades = Saved<UpgradeTables>();
    Place<TaxiwayRow>("abroad", 2, {{{"size", 1, 5}, "abroad"}});
    Place<TaxiwayRow>("main", 1, {{{"size", 1, 10}, "main"}, {{"grip", 1, 15}, "main"}, {{"size", 2, 20}, "main"}});
    // The later date is stashed first, so a fetch in order of insertion would return late instead
    // of early.
    for (const auto& [uid, date] : {std::pair{"late", 200}, {"early", 100}}) {
        buildables.SetStashed("taxiway", Place<TaxiwayRow>(uid).UID, true);
        buildables.SetStashDate("taxiway", uid, date);
    }
    EXPECT_EQ(buildables.FetchStashedEquipments<TaxiwayRow>().at(0).UID, "early");
    // The flag lets stashed equipment in: main, late and early make three, and abroad stays out
    // because it stands at airport 2. With false, further down, main alone is left.
    EXPECT_EQ(buildables.FetchEquipments<TaxiwayRow>(true).size(), 3u);
    EXPECT_EQ(upgrades.CountEquipmentUpgrades("size", 1), 2);
    EXPECT_EQ(upgrades.RequestEquipmentUpgrades(1, {"size", "grip"}).size(), 3u);
    // An empty list of types matches nothing; it does not stand for all types.
    EXPECT_TRUE(upgrades.RequestEquipmentUpgrades(1, {}).empty());

    // What was bought since the first read is there at the next load.
    upgrades.AddEquipmentExpansions({{"north", "main", 30}, {"south", "abroad", 40}});
    OpenedSave().ClearCache();
    const auto placed = buildables.FetchEquipments<TaxiwayRow>(false);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].GetUpgradeTimesOfType("size"), (std::vector<std::int64_t>{10, 20}));
    EXPECT_EQ(placed[0].Expansions.at(0).UnlockDate, 30);
    // The expansion south is saved too, but it belongs to equipment at airport 2 and so is not
    // listed.
    EXPECT_EQ(upgrades.FetchUnlockedExpansions(), Texts{"north"});

    upgrades.AddGlobalUpgrades({{{"truck", 1, 1}, 2}, {{"truck", 1, 2}, 1}});
    EXPECT_EQ(upgrades.RequestGlobalUpgradesFromSave().at(0).Timestamp, 2);
}

TEST_F(TablesTest, VehiclesAndWorkersBelongToOneAirport) {
    auto& vehicles = Saved<VehicleTable>();
    Place<VehicleDepotRow>("here");
    Place<VehicleDepotRow>("abroad", 2);
    // A vehicle names its depot and no airport. It belongs to the airport where that depot stands,
    // which is why both depots are placed first.
    VehicleRow truck{"truck", VehicleType::FuelTruck, 5, "here", "station"};
    vehicles.AddVehicles({truck, {"cart", {}, 6, "abroad"}});
    truck.AssignedAgents = 2;
    truck.AssignedServiceEquipment = "";
    vehicles.UpdateVehicleAgents(truck);
    vehicles.UpdateAssignedServiceEquipment(truck);
    EXPECT_EQ(Rows("SELECT * FROM vehicle"), (Texts{"truck|FuelTruck|5|here||2", "cart||6|abroad||0"}));
    // Without a depot the fetch covers the airport in play, so the cart is left out; naming the
    // depot abroad finds it. Its type was never set, is stored as an empty text and reads back as
    // None.
    EXPECT_EQ(vehicles.FetchVehiclesFromSave().size(), 1u);
    EXPECT_EQ(vehicles.FetchVehiclesFromSave("abroad").at(0).GetVehicleType(), VehicleType::None);
    vehicles.RemoveVehicle("truck");
    vehicles.RemoveVehiclesFromSave("abroad");
    EXPECT_EQ(Rows("SELECT * FROM vehicle"), Texts{});

    auto& workers = Saved<WorkerTables>();
    workers.SetInsideWorkers(3);
    workers.SetOutsideWorkers(4);
    workers.UpdateWorkersTable(1);
    // The order of the rows is part of the expectation: the untouched row of airport 2 comes first
    // and the one just written comes last.
    EXPECT_EQ(Rows("SELECT * FROM workers"), (Texts{"0|0|2", "3|4|1"}));
    EXPECT_EQ(workers.FetchWorkersFromSave()->AdditionalExteriorWorkerCount, 4);
    workers.AddTemporaryWorkers(
        {{"TemporaryInterior", 50, 1}, {"TemporaryExterior", 70, 2}, {"TemporaryExterior", 60, 1}});
    // Removal goes by expiration date, so 50 takes the interior worker. Of the two that remain,
    // the one expiring at 60 is read back first.
    workers.RemoveTemporaryWorker(50);
    EXPECT_EQ(workers.FetchTemporaryWorkersFromSave().at(0).ExpirationDate, 60);
}

TEST_F(TablesTest, AnOrderThatIsSpedUpArrivesEarlier) {
    auto& orders = Saved<ServiceOrderTables>();
    FuelOrderRow fuel(500, 1000, 1);
    orders.UpdateCurrentFuelOrder(fuel);
    // The order was made current before it is sped up, and the stored row still carries both
    // changes: 60 and 60 add up to 120. The planned time stays 1000 in its column, and the
    // delivery time is worked out from the two as 1000 - 120 = 880.
    fuel.SpeedUpDelivery(60);
    fuel.SpeedUpDelivery(60);
    orders.AddFuelOrder(1);
    EXPECT_EQ(Rows("SELECT * FROM fuel_order"), (Texts{"0|0|0|2", "1000|500|120|1"}));
    EXPECT_EQ(orders.FetchFuelOrderFromSave()->DeliveryTime(), 880);

    GarbageCleanOrderRow garbage(7, 2000, 1);
    orders.UpdateCurrentGarbageCleanOrder(garbage);
    // No table call follows this one, yet the row read below already holds the 5. The reactive
    // time moves at once as well, from 2000 to 1995.
    garbage.SpeedUpDelivery(5);
    EXPECT_EQ(garbage.ReactiveDeliveryTime.Value(), 1995);
    EXPECT_EQ(Rows("SELECT * FROM garbage_clean_order"), (Texts{"0|0|0|2", "2000|7|5|1"}));
    // An airport without a row gives an empty result, not an order of zeros such as airport 2 has.
    EXPECT_FALSE(orders.FetchGarbageCleanOrderFromSave(9));
    EXPECT_EQ(orders.FetchFuelOrderFromSaveForAllAirports().size(), 2u);
    EXPECT_EQ(orders.FetchGarbageCleanOrderFromSaveForAllAirports().at(1).GarbageCleanQuantity, 7);
}

TEST_F(TablesTest, AirportsLicencesAndTheTrustTrack) {
    auto& airports = Saved<AirportTables>();
    airports.SetAirportInitialized(1, true);
    // Airport 1 is already there and initialized. Adding it again with false must not reset it,
    // and the count of unlocked airports stays at two.
    airports.AddAvailableAirport(1, false);
    EXPECT_TRUE(airports.IsAirportInitialized(1));
    EXPECT_FALSE(airports.IsAirportInitialized(2));
    // An airport that is not in the table throws, which keeps it apart from one that is known but
    // not initialized.
    EXPECT_THROW(airports.IsAirportInitialized(3), InvalidOperationError);
    EXPECT_EQ(airports.FetchUnlockedAirports().size(), 2u);
    // The row is put in by hand so that the setter meets an existing one; the single row
    // afterwards shows that it changed that row.
    Db().Write("INSERT INTO airport_license VALUES (0, 1)");
    airports.SetAirportLicense(1, 3);
    EXPECT_EQ(Rows("SELECT * FROM airport_license"), Texts{"3|1"});

    airports.UpdateLicenceScreenLicence({"fuel", LicenceState::Unlocked});
    // The second write for the same licence replaces the first instead of adding a row. The state
    // is stored as a number, unlike the enums that are stored by name.
    airports.UpdateLicenceScreenLicence({"fuel", LicenceState::Obtained});
    EXPECT_EQ(Rows("SELECT * FROM licence_screen"), Texts{"fuel|2"});
    EXPECT_EQ(airports.FetchLicenceScreenRows().at(0).State, LicenceState::Obtained);

    auto& trust = Saved<DurevAdUzudiTable>();
    trust.DurevAdUzudiAddThresholdRewardsObtained("first");
    trust.DurevAdUzudiUpdateMaximumGlobalRelationship(45);
    EXPECT_EQ(trust.DurevAdUzudiFetchMaximumGlobalRelationship(), 45);
    EXPECT_EQ(trust.DurevAdUzudiFetchThresholdRewardsObtained(), Texts{"first"});
}

}  // namespace

}  // namespace paxhaven
