/*
 * Values an airport as the dollar prices of its buildings, plus the worth of its unlocked
 * airlines, plus a fixed base cost. There are two routes to the sum: AirportWorth reads the
 * objects of the running game, while FinanceDataUtils reads the rows of the save for a given
 * airport id. Both go through the same AirlineWorth and SumWorth, so equal data gives equal
 * totals. The text view shows the result of the first route.
 */
#include "economy/finance/airport_worth.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/settings/game_engine_info.h"
#include "app/content/game_data.h"
#include "app/content/game_data_initializer.h"
#include "app/startup/airport.h"
#include "economy/wallet/currency_info.h"
#include "engine/core/strings.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/text_builders.h"
#include "save/gateway/save_table.h"
#include "save/rows/airline_rows.h"
#include "save/tables/airline_tables.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

REFLECT(AirportWorthTextView, _screenElement);

namespace {

// A building priced in another currency, or in none, adds nothing to the worth.
std::int64_t DollarPrice(const BuildableConfiguration& configuration) {
    const Ref<CurrencyInfo>& currency = configuration.Price().Currency();
    return currency && currency->Type() == CurrencyType::Dollar ? configuration.Price().Value() : 0;
}

}  // namespace

// Two curves that meet at 1 when the relationship equals the threshold. The variance must be above
// 0, as both take a logarithm of it, and the threshold must not be 0, as both divide by it.
double AirportWorth::AirlineWorthMultiplier(int relationship, int threshold, float variance) {
    const double r = relationship, t = threshold;
    if (relationship < threshold) {
        const double a = std::log(static_cast<double>(1 / variance + 1));
        // Climbs from 0 at relationship 0 to 1 at the threshold, slowly at first. With variance
        // 0.5 and threshold 100, a relationship of 50 gives the square root of 3, times 0.5, less
        // 0.5: about 0.37.
        return std::exp(a / t * r) * variance - variance;
    }
    const double b = std::log(static_cast<double>(variance * 3 * 0.125F));
    // The two parts of the divisor, 0.375 and 0.625 of the variance, add up to the variance at the
    // threshold, which gives 1. Beyond it the first part shrinks as long as 0.375 of the variance
    // is below 1, so the result nears 1 / 0.625 = 1.6. With variance 0.5 and threshold 100, a
    // relationship of 200 gives about 1.44.
    return variance / (std::exp((-b / t) * (-r)) + static_cast<double>(variance * 10 * 0.0625F));
}

// An airline counts whole multiples of its base value: nothing until its relationship reaches the threshold, then
// its base value, as the curve stays under 2 beyond it.
std::int64_t AirportWorth::AirlineWorth(std::int64_t baseValue, int relationship, int threshold, float variance) {
    // The multiplier becomes a whole number before it is multiplied: 1.44 turns into 1, so a base
    // value of 2000 counts as 2000 and not 2880.
    return baseValue * ToInt64(AirlineWorthMultiplier(relationship, threshold, variance));
}

std::int64_t AirportWorth::SumWorth(std::int64_t buildables, std::int64_t airlines, std::int64_t baseCost) {
    // A float holds about seven digits, so large sums are rounded: 100,000,001 comes out as
    // 100,000,000. Both routes round here and therefore alike.
    return ToInt64(static_cast<float>(buildables + airlines + baseCost));
}

std::int64_t AirportWorth::GetTotalAirportWorth(const AirportWorthInfo& info) {
    return SumWorth(GetTotalBuildablesValue(), GetTotalAirlinesValue(info), info.BaseCost());
}

std::int64_t AirportWorth::GetTotalBuildablesValue() {
    const GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    std::int64_t value = 0;
    // Inactive buildings count too, so switching one off doesn't lower the worth.
    for (const auto* list : {&buildables.Buildables(), &buildables.InactiveBuildables()}) {
        for (const Ref<Buildable>& buildable : list->ToList()) {
            if (buildable && buildable->Configuration()) value += DollarPrice(*buildable->Configuration());
        }
    }
    return value;
}

