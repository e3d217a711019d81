/*
 * Checks how saved financial operations become the profit, investment and cash-flow figures of the
 * finance table, its chart and the airport's card on the hub, and, apart from that, how the worth
 * of airlines is summed. Rows reach the operations table either written straight to it with a
 * chosen day or booked by CurrencyManager when the wallet pays or earns. A refresher then reads
 * them into the array model, which the tests search by category key and line id. The game clock
 * has to be set before a refresh or a query, because periods are counted back from the current
 * game date.
 */
#include <fmt/format.h>

#include <map>

#include "app/config/equipment/vehicle_info.h"
#include "economy/economy_test.h"
#include "economy/finance/airport_worth.h"
#include "economy/finance/finance_configuration.h"
#include "economy/finance/finance_graph_screen.h"
#include "economy/finance/finance_model.h"
#include "economy/finance/finance_view_models.h"
#include "economy/finance/finance_widgets.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/text/text_builders.h"
#include "save/gateway/database_utils.h"
#include "simulation/core/game_date.h"
#include "ui/framework/charts/chart_styles.h"
#include "ui/framework/charts/graph.h"
#include "ui/framework/charts/series_elements.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {
namespace {

using enum FinancialOperationId;
using Cat = FinancialOperationCategory;
using Totals = FinanceTotals;
using Rows = std::vector<FinancePeriodTotal>;

// Game times are Unix seconds, so offsets are added to them as plain seconds: day 3 at 09:00 is 3
// * 86'400 + 9 * 3600 = 291'600 after the first midnight.
constexpr std::int64_t kDay = 86'400;

/// The save of a game that began on 2024-04-01 at 08:00, and a finance table of four columns over it.
class FinanceTest : public EconomyTest {
protected:
    // The holder sits on the root and the refresher on a child, which is why Refresh looks up the
    // one on the table itself and the other among its children. The column count of 4 fixes the
    // length of the totals that a refresh yields.
    FinanceTest() {
        WriteContent("tests/finance_table.prefab.yaml", R"(
components: { FinanceArrayModelHolder: {} }
children:
  - components: { FinanceRefresher: { _configuration: FinanceArray, _investmentsSource: FinanceSourceInvestments, _columnCount: 4 } }
)");
        _table = Instantiate(Assets::Load<SceneObject>("tests/finance_table"));
    }

    // Day 0 is the day the game began, counted from its midnight and not from 08:00, so that day
    // numbers here match the days by which the periods are cut.
    static std::int64_t Midnight(int day) { return FinancesDatabaseUtils::GetGameStartTime() + day * kDay; }
    static void Now(int day, int hour) { GameDate::Current().Set(Midnight(day) + hour * 3600); }

    // The row is stamped noon of the given day and goes straight to the table, without a payment
    // or a gain passing through CurrencyManager; tests that compare with the balance book through
    // that class instead. An airport of 0 means the current one. The value keeps its sign, so a
    // cost is negative here, whereas Pay takes a positive amount.
    static void Store(FinancialOperationId id, FinancialOperationCategory category, std::int64_t value, int day,
                      std::string currency = "dollar", int airport = 0) {
        Saved<FinancialOperationTable>().AddFinancialOperation(
            {ToString(id), std::move(currency), Midnight(day) + 12 * 3600, value, ToString(category),
             airport == 0 ? DatabaseUtils::CurrentAirportId() : airport});
    }

    // Rebuilds the model from the saved rows and returns what the holder then publishes. Column 0
    // is the current period and higher columns go back in time: with the clock on day 3, column 3
    // is day 0.
    const FinanceArrayModel& Refresh(FinanceTimeInterval interval) {
        _table->GetComponentInChildren<FinanceRefresher>()->Refresh(interval);
        return *_table->GetComponent<FinanceArrayModelHolder>()->ArrayModel().Value();
    }

    // The search runs through every source, so a caller need not know which one a category belongs
    // to. Null means that no source lists the key, which is different from a category listed with
    // empty totals.
    static Ptr<IReadOnlyFinanceCategory> CategoryOf(const FinanceArrayModel& model, std::string_view key) {
        for (const auto& source : model.Sources) {
            for (const auto& category : source->Categories()) {
                if (category->Label().Key() == key) return category;
            }
        }
        return nullptr;
    }

