/*
 * Shows one aircraft in a popup: its names, times, route and a row of progress for each service it
 * needs. SetContent writes what stays fixed, subscribes to the status for what changes with it,
 * and rebuilds the rows, which then read their own progress from the aircraft. While the popup is
 * open, a subscription to every frame closes it once the aircraft is gone and tells the camera
 * where the popup begins to cover the view. The same popup serves one aircraft after another, so
 * SetContent must set or clear each part for airliners and private aircraft alike. ServiceIcon
 * stands apart from this and draws a single service.
 */
#include "ui/simviews/aircraft_popup.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/liveries/livery.h"
#include "airport/aircraft/aircraft.h"
#include "airport/camera/player_camera.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/config/settings/ui_settings.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/geometry/screen_rects.h"
#include "planning/shop/ui_contract_popup.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/ui_manager.h"
#include "ui/simviews/flight_texts.h"
#include "ui/simviews/rows.h"
#include "ui/widgets/header_button.h"

namespace paxhaven {

REFLECT(AircraftPopupTimer, _title, _statusText, _icon, _fillImage);
REFLECT(AircraftDestinationView);
REFLECT(AircraftPopup, _contractId, _aircraftName, _aircraftStatus, _arrivalTime, _departureTime, _aircraftImage,
        _airlineImage, _from, _to, _timersLayoutGroup, _timerTemplate, _timerStyles, buttonStyleSelector,
        _headerButtons, popupSubCanvases, _goToContractDetailsButton, OPTIONAL(_frame));
REFLECT(ServiceIcon, _serviceIcon, _serviceBackground, _serviceNotification, OPTIONAL(_serviceHint));

void AircraftPopupTimer::Init(const Ref<AircraftPopupTimerStyle>& style, double max,
                              const Ptr<IEngineAircraft>& aircraft) {
    _style = style;
    _max = max;
    _aircraft = aircraft;
    _title->SetTextKey(style->TitleKey());
    _icon->SetSprite(SpriteLoader::LoadFromSheet(style->IconPath(), SpriteLoader::SheetNames::Icons));
    // Fills the row at once instead of leaving the template's text and bar until the next update.
    // It comes last because it reads the style, the maximum and the aircraft set above.
    Update();
}

void AircraftPopupTimer::Update() {
    // The row holds the aircraft weakly and locks it for the length of one update, so a row left
    // on the screen does not keep it alive.
    const Ptr<IEngineAircraft> aircraft = _aircraft.Lock();
    const std::optional<AircraftPopupStatus> status =
        aircraft ? aircraft->GetAircraftPopupStatusOfType(_style->Type()) : std::nullopt;
    // With the aircraft gone, or no status of this type to report, the row keeps its last text,
    // colour and fill.
    if (!status) return;
    _statusText->SetText(GetStatus(*status));
    _statusText->SetColor(status->StatusColor);
    _fillImage->SetFillAmount(FillAmountFor(status->Progress, _max));
    _fillImage->SetColor(FillColourFor(status->StatusColor));
}

// A bar for a white status is drawn in orange, while the text keeps its white. The colours are
// compared by squared distance over all four channels, not for equality: opaque white gives 0 and
// turns orange, white at half alpha gives 0.25 and stays as it is.
Color AircraftPopupTimer::FillColourFor(Color status) {
    constexpr float kSameColour = 1e-10F;
    const Color white = Color::White();
    const float red = status.r - white.r, green = status.g - white.g, blue = status.b - white.b,
                alpha = status.a - white.a;
    return red * red + green * green + blue * blue + alpha * alpha < kSameColour ? Colors::WarningOrange : status;
}

// A maximum of 0, as for a service with nothing to deliver, gives an empty bar instead of a
// division by zero. The result is not clamped: 45 of 180 gives 0.25, and 200 of 160 gives 1.25.
float AircraftPopupTimer::FillAmountFor(double progress, double max) {
    return max > 0 ? static_cast<float>(progress / max) : 0.0F;
}

std::string AircraftPopupTimer::GetStatus(const AircraftPopupStatus& status) const {
    // A key without a translation is shown as it stands.
    const std::string text = Translations::Find(status.StatusKey).value_or(status.StatusKey);
    if (!_style->ShowSteps() || text.find("#MAX") == std::string::npos) return text;
    // Rounds to hundredths, with halves going to the even neighbour: 0.125 becomes 12.5, then 12,
    // then 0.12, while 0.375 becomes 0.38.
    const auto twoDecimals = [](double value) { return ToText(RoundHalfToEven(value * 100) / 100); };
    return ReplaceAll(ReplaceAll(text, "#MAX", twoDecimals(_max)), "#CUR", twoDecimals(status.Progress));
}

void AircraftDestinationView::SetDestination(const std::string& prefix, const FlightDestination& destination) {
    GetComponent<Text>()->SetText(fmt::format("{}{} ({})", prefix, destination.Name(), destination.IATA()));
}

void AircraftPopup::OnStart() {
    for (std::size_t index = 0; index < _headerButtons.size(); ++index) {
        _headerButtons[index]->InitializeButtonStyles(buttonStyleSelector);
        // The index is captured by value, so each button keeps the number of its own tab after the
        // loop has moved on.
        _headerButtons[index]->SetCallback([this, index] { ShowTab(index); });
    }
    ShowTab(0);
    _goToContractDetailsButton->OnClick()
        .Subscribe([this] {
            // The aircraft is looked up at the click, not when subscribing, since the popup may
            // have changed its aircraft by then. A private aircraft has no contract, so the cast
            // gives null and nothing opens.
            const auto airliner = _aircraft ? _aircraft->EngineAircraft().As<CommercialEngineAircraft>() : nullptr;
            if (airliner) UIManager::Instance()->Get<UIContractPopup>()->Show(airliner->Flight()->GetContractInfo());
        })
        .AddTo(this);
}

// Pages and header buttons are paired by position. Each page needs a button at the same index, or
// at() throws.
void AircraftPopup::ShowTab(std::size_t index) {
    for (std::size_t tab = 0; tab < popupSubCanvases.size(); ++tab) {
        popupSubCanvases[tab]->SetActive(tab == index);
        _headerButtons.at(tab)->SetSelected(tab == index);
    }
}

void AircraftPopup::OpenActions() {
    _whileOpen = EveryUpdate().Subscribe([this] {
        // Returns before the camera is told anything, as Close leads to CloseActions, which takes
        // the covered edge back.
        if (!_aircraft) return Close();
        // Read in every frame, as the popup comes in and whenever the window changes its size.
        if (_frame && PlayerCamera::Instance())
            PlayerCamera::Instance()->SetFollowCoveredFrom(RectExtensions::ToScreenSpaceRect(*_frame).x);
    });
}

void AircraftPopup::CloseActions() {
    // The frame subscription ends before the edge is cleared; the other way round, one more frame
    // could set it again after the popup has gone.
    _whileOpen.Dispose();
    if (PlayerCamera::Instance()) PlayerCamera::Instance()->SetFollowCoveredFrom(std::nullopt);
}

// The aircraft must not be null, and its engine aircraft must already have a flight, for both are
// read without a test.
void AircraftPopup::SetContent(const Ref<Aircraft>& aircraft) {
    _aircraft = aircraft;
    const Ptr<IEngineAircraft>& twin = aircraft->EngineAircraft();
    _aircraftName->SetText(twin->Model().Name());
    _arrivalTime->SetText(FlightTexts::Clock(twin->GetFlight()->TheoreticalLandingStartTime));
    _departureTime->SetText(FlightTexts::Clock(twin->GetFlight()->TheoreticalTakeOffEndTime));
    // Gate, status and destinations are not written by SetContent itself but left to this
    // subscription.
    _statusChanges = twin->Status().Subscribe([this] {
        if (_aircraft) RefreshStatus(*_aircraft->EngineAircraft());
    });
    // The rows of the aircraft shown before go first, or the new ones would be added beneath them.
    ClearRows(*_timersLayoutGroup);
    // Both kinds of aircraft have this row. Its maximum is 1, so the progress is itself the share
    // of the bar: 0.4 fills 40 percent.
    InstantiateTimer(AircraftPopupTimerStyleType::ParkingService, 1, twin);

    const auto airliner = twin.As<CommercialEngineAircraft>();
    // Set either way, and ahead of the early return, because the last aircraft may have been of
    // the other kind.
    _airlineImage->GetSceneObject().SetActive(static_cast<bool>(airliner));
    _goToContractDetailsButton->SetInteractable(static_cast<bool>(airliner));
    // A private aircraft ends here with the picture of its model and a general label, and the
    // parking row stays its only one. An airliner goes on to its livery, logo, contract and
    // service rows.
    if (!airliner) {
        _aircraftImage->SetSprite(SpriteLoader::Load(twin->Model().SideviewSpriteId()));
        return _contractId->SetTextKey("BaseTranslation/GeneralAviation");
    }
    const CommercialFlight& flight = *airliner->Flight();
    _aircraftImage->SetSprite(flight.GetLivery()->Sprite3D());
    _airlineImage->SetSprite(flight.GetAirline()->GetLogo());
    _contractId->SetText(flight.GetContractInfo()->GameId);
    GenerateTimers(airliner);
}

void AircraftPopup::RefreshStatus(const IEngineAircraft& aircraft) {
    const AircraftStatus status = aircraft.Status().Value();
    const IFlight& flight = *aircraft.GetFlight();
    // An airliner names its gate; a private aircraft only says what it is doing.
    if (dynamic_cast<const CommercialEngineAircraft*>(&aircraft)) {
        _aircraftStatus->SetText(fmt::format("GATE {} \n {}", FlightTexts::RampName(flight),
                                             AircraftStatusExtensions::StatusToString(status)));
    } else {
        _aircraftStatus->SetText(status == AircraftStatus::None ? ""
                                                                : AircraftStatusExtensions::StatusToString(status));
    }

    const auto prefix = [](std::string_view key) {
        // The label is small and orange through rich text tags, and the line break puts the place
        // beneath it, as "From" over "Oslo (OSL)".
        return fmt::format("<size=25><color=#FFA800>{}</color></size> \n", Translations::Translate(key));
    };
    // Both ends of the route depend on the status, so they are written again at each change of it.
    // The flight must have its destination data by now: value() throws on an empty optional.
    _from->SetDestination(prefix("Menus/PopupInfos/Aircraft/From"), *flight.DestinationData.value().GetFrom(status));
    _to->SetDestination(prefix("Menus/PopupInfos/Aircraft/To"), *flight.DestinationData.value().GetTo(status));
}

void AircraftPopup::GenerateTimers(const Ptr<CommercialEngineAircraft>& airliner) {
    using enum AircraftPopupTimerStyleType;
    const AircraftModel& model = airliner->GetAircraftModel();
    // The order of the table is the order of the rows, below the parking row. Each max is what the
    // step's progress is divided by, so it must be in the same unit: with 180 seats, 45 passengers
    // on board fill a quarter of the bar. Passengers always board and leave; the other steps
    // depend on what the airliner needs.
    const struct {
        AircraftPopupTimerStyleType type;
        bool isNeeded;
        int max;
    } steps[] = {
        {UnboardingPAX, true, model.Pax()},
        {BoardingPAX, true, model.Pax()},
        {Fuel, airliner->NeedsRefuel(), airliner->FuelNeeded()},
        {Catering, airliner->NeedsCatering(), airliner->CateringNeeded()},
        {Inspection, airliner->NeedsInspection(), model.DataCapacity()},
        {UnloadCargo, airliner->NeedsLuggageService(), airliner->LuggageCount()},
        {LoadCargo, airliner->NeedsLuggageService(), airliner->LuggageCount()},
        {ChristmasGifts, airliner->NeedsChristmasService(), airliner->GiftCount()},
        {CabinCleaning, airliner->NeedsCabinCleaning(), model.GarbageCapacity()},
    };
    for (const auto& [type, isNeeded, max] : steps) {
        if (isNeeded) InstantiateTimer(type, max, airliner);
    }
}

void AircraftPopup::InstantiateTimer(AircraftPopupTimerStyleType type, double max,
                                     const Ptr<IEngineAircraft>& aircraft) {
    const auto style =
        std::ranges::find_if(_timerStyles, [type](const auto& candidate) { return candidate->Type() == type; });
    // A type without a style costs only its own row: the error is logged and the caller goes on
    // with the next step. If two styles share a type, the first is used.
    if (style == _timerStyles.end())
        return Log::Error(fmt::format("The aircraft popup has no style for {}.", ToString(type)));
    Instantiate(_timerTemplate, _timersLayoutGroup)->Init(*style, max, aircraft);
}

// The notification mark does not depend on the service being active: a new one that is greyed out
// still shows it at full strength.
void ServiceIcon::Init(const Service& service, bool isActive, bool isNew) {
    _serviceIcon->SetSprite(service.GetIcon());
    _serviceNotification->SetActive(isNew);
    SetAlpha(isActive ? 1 : Colors::GreyedOutAlpha);
}

// Writes the whole colour, not just its alpha, so a tint set on either image is replaced by white.
void ServiceIcon::SetAlpha(float alpha) {
    _serviceBackground->SetColor({1, 1, 1, alpha});
    _serviceIcon->SetColor({1, 1, 1, alpha});
}

void ServiceIcon::SetHint(const std::string& hint) {
    // The hint is optional, so an icon laid out without one ignores the text.
    if (_serviceHint) _serviceHint->SetText(hint);
}

}  // namespace paxhaven