std::int64_t AirportWorth::GetTotalAirlinesValue(const AirportWorthInfo& info) {
    std::int64_t value = 0;
    for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->GetAllUnlocked())
        value += GetAirlineWorth(*airline, info.AirlineWorthVariance());
    return value;
}

std::int64_t AirportWorth::GetAirlineWorth(const PlayerAirline& airline, float variance) {
    const Airline& configuration = *airline.GetAirline();
    return AirlineWorth(configuration.BaseValue(), airline.Relationship().Value(),
                        configuration.WorthRelationshipThreshold(), variance);
}

std::int64_t FinanceDataUtils::GetTotalAirportWorthFromDatabase(const AirportWorthInfo& info, int airportId) {
    return AirportWorth::SumWorth(GetTotalBuildablesValue(airportId), GetTotalAirlinesValue(info, airportId),
                                  info.BaseCost());
}

std::int64_t FinanceDataUtils::GetTotalBuildablesValue(int airportId) {
    std::vector<std::string> selects;
    // One select for each table of buildables, joined into a single query, so the save is read
    // once however many tables there are.
    for (const std::string_view table : BuildableTables::TableNames())
        selects.push_back(
            fmt::format("SELECT {0} FROM {1} WHERE {2} = {3}", "prefab_id", table, "airport_id", airportId));
    // Every building is a row: five desks of one kind are worth five prices.
    const auto ids = OpenedSave().GetDatabase().Read<std::string>(Join(selects, " UNION ALL "));
    // Remembers the price of each id, so five desks at 200 take one look at the configuration and
    // still add 1000.
    std::map<std::string, std::int64_t, std::less<>> prices;
    std::int64_t value = 0;
    for (const std::string& id : ids) {
        auto price = prices.find(id);
        if (price == prices.end()) {
            const Ref<BuildableConfiguration> configuration = GameData::GetBuildableConfiguration(id);
            // An id without a configuration counts as 0, and that is remembered as well.
            price = prices.emplace(id, configuration ? DollarPrice(*configuration) : 0).first;
        }
        value += price->second;
    }
    return value;
}

std::int64_t FinanceDataUtils::GetTotalAirlinesValue(const AirportWorthInfo& info, int airportId) {
    std::int64_t value = 0;
    for (const PlayerAirlineRow& row : Saved<AirlineTables>().RequestAirlines(airportId)) {
        // Rows of locked airlines are skipped here, to match GetAllUnlocked on the other route.
        if (row.Unlocked) value += GetAirlineWorth(row, info.AirlineWorthVariance());
    }
    return value;
}

std::int64_t FinanceDataUtils::GetAirlineWorth(const PlayerAirlineRow& airline, float variance) {
    const Ref<Airline> configuration = GameData::GetAirline(airline.AirlineId);
    // Unlike an unknown building, an unknown airline stops the whole calculation.
    if (!configuration) throw std::invalid_argument("no airline is called " + airline.AirlineId);
    return AirportWorth::AirlineWorth(configuration->BaseValue(), airline.Relationship,
                                      configuration->WorthRelationshipThreshold(), variance);
}

void AirportWorthTextView::OnStart() {
    _text = GetComponent<Text>();
    // The worth is worked out when the screen becomes visible, not while it stays open, so a
    // purchase made meanwhile shows at the next opening. The test for a loaded airport matters
    // because the total is taken from the running game's managers.
    _screenElement->IsVisible()
        .Where([](bool visible) { return visible && Airport::Loaded(); })
        .Subscribe([this] {
            const AirportWorthInfo& info = *GlobalConfigManager::Instance()->GetAirportWorthInfo();
            _text->SetText(Utils::DisplayExactDollarValue(AirportWorth::GetTotalAirportWorth(info)));
        })
        .AddTo(this);
}

}  // namespace paxhaven