    // A line's id joins an operation and a category with an underscore. The category has to exist,
    // since it is dereferenced at once. A missing line gives an empty list, which cannot equal
    // four-column totals, so a wrong id fails such a comparison; under Sum, however, it reads as
    // 0.
    static Totals LineOf(const FinanceArrayModel& model, std::string_view key, std::string_view line) {
        for (const Ptr<FinanceDetailModel>& detail : CategoryOf(model, key)->Details()) {
            if (detail->Id() == line) return detail->Totals();
        }
        return {};
    }

    // A period without operations counts as 0, so a sum cannot tell it from one whose gains and
    // costs cancel out. Where that matters, compare the whole totals.
    static std::int64_t Sum(const Totals& totals) {
        std::int64_t sum = 0;
        for (const auto& total : totals) sum += total.value_or(0);
        return sum;
    }

    Ref<SceneObject> _table;
};

TEST_F(FinanceTest, PeriodsAreCountedFromTheMidnightThatBeganTheGame) {
    EXPECT_EQ(FinancesDatabaseUtils::GetGameStartTime(), DateTime::Utc(2024, 4, 1).ToUnixSeconds());
    // Four daily periods ending on day 10 cover days 7 to 10, so day 6 falls out. In these queries
    // index 0 is the oldest period, the reverse of the table's columns. The clock says 09:00 while
    // the row of day 10 is stamped noon, and it still counts: the current period reaches past the
    // present hour.
    Now(10, 9);
    Store(AircraftCharges, Cat::ShortHaul, 100, 6);
    Store(AircraftCharges, Cat::ShortHaul, 200, 7);
    Store(Repairs, Cat::Maintenance, -50, 7);
    Store(Repairs, Cat::Maintenance, -70, 9);
    Store(PaxCharges, Cat::Default, 300, 10);
    // None of these counts: another currency, another airport, and a row saved before there were categories.
    Store(PaxCharges, Cat::Default, 1000, 10, "hard_currency");
    Store(PaxCharges, Cat::Default, 1000, 10, "dollar", 77);
    Saved<FinancialOperationTable>().AddFinancialOperation({"PaxCharges", "dollar", Midnight(10), 1000, "", 1});

    // Ordering by period index keeps the expectations independent of the order in which the query
    // returns its rows.
    const auto sorted = [](Rows rows) {
        std::ranges::sort(rows, {}, &FinancePeriodTotal::second);
        return rows;
    };
    using enum FinanceTimeInterval;
    // Day 7 nets 200 - 50 = 150. Day 8 has no operations and therefore no row at all, rather than
    // a row of 0. The cash flow below takes gains only, so day 7 gives 200 there and day 9, with
    // nothing but a repair, disappears.
    EXPECT_EQ(sorted(FinancesDatabaseUtils::SelectBenefitLoss(Day, 4)), (Rows{{150, 0}, {-70, 2}, {300, 3}}));
    EXPECT_EQ(sorted(FinancesDatabaseUtils::SelectCashFlow(Day, 4)), (Rows{{200, 0}, {300, 3}}));
    // Weeks begin on the weekday the game began: day 6 ends the first, day 7 begins the second.
    EXPECT_EQ(sorted(FinancesDatabaseUtils::SelectBenefitLoss(Week, 2)), (Rows{{100, 0}, {380, 1}}));
    EXPECT_EQ(FinancesDatabaseUtils::SelectInvestments(Month, 4), Rows{});
    // A value that is none of the intervals has to throw rather than be given some length.
    EXPECT_THROW(FinanceTimeIntervalExtensions::GetLongValue(static_cast<FinanceTimeInterval>(3)), std::out_of_range);
}

TEST_F(FinanceTest, TheTableFoldsOperationsIntoTheirLinesAndLeavesInvestmentsOutOfTheProfit) {
    Now(3, 9);
    Store(AircraftCharges, Cat::ShortHaul, 5000, 3);
    Store(BuildablePurchase, Cat::TerminalEquipments, -2000, 3);
    Store(Expansion, Cat::AirportApron, -1000, 2);
    Store(VehicleDepotCosts, Cat::StairTruck, -300, 0);
    Store(SecurityGateCosts, Cat::BuildableDailyCost, -40, 0);
    // Neither the operation nor the category of this row can be parsed. Each gives an error, yet
    // the 7 dollars are kept: they count in day 0's profit and cash flow and stand on the
    // BusinessAngelBank_Default line.
    Saved<FinancialOperationTable>().AddFinancialOperation({"NoSuchOperation", "dollar", Midnight(0), 7, "Nowhere", 1});

    const FinanceArrayModel& model = Refresh(FinanceTimeInterval::Day);
    EXPECT_EQ(TakeErrors(),
              (std::vector<std::string>{"Cannot parse enum NoSuchOperation", "Cannot parse enum Nowhere"}));
    // Day 3 keeps 5000 because the 2000 spent on equipment is left out. Day 2 saw only an
    // investment, which makes its profit 0 and not empty, while day 1, without any operation,
    // stays empty. Day 0 gives -300 - 40 + 7 = -333.
    EXPECT_EQ(model.BenefitLossTotals, (Totals{5000, 0, std::nullopt, -333}));
    EXPECT_EQ(model.Investments, (Totals{-2000, -1000, std::nullopt, std::nullopt}));
    EXPECT_EQ(model.CashFlowTotals, (Totals{5000, std::nullopt, std::nullopt, 7}));
    // Several operations can share a line that bears the id of one of them: the apron's Expansion
    // is shown under BuildablePurchase, the stair trucks' depot costs under the pushback trucks',
    // and the security gates' upkeep under the check-in desks'.
    EXPECT_EQ(LineOf(model, "Finances/Category/Construction", "BuildablePurchase_AirportApron"),
              (Totals{std::nullopt, -1000, std::nullopt, std::nullopt}));
    EXPECT_EQ(LineOf(model, "Finances/Category/Depots", "VehicleDepotCosts_Pushback"),
              (Totals{std::nullopt, std::nullopt, std::nullopt, -300}));
    EXPECT_EQ(LineOf(model, "Finances/Category/Terminal", "CheckInDeskCosts_BuildableDailyCost"),
              (Totals{std::nullopt, std::nullopt, std::nullopt, -40}));
    EXPECT_EQ(LineOf(model, "Finances/Category/Purchases", "BusinessAngelBank_Default"),
              (Totals{std::nullopt, std::nullopt, std::nullopt, 7}));
    const Ptr<IReadOnlyFinanceCategory> empty = CategoryOf(model, "Finances/Category/Rewards");
    ASSERT_TRUE(empty) << "a category without operations is still listed";
    EXPECT_EQ(empty->TotalPerTimeIndex(), Totals(4));

    // The category is opened on the first model and looked at in the one built for another
    // interval, so its expanded state has to outlive the rebuilding of the table.
    CategoryOf(model, "Finances/Category/Flights")->ToggleExpanding();
    const FinanceArrayModel& months = Refresh(FinanceTimeInterval::Month);
    // Each refresh reads the rows anew, so the unreadable one gives its two errors again. By month
    // all the days fall into column 0: 5000 - 333 = 4667, with the investments still left out.
    EXPECT_EQ(TakeErrors().size(), 2U);
    EXPECT_TRUE(CategoryOf(months, "Finances/Category/Flights")->Expanded());
    EXPECT_EQ(months.BenefitLossTotals, (Totals{4667, std::nullopt, std::nullopt, std::nullopt}));
}

// A level's reward and a lesson's are shown as dollars bought: that line stands among the rewards, not under the
// investors and sales, which a player may never have had.
TEST_F(FinanceTest, ALevelsRewardStandsAmongTheRewards) {
    // Two kinds of reward fold into one line: day 1 is column 0 with 6500, day 0 is column 1 with
    // 300. The last two columns lie before the game began and stay empty.
    Now(1, 9);
    Store(LevelReward, Cat::Default, 6500, 1);
    Store(FunnelReward, Cat::Default, 300, 0);
    const FinanceArrayModel& model = Refresh(FinanceTimeInterval::Day);
    EXPECT_EQ(LineOf(model, "Finances/Category/Rewards", "SoftCurrencyShopPurchase_Default"),
              (Totals{6500, 300, std::nullopt, std::nullopt}));
    EXPECT_EQ(CategoryOf(model, "Finances/Category/Purchases")->TotalPerTimeIndex(), Totals(4));
}

// The profit or loss of each day, with what was invested on it, is what the wallet gained over the days played, and
// every movement stands in some row of the table: the rows add up to the same change. The gift factory's own (its
// purchase and upgrade, its upkeep, the gifts sold and its cart's place at the depot) are among them.
TEST_F(FinanceTest, TheDaysProfitsAndInvestmentsAddUpToTheChangeOfTheBalance) {
    // Read before the first move, because only the change of the balance can be compared with the
    // table; the opening sum stands in no row.
    const std::int64_t start = Dollars();
    const struct {
        int day;
        FinancialOperationId id;
        FinancialOperationCategory category;
        std::int64_t value;
    } moves[] = {
        {0, AircraftCharges, Cat::ShortHaul, 1200},
        {0, PaxCharges, Cat::Default, 340},
        {1, RunwayCosts, Cat::BuildableDailyCost, -400},
        {1, BuildablePurchase, Cat::ChristmasService, -24000},
        {2, BuildablePurchase, Cat::TerminalEquipments, -4000},
        {2, ShopSales, Cat::Default, 75},
        {2, Upgrade, Cat::ChristmasService, -1500},
        {2, ChristmasServiceExpenses, Cat::BuildableDailyCost, -120},
        {3, Upgrade, Cat::AirportApron, -900},
        {3, ContractSigningBonus, Cat::Default, 2500},
        {3, ChristmasServiceRevenues, Cat::Default, 90},
        {3, VehicleDepotCosts, Cat::ChristmasService, -30},
        {3, BuildablePurchase, Cat::CabinCleaningService, -6000},
        {3, DecorationPurchase, Cat::TerminalShops, -700},
        {3, LevelReward, Cat::Default, 6500},
    };
    for (const auto& [day, id, category, value] : moves) {
        // The clock moves with each entry so that it is booked on its own day. Days 0 to 3 just
        // fill the four columns; a move on a fifth day would push day 0 out of the sums.
        Now(day, 10);
        if (value > 0) {
            CurrencyManager::Earn({id, CurrencyType::Dollar, value, category, false});
        } else {
            FinancialOperation cost(id, CurrencyType::Dollar, -value, category, false);
            ASSERT_TRUE(CurrencyManager::Pay(cost, "", false));
        }
    }
    Now(3, 18);
    const FinanceArrayModel& days = Refresh(FinanceTimeInterval::Day);
    // The investments come to -37'100 and the profit to 10'155, so the balance has to fall by
    // 26'945. The gift factory's purchase and upgrade are on the investment side, its upkeep and
    // depot place on the profit side.
    EXPECT_EQ(Sum(days.Investments), -4000 - 900 - 24000 - 1500 - 6000 - 700);
    EXPECT_EQ(Sum(days.BenefitLossTotals) + Sum(days.Investments), Dollars() - start);
    EXPECT_EQ(Sum(days.BenefitLossTotals), 1200 + 340 - 400 + 75 + 2500 - 120 + 90 - 30 + 6500);
    // This total catches two kinds of slip: a movement that no row takes up and one that two rows
    // take up would both move it away from the change of the balance.
    std::int64_t rows = 0;
    for (const auto& source : days.Sources) rows += Sum(source->TotalPerTimeIndex());
    EXPECT_EQ(rows, Dollars() - start) << "a movement of money that no row shows";
    // Only the purchase is on this line. The upgrade's 1500 are not folded into it, unlike the
    // apron's Expansion, which shares the line of the apron's purchases.
    EXPECT_EQ(Sum(LineOf(days, "Finances/Category/Construction", "BuildablePurchase_ChristmasService")), -24000);
    EXPECT_EQ(Sum(LineOf(days, "Finances/Category/Construction", "DecorationPurchase_TerminalShops")), -700);
    // A level's dollars are a reward, not a purchase nor an investor's.
    EXPECT_EQ(Sum(LineOf(days, "Finances/Category/Rewards", "SoftCurrencyShopPurchase_Default")), 6500);
    EXPECT_EQ(Sum(CategoryOf(days, "Finances/Category/Purchases")->TotalPerTimeIndex()), 0);
}

// A vehicle bought at a depot is booked under its kind's category. Whatever the kind, its price stands under the
// vehicles of the money invested, on the line of its kind, and stays out of the profit, on the finance screens as on
// the airport's card of the hub.
TEST_F(FinanceTest, EveryKindOfVehicleBoughtIsAnInvestmentOnItsOwnLine) {
    const std::vector<Ref<VehicleInfo>> kinds = Assets::LoadAllOfType<VehicleInfo>();
    // Without this a load that found few or no vehicles would let the loop pass with little
    // checked.
    ASSERT_GE(kinds.size(), 9U);
    Now(2, 9);
    // The bonus covers the purchases and is no investment, so the profit has to read exactly
    // 100'000 whatever the vehicles cost. The balance is read after it, which leaves the spending
    // as the only change from start.
    CurrencyManager::Earn({ContractSigningBonus, CurrencyType::Dollar, 100'000, Cat::Default, false});
    const std::int64_t start = Dollars();
    std::map<FinancialOperationCategory, std::int64_t> byCategory;
    std::int64_t spent = 0;
    for (const Ref<VehicleInfo>& kind : kinds) {
        SCOPED_TRACE(kind->Id());
        ASSERT_GT(kind->BuyingPrice(), 0);
        FinancialOperation purchase(VehiclePurchase, CurrencyType::Dollar, kind->BuyingPrice(),
                                    kind->GetFinancialOperationCategory(), false);
        ASSERT_TRUE(CurrencyManager::Pay(purchase, "", false));
        // Kinds may share a category, so the prices are added up per category: that sum is what
        // the line shows, not the price of a single vehicle.
        byCategory[kind->GetFinancialOperationCategory()] -= kind->BuyingPrice();
        spent += kind->BuyingPrice();
    }
    ASSERT_EQ(Dollars(), start - spent);

    const FinanceArrayModel& days = Refresh(FinanceTimeInterval::Day);
    EXPECT_EQ(Sum(CategoryOf(days, "Finances/Category/Vehicles")->TotalPerTimeIndex()), -spent);
    EXPECT_EQ(days.Investments, (Totals{-spent, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(days.BenefitLossTotals, (Totals{100'000, std::nullopt, std::nullopt, std::nullopt}));
    for (const auto& [category, total] : byCategory) {
        const std::string line = fmt::format("VehiclePurchase_{}", ToString(category));
        EXPECT_EQ(LineOf(days, "Finances/Category/Vehicles", line),
                  (Totals{total, std::nullopt, std::nullopt, std::nullopt}))
            << line;
    }

    // The hub takes out of the month's profit what the investments' lines gather.
    std::vector<FinancialOperationId> ids;
    // Filled in step with the ids: the category at an index belongs to the operation at the same
    // index.
    std::vector<FinancialOperationCategory> categories;
    for (const auto& category : Assets::Load<FinanceSourceConfiguration>("FinanceSourceInvestments")->Categories()) {
        for (const FinanceTarget& target : category->Targets()) {
            ids.push_back(target.Id());
            categories.push_back(target.Category());
        }
    }
    // Were a kind's purchase missing from the investments' targets, its price would stay in the
    // profit and the result would fall below 100'000.
    EXPECT_EQ(
        FinanceDataUtils::GetBenefitLossForAirport(Midnight(0), DatabaseUtils::CurrentAirportId(), ids, categories),
        100'000);
}

// A vehicle sold gives back part of its price, booked under its kind's category as its purchase was: it stands among
// the sales of the other income, on the line of its kind, the stair trucks' with the pushback trucks'.
TEST_F(FinanceTest, EveryKindOfVehicleSoldStandsAmongTheSales) {
    const std::vector<Ref<VehicleInfo>> kinds = Assets::LoadAllOfType<VehicleInfo>();
    ASSERT_GE(kinds.size(), 9U);
    Now(2, 9);
    const std::int64_t start = Dollars();
    std::map<FinancialOperationCategory, std::int64_t> byLine;
    std::int64_t earned = 0;
    for (const Ref<VehicleInfo>& kind : kinds) {
        SCOPED_TRACE(kind->Id());
        ASSERT_GT(kind->SellingPrice(), 0);
        CurrencyManager::Earn(
            {VehicleSale, CurrencyType::Dollar, kind->SellingPrice(), kind->GetFinancialOperationCategory(), false});
        const Cat category = kind->GetFinancialOperationCategory();
        // Stair trucks have no sales line of their own, so their price is expected on the Pushback
        // line, added to that of the pushback trucks.
        byLine[category == Cat::StairTruck ? Cat::Pushback : category] += kind->SellingPrice();
        earned += kind->SellingPrice();
    }

    const FinanceArrayModel& days = Refresh(FinanceTimeInterval::Day);
    EXPECT_EQ(Sum(CategoryOf(days, "Finances/Category/Purchases")->TotalPerTimeIndex()), earned);
    std::int64_t rows = 0;
    for (const auto& source : days.Sources) rows += Sum(source->TotalPerTimeIndex());
    EXPECT_EQ(rows, Dollars() - start) << "a sale that no row shows";
    // Unlike a purchase, a sale counts in the profit, so all that was earned stands in the current
    // day's column.
    EXPECT_EQ(days.BenefitLossTotals, (Totals{earned, std::nullopt, std::nullopt, std::nullopt}));
    for (const auto& [category, total] : byLine) {
        const std::string line = fmt::format("VehicleSale_{}", ToString(category));
        EXPECT_EQ(LineOf(days, "Finances/Category/Purchases", line),
                  (Totals{total, std::nullopt, std::nullopt, std::nullopt}))
            << line;
    }
}

TEST_F(FinanceTest, TheHubsSumsCountFromTheirStartAndGatherWhatIsShownUnderEachLine) {
    const int airport = DatabaseUtils::CurrentAirportId();
    Now(3, 9);
    // The sums below start at the midnight of day 1, so this amount of day 0 must show in none of
    // them.
    Store(VehicleDepotCosts, Cat::Pushback, -999, 0);
    Store(VehicleDepotCosts, Cat::StairTruck, -300, 1);
    Store(VehicleDepotCosts, Cat::Pushback, -200, 2);
    Store(BuildablePurchase, Cat::TerminalEquipments, -1000, 2);
    Store(PaxCharges, Cat::Default, 300, 2);

    const auto& services = *Assets::Load<FinanceSourceConfiguration>("FinanceSourceServices");
    // The services gather -300 - 200 = -500, stair trucks included. Everything together gives -500
    // - 1000 + 300 = -1200, and with the equipment's purchase taken out the profit is -200.
    EXPECT_EQ(FinanceDataUtils::GetFinancialSum(Midnight(1), airport, services), -500);
    EXPECT_EQ(FinanceDataUtils::GetGlobalFinancialSum(Midnight(1), airport), -1200);
    EXPECT_EQ(FinanceDataUtils::GetBenefitLossForAirport(Midnight(1), airport, {BuildablePurchase},
                                                         {Cat::TerminalEquipments}),
              -200);
    EXPECT_EQ(FinanceDataUtils::GetBenefitLossForAirport(Midnight(1), 77, {BuildablePurchase}, {Cat::Default}), 0);
    // An operation without a category to go with it is refused, so the two lists need the same
    // length.
    EXPECT_THROW(FinanceDataUtils::GetInvestmentsSum(0, airport, {Upgrade}, {}), std::invalid_argument);
}

TEST_F(FinanceTest, CellsShowADashForAPeriodWithoutOperationsAndAreColouredBySign) {
    const FinanceCellStyle style{Color{1, 0, 0, 1}, Color{0.5F, 0.5F, 0.5F, 1}, Color{0, 1, 0, 1}};
    // A loss, a zero, a period without operations and a gain. The zero and the empty period share
    // the neutral colour.
    const Totals totals{-1, 0, std::nullopt, 1234567};
    const BenefitLossViewModel row = FinanceViewModelFactory::GetBenefitLoss(style, totals);
    EXPECT_EQ(row.GetTotal(2), "-");
    EXPECT_EQ(row.GetTotal(3), Utils::DisplayExactDollarValue(1234567));
    EXPECT_EQ(row._backgroundColorPerTimeIndex,
              (std::vector{style._negativeColor, style._neutralColor, style._neutralColor, style._positiveColor}));
    // With the flag off the sign no longer matters, and even the loss and the gain take the
    // neutral colour.
    EXPECT_EQ(FinanceViewModelFactory::GetBackgroundColorFromValues(style, false, totals),
              std::vector<Color>(4, style._neutralColor));
}

TEST_F(FinanceTest, TheMonthRatioHasTwoDecimalsBelowTenAndColumnsBeyondTheFourthHaveNoTitle) {
    // The first argument decides the arrow and the sign, the second gives the size and is passed
    // without a sign. From ten upwards the decimals are dropped, so 50 reads 50 while 9.5 reads
    // 9.50.
    EXPECT_EQ(FinanceBenefitsLossRatioTextView::FormatRatio(500, 50), TextIconSheet::ArrowUpSpriteTag() + " +50");
    EXPECT_EQ(FinanceBenefitsLossRatioTextView::FormatRatio(95, 9.5F), TextIconSheet::ArrowUpSpriteTag() + " +9.50");
    EXPECT_EQ(FinanceBenefitsLossRatioTextView::FormatRatio(-500, 50), TextIconSheet::ArrowDownSpriteTag() + " -50");
    // Halves go up: a ratio of twelve and a half reads 13, and nine and an eighth with two decimals reads 9.13.
    EXPECT_EQ(FinanceBenefitsLossRatioTextView::FormatRatio(125, 12.5F), TextIconSheet::ArrowUpSpriteTag() + " +13");
    EXPECT_EQ(FinanceBenefitsLossRatioTextView::FormatRatio(-73, 9.125F),
              TextIconSheet::ArrowDownSpriteTag() + " -9.13");
    // Column 1 is the period before the current one, hence the last week. Columns run from 0 to 3,
    // so 4 is the first to get an empty key.
    EXPECT_EQ(FinanceFiltersBinder::GetLocalizationKey(FinanceTimeInterval::Week, 1), "Finances/Activity/Weeks/Last");
    EXPECT_EQ(FinanceFiltersBinder::GetLocalizationKey(FinanceTimeInterval::Day, 4), "");
}

TEST_F(FinanceTest, TheChartKeepsRoomUnderZeroAndSetsEachSourcesBarsSideBySide) {
    const struct {
        std::int64_t lowest, highest, lower, upper;
    } cases[] = {{0, 10'000, -1'100, 11'000}, {-5'000, 20'000, -5'500, 22'000}, {0, 0, 0, 0}};
    // Each bound moves out by a tenth: -5'000 becomes -5'500 and 20'000 becomes 22'000. When
    // nothing lies below zero, the room underneath is a tenth of the widened top, 11'000 * 0.1 =
    // 1'100. With only zeros both bounds stay 0.
    for (const auto& [lowest, highest, lower, upper] : cases) {
        EXPECT_EQ(FinanceGraphScreen::GetAxisBounds({lowest, highest}, 0.1F, 0.1F), std::pair(lower, upper))
            << lowest << " " << highest;
    }
    Now(3, 9);
    Store(ShopSales, Cat::Default, 800, 1);
    const FinanceArrayModel& model = Refresh(FinanceTimeInterval::Day);
    // A column's bar stands at x = column * 2 + 1. Seen from day 3, the sale of day 1 is in column
    // 2, hence 800 at x = 5. Columns without operations still get a point, at 0.
    const auto points = FinanceGraphScreen::GetSeriesForSource(*model.Sources[1], 2, 1);
    EXPECT_EQ(points, (std::vector<Vector2>{{1, 0}, {3, 0}, {5, 800}, {7, 0}}));
}

// The amount of the chosen source stands beyond the end of each of its bars, over a gain and under a loss, and never
// on the bar itself, however short.
TEST_F(FinanceTest, AnAmountStandsBeyondTheEndOfItsBarWhileItsKeyIsOnAndNeverLeavesTheChart) {
    WriteContent("tests/finance_chart.prefab.yaml", R"(
components: { Canvas: {}, CanvasScaler: {}, FinanceArrayModelHolder: {}, ActiveSourceTooltipHolder: {} }
children:
  - { use: ui/charts/graph, size: [1200, 600], components: { Graph: { _style: FinanceGraphStyle } } }
  - { use: economy/finance/legend_toggle, name: Airport, anchor: top-left, textKey: Finances/Source/Airport, dotColor: primary, components: { ActiveSourceTooltipToggle: { _source: FinanceSourceAirport } } }
)");
    const Ref<SceneObject> chart = Instantiate(Assets::Load<SceneObject>("tests/finance_chart"));
    RunFrames();
    Graph& graph = *chart->GetComponentInChildren<Graph>();
    graph.Clear();
    graph.Init();
    // The range leaves little room over the bar of 7'000 and plenty beyond the others. The bar of
    // -150 is the short one, which an amount placed carelessly would cover.
    graph.SetOptimalTicks(-4'000, 8'000, 6, 10, false);
    graph.Draw(std::vector<Vector2>{{0, 7'000}, {2, 900}}, Assets::Load<ChartStyleData>("FinanceBarsAirport"));
    graph.Draw(std::vector<Vector2>{{1, -3'000}, {3, -150}}, Assets::Load<ChartStyleData>("FinanceBarsInvestments"));

    const Rect area = graph.GetRectTransform().WorldRect();
    // Makes a source active, runs frames so that the views can follow, checks each visible amount
    // against its bar and the chart, and returns how many were visible. Hidden views are fetched
    // too and then skipped.
    const auto shownBeside = [&](const char* source) {
        chart->GetComponent<ActiveSourceTooltipHolder>()->SetActiveSource(
            Assets::Load<FinanceSourceConfiguration>(source));
        RunFrames();
        int shown = 0;
        for (const Ref<ActiveSourceTooltipView>& view :
             chart->GetComponentsInChildren<ActiveSourceTooltipView>(Inactive::Include)) {
            if (!view->GetSceneObject().ActiveInHierarchy()) continue;
            ++shown;
            const Ref<SeriesBar> bar = view->GetComponentInParent<SeriesBar>();
            const Rect tooltip = view->GetComponent<RectTransform>()->WorldRect();
            const Rect drawn = bar->GetRectTransform().WorldRect();
            const float value = bar->GetValue().y;
            EXPECT_GE(tooltip.Min().y, area.Min().y) << source << " " << value << " stays on the chart";
            EXPECT_LE(tooltip.Max().y, area.Max().y) << source << " " << value << " stays on the chart";
            // The longest bar reaches so near the chart's top that its amount stands over its end.
            const bool hasRoomBeyond = value != 7'000;
            if (value > 0) {
                // The equality tests both outcomes: other gains must have their amount wholly
                // above the bar, and the one of 7'000 must not, because there the amount is held
                // inside the chart.
                EXPECT_EQ(tooltip.Min().y >= drawn.Max().y, hasRoomBeyond) << source << " " << value;
            } else {
                EXPECT_EQ(tooltip.Max().y <= drawn.Min().y, hasRoomBeyond) << source << " " << value;
            }
        }
        return shown;
    };
    // Two bars were drawn for each source, so a count of 2 also shows that the other source's
    // amounts are hidden.
    EXPECT_EQ(shownBeside("FinanceSourceAirport"), 2);
    EXPECT_EQ(shownBeside("FinanceSourceInvestments"), 2);

    // The key of a source is on exactly while its amounts show, whoever turns it.
    const Ref<Toggle> key = chart->Find("Airport")->GetComponent<Toggle>();
    const auto& active = chart->GetComponent<ActiveSourceTooltipHolder>()->ActiveSource();
    // The investments were made active last, so the airport's key starts off. The lines below try
    // the link in both directions: the key sets and clears the active source, and clearing the
    // holder turns the key off.
    EXPECT_FALSE(key->IsOn());
    key->SetIsOn(true);
    EXPECT_EQ(active.Value(), Assets::Load<FinanceSourceConfiguration>("FinanceSourceAirport"));
    key->SetIsOn(false);
    EXPECT_FALSE(active.Value()) << "turned off, its amounts stayed";
    key->SetIsOn(true);
    chart->GetComponent<ActiveSourceTooltipHolder>()->Clear();
    EXPECT_FALSE(key->IsOn());
}

// With a variance of 1, a relationship of 99 out of 100 still has a whole part of 0 and gives
// nothing, while 100 gives the full 1000. The curve does not climb past 1, since 1000 out of 100
// gives no more. With a variance of 3 even 200 stays short of 1.
TEST(AirportWorthTest, AnAirlineIsWorthItsBaseValueTimesTheWholePartOfTheCurve) {
    const struct {
        int relationship;
        float variance;
        std::int64_t worth;
    } cases[] = {{0, 1, 0}, {60, 1, 0}, {99, 1, 0}, {100, 1, 1000}, {150, 1, 1000}, {1000, 1, 1000}, {200, 3, 0}};
    for (const auto& [relationship, variance, worth] : cases)
        EXPECT_EQ(AirportWorth::AirlineWorth(1000, relationship, 100, variance), worth)
            << relationship << " " << variance;
    // The exact sum is 123'456'789. The expected figure is the nearest one a float can hold, as
    // floats of this size lie 8 apart, so adding in integers or doubles would break this case.
    EXPECT_EQ(AirportWorth::SumWorth(123'000'000, 456'789, 0), 123'456'792);
    EXPECT_EQ(AirportWorth::SumWorth(0, 0, 250'000), 250'000);
}

}  // namespace
}  // namespace paxhaven
