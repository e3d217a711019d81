/*
 * Decides which flights the passenger overview shows, from a side panel of airline filters and a
 * choice of period. Both lead to UpdateFilter, which loads the month's flights, gives them to the
 * header, cuts them to the week if that is chosen and passes the rest to the panels. The current
 * airline is the shared state; null stands for all airlines in the logo, the query and the
 * required steps alike.
 */
#include "ui/simviews/paxoverview/pax_overview_window.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "foundation/constants/feature_ids.h"
#include "foundation/player/player_data.h"
#include "save/player.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/used_feature_table.h"
#include "simulation/core/game_engine.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/screen_components.h"
#include "ui/simviews/paxoverview/pax_overview_header.h"
#include "ui/simviews/rows.h"

namespace paxhaven {
namespace {

Ref<Sprite> GetAirlineLogo(const Ref<Airline>& airline) {
    return airline ? airline->GetLogoTransparent()
                   : SpriteLoader::Load("SP_AllCompanies", SpriteLoader::Label::LogoTransparent);
}

Color GetAirlineColor(const Ref<Airline>& airline) {
    return airline ? airline->GetColor() : Color{0, 0, 0, 0};
}

/// Nothing means those of every airline.
std::optional<std::vector<std::string>> ContractIdsOf(const Ref<Airline>& airline) {
    if (!airline) return std::nullopt;
    // Stays empty for an airline without contracts, which differs from nullopt: only the latter
    // lifts the limit.
    std::vector<std::string> ids;
    for (const auto& [id, contract] : ContractManager::Instance()->GeneratedContracts) {
        if (contract->GetAirline()->Id() == airline->Id()) ids.push_back(id);
    }
    return ids;
}

}  // namespace

REFLECT(UIAirlineFilter, _icon, _tile, _toggle);
REFLECT(PaxOverviewWindow, _currentCompanyImage, _currentCompanyuBackgroundImage, _airlineFilter, _sidePanel, _header,
        _terminalQuality, _thoughtsPanel, _spendings, _needs, _stepRequired, _terminalStepRequiredParent,
        _needsStepRequiredParent);

// Subscribes at each enabling and lets go at disabling, so a filter that is hidden and shown again
// does not answer twice.
void UIAirlineFilter::OnEnable() {
    _toggle->OnValueChanged()
        .WhereTrue()
        .Subscribe([this] {
            // InitializeActions sets the callback only after Instantiate has returned, so it can
            // still be empty while the filter is being enabled.
            if (_callback) _callback(_airline);
        })
        .AddToOnDisable(this);
}

void UIAirlineFilter::SetAirline(const Ptr<PlayerAirline>& airline) {
    _airline = airline ? airline->GetAirline() : nullptr;
    _icon->SetSprite(GetAirlineLogo(_airline));
    _tile->SetColor(GetAirlineColor(_airline));
    // Bound to the component and not to its disabling, because a hidden filter must still hear
    // that its airline was unlocked. The filter for all airlines has nothing to wait for.
    if (airline)
        airline->IsUnlocked()
            .Subscribe([this](bool isUnlocked) { GetSceneObject().SetActive(isUnlocked); })
            .AddTo(this);
}

void UIAirlineFilter::Select() {
    // Switched without notice so that the subscription does not run the callback as well; it is
    // called once, directly, and must have been set by then.
    _toggle->SetIsOnWithoutNotify(true);
    _callback(_airline);
}

void PaxOverviewWindow::InitializeActions() {
    const auto addFilter = [this](const Ptr<PlayerAirline>& airline) {
        const Ref<UIAirlineFilter> filter = Instantiate(_airlineFilter, _sidePanel->ChildParent());
        filter->SetCallback([this](const Ref<Airline>& chosen) { OnFilterSelected(chosen); });
        filter->SetAirline(airline);
        return filter;
    };
    const Ref<UIAirlineFilter> allAirlines = addFilter(nullptr);
    for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->CurrentAirportAirlines())
        addFilter(airline);
    // Runs the first UpdateFilter through the callback, once all the filters exist.
    allAirlines->Select();
    // The first value is the one the property already holds; the window has just been filled with
    // it, so only later changes reload.
    _header->CurrentDurationInDays().Skip(1).Subscribe([this] { UpdateFilter(); }).AddTo(this);
}

void PaxOverviewWindow::OpenActions() {
    _sidePanel->ResetScrollView();
    Player::Data().GetFeatureRow(FeatureIds::PaxOverviewWindowId)->SetUsed();
    UpdateFilter();
}

void PaxOverviewWindow::ForceCloseSidePanel() {
    _sidePanel->Close();
}

void PaxOverviewWindow::OnFilterSelected(const Ref<Airline>& airline) {
    _currentAirline = airline;
    _currentCompanyImage->SetSprite(GetAirlineLogo(airline));
    _currentCompanyuBackgroundImage->SetColor(GetAirlineColor(airline));
    UpdateFilter();
}

void PaxOverviewWindow::UpdateFilter() {
    const DateTime now = DateTime::FromUnixSeconds(GameEngine::GetTime());
    // On the 15th this adds 1 - 15 = -14 days and arrives at the 1st.
    const DateTime monthStart = now.Date().AddDays(1 - now.Day());
    PaxOverviewFlights flights = Saved<FlightPerformanceQueries>().SelectPaxOverviewData(ContractIdsOf(_currentAirline),
                                                                                         monthStart.ToUnixSeconds());
    _header->Populate(flights);
    // The cut comes after the header, which needs the whole month for its longer count. Any length
    // other than 7 leaves the month as it is.
    if (_header->CurrentDurationInDays().Value() == 7) flights = PaxOverviewHeader::OfThisWeek(flights, now);
    for (const Ref<PaxOverviewPart>& panel : {_terminalQuality, _thoughtsPanel, _spendings, _needs})
        panel->Populate(flights);
    ShowRequiredSteps();
}

void PaxOverviewWindow::ShowRequiredSteps() const {
    constexpr int kPointsPerStep = 100;
    std::vector<Ref<Airline>> airlines{_currentAirline};
    if (!_currentAirline) {
        airlines.clear();
        for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->GetAllUnlocked())
            airlines.push_back(airline->GetAirline());
    }
    // The pointer to a member function lets the same steps count either the terminal's points or
    // those of the services.
    const auto show = [&](const Ref<SceneObject>& parent, int (AirlinePaxSatisfaction::*points)() const) {
        ClearRows(*parent);
        int sum = 0;
        // Whole steps are taken for each airline before averaging, so remainders do not add up:
        // 250 and 290 points give 2 + 2 = 4 and an average of 2, although their mean of 270 would
        // round to 3.
        for (const Ref<Airline>& airline : airlines) sum += (*airline->PaxSatisfaction().*points)() / kPointsPerStep;
        // With no airline unlocked there is nothing to average, and no steps are shown.
        const int steps = airlines.empty() ? 0 : RoundToInt(sum / static_cast<double>(airlines.size()));
        for (int step = 0; step < steps; ++step) Instantiate(_stepRequired, parent);
    };
    show(_terminalStepRequiredParent, &AirlinePaxSatisfaction::PointsTerminal);
    show(_needsStepRequiredParent, &AirlinePaxSatisfaction::PointsServices);
}

}  // namespace paxhaven
