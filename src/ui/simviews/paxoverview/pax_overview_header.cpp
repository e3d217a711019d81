/*
 * Sums up a list of flights as passenger counts, a satisfaction share and a boarding rate, and
 * holds the chosen length of the period. Populate expects the flights of the month and cuts them
 * to the week only for the short count. A toggle merely writes its length into a reactive
 * property; the window listens to that, loads the flights again and calls Populate.
 */
#include "ui/simviews/paxoverview/pax_overview_header.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "simulation/core/game_engine.h"
#include "ui/simviews/paxoverview/pax_overview_window.h"
#include "ui/simviews/paxoverview/pax_overview_window_config.h"

namespace paxhaven {

REFLECT(PaxOverviewPart, _mainWindow);
REFLECT(PaxOverviewHeader, _satisfactionPercentage, _paxCountShort, _paxCountMid, _boardingRate, _paxCountShortToggle,
        _paxCountMidToggle, _satisfactionIcon);

const PaxOverviewWindowConfig& PaxOverviewPart::Config() const {
    return *_mainWindow->Config<PaxOverviewWindowConfig>();
}

int PaxOverviewPart::CountPassengers(const PaxOverviewFlights& flights) {
    int count = 0;
    for (const PaxOverviewFlight& flight : flights) count += flight.BoardingDeskedPAX;
    return count;
}

// Flights weigh by their passengers: 100 passengers averaging 60 of 80 points and 50 averaging 40
// of 40 give 8000 / 10000, or 0.8.
float PaxOverviewHeader::CalculateSatisfaction(const PaxOverviewFlights& flights) {
    float sum = 0, total = 0;
    for (const PaxOverviewFlight& flight : flights) {
        const auto passengers = static_cast<float>(flight.BoardingDeskedPAX);
        sum += flight.AveragePaxSatisfactionTotal * passengers;
        total += passengers *
                 static_cast<float>(
                     ContractManager::GetContract(flight.ContractId)->GetAirline()->PaxSatisfaction()->TotalPoints());
    }
    // With no passengers the total is 0 and there is nothing to divide by.
    return total == 0 ? 0 : std::min(1.0F, sum / total);
}

PaxOverviewFlights PaxOverviewHeader::OfThisWeek(PaxOverviewFlights flights, DateTime now) {
    // With Sunday as 0, Monday gives (1 + 6) % 7 = 0 and Sunday (0 + 6) % 7 = 6, so Sunday closes
    // the week instead of opening it.
    const int daysSinceMonday = (static_cast<int>(now.GetDayOfWeek()) + 6) % 7;
    const std::int64_t weekStart = now.Date().AddDays(-daysSinceMonday).ToUnixSeconds();
    // Works on the copy taken by value, so the caller keeps its whole list. A flight planned for
    // the very start of Monday stays.
    std::erase_if(flights,
                  [=](const PaxOverviewFlight& flight) { return flight.TheoreticalLandingStartTime < weekStart; });
    return flights;
}

void PaxOverviewHeader::OnCreate() {
    // Only switching on counts; without WhereTrue, the toggle being switched off would set its own
    // length as well.
    _paxCountShortToggle->OnValueChangedAsObservable()
        .WhereTrue()
        .Subscribe([this] { SetDuration(Config().ShortDurationInDays()); })
        .AddTo(this);
    _paxCountMidToggle->OnValueChangedAsObservable()
        .WhereTrue()
        .Subscribe([this] { SetDuration(Config().MedDurationInDays()); })
        .AddTo(this);
}

void PaxOverviewHeader::Populate(const PaxOverviewFlights& flights) {
    const auto counted = [](const PaxOverviewFlights& period) {
        return Numbers::FormatNumberWithSeparator(CountPassengers(period)) + "<sprite=11>";
    };
    _paxCountShort->SetText(counted(OfThisWeek(flights, DateTime::FromUnixSeconds(GameEngine::GetTime()))));
    _paxCountMid->SetText(counted(flights));
    // Returns early because the mean rate below divides by the number of flights.
    if (flights.empty()) {
        _satisfactionPercentage->SetText("--");
        _satisfactionIcon->SetSprite(Config().GetFace(Ranking::C));
        _satisfactionIcon->SetColor(Color::White());
        return _boardingRate->SetText("0%");
    }

    const float satisfaction = CalculateSatisfaction(flights);
    const Ranking ranking = Config().GetRankingByValue(satisfaction);
    _satisfactionPercentage->SetText(Numbers::ToPercentageDisplay(satisfaction));
    _satisfactionIcon->SetSprite(Config().GetFace(ranking));
    _satisfactionIcon->SetColor(Config().GetColor(ranking));
    // Here each flight weighs the same: 50 passengers on a model for 100 and 200 on a model for
    // 200 give 75%, not the 83% of the pooled numbers.
    float rates = 0;
    for (const PaxOverviewFlight& flight : flights)
        rates += static_cast<float>(flight.BoardingDeskedPAX) /
                 static_cast<float>(ContractManager::GetContract(flight.ContractId)->GetAircraftModel()->Pax());
    _boardingRate->SetText(Numbers::ToPercentageDisplay(rates / static_cast<float>(flights.size())));
}

}  // namespace paxhaven
