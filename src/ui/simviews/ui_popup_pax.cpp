/*
 * Follows the selection in the airport and shows the selected passenger's papers and mood. Refresh
 * only decides what a selection leads to: closing the popup, collecting an event reward, or asking
 * the UIManager to open the popup. SetPassenger is the separate entry that fills the fields,
 * reading them from the passenger's engine object. Satisfactions travel as optional numbers, where
 * an empty one means that nothing has been judged yet, and end as a sprite and a colour.
 */
#include "ui/simviews/ui_popup_pax.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/builder/buildable_placer.h"
#include "airport/camera/player_camera.h"
#include "airport/camera/scene_object_focuser.h"
#include "airport/passengers/passenger.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "engine/core/log.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/service_ids.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/pax_satisfaction.h"
#include "ui/shell/ui_manager.h"
#include "ui/simviews/flight_texts.h"
#include "ui/simviews/random_pax.h"

namespace paxhaven {
namespace {

// A face that has nothing to say yet has the middle shape, and a colour beyond every entry: the faded one.
constexpr float kNeutralShape = 0.5F, kNeutralColor = 10;

void ShowFace(Image& face, const PaxSatisfactionConfig& config, std::optional<float> satisfaction) {
    // Above the last entry there is no face at all.
    if (satisfaction) satisfaction = std::min(*satisfaction, 1.0F);
    // The cap above touches only a satisfaction that is present, so the neutral colour value of 10
    // reaches the lookup unchanged.
    face.SetSprite(config.GetSatisfactionSmiley(satisfaction.value_or(kNeutralShape)));
    face.SetColor(config.GetSatisfactionColor(satisfaction.value_or(kNeutralColor)));
}

// Each area weighs the same: 0.4 and 0.8 give 0.6. Without judgements the result is empty, which
// avoids dividing zero by zero and leads to the neutral face.
std::optional<float> Average(const PAXSatisfaction::Judgements& judgements) {
    float sum = 0, count = 0;
    for (const auto& [area, judgement] : judgements) {
        sum += judgement.Satisfaction;
        ++count;
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

// Prefers the share of successes among the decided rolls of this service. Only hygiene has a
// second source, its score, which counts when none of its own rolls is decided.
std::optional<float> ServiceSatisfaction(const EnginePassenger& passenger, const std::string& serviceId) {
    const PAXSatisfaction& satisfaction = *passenger.Satisfaction();
    // This also holds for an empty list of rolls, so a passenger without any gets no result, not
    // even from the hygiene score.
    if (std::ranges::all_of(satisfaction.ServiceRolls(), &PAXSatisfactionRoll::IsPending)) return std::nullopt;
    float decided = 0, successes = 0;
    for (const PAXSatisfactionRoll& roll : satisfaction.ServiceRolls()) {
        if (roll.IsPending() || roll.TargetPaxService->Id() != serviceId) continue;
        ++decided;
        if (roll.State == RollState::Success) ++successes;
    }
    // Two successes in three decided rolls give about 0.67. The counts are floats, so the division
    // keeps its fraction.
    if (decided > 0) return successes / decided;
    if (serviceId != ServiceIds::HygienePaxServiceId || !satisfaction.HygieneScore()) return std::nullopt;
    const AirlinePaxSatisfaction& profile = *passenger.Flight->GetAirline()->PaxSatisfaction();
    for (const auto& expectation : profile.Expectations()) {
        // The points that hygiene can earn are its share of the service points: a ratio of 0.25 of
        // 40 points is 10, and a score of 8 then gives 0.8. An entry worth no points is passed
        // over, as it cannot be divided by. A score above its points gives more than 1, which
        // ShowFace caps.
        const float points = expectation.Ratio() * static_cast<float>(profile.PointsServices());
        if (expectation.PaxService()->Id() == serviceId && points > 0)
            return static_cast<float>(*satisfaction.HygieneScore()) / points;
    }
    return std::nullopt;
}

}  // namespace

REFLECT(UIPaxServiceExpectedItem, _paxServiceIcon, _paxServiceName, _paxServiceFill, _satisfactionSmiley);
REFLECT(UIPopupPax, _paxSatisfactionConfig, surnameText, nameText, genderText, birthPlaceText, birthDateText,
        nationalityText, bottomText, departureHourText, fromText, destinationText, flightNumberText, gateText, seatText,
        airlineTopBackground, airlineBackground, airlineLogo, globalSmiley, signQualityImage,
        treatmentDelayQualityImage, densityQualityImage, paxServiceExpectedItems);

void UIPaxServiceExpectedItem::Show(const PAXSatisfactionServiceExpectation& expectation,
                                    const PaxSatisfactionConfig& config, std::optional<float> satisfaction) {
    // The row may have been hidden for an earlier passenger with fewer expectations.
    GetSceneObject().SetActive(true);
    _paxServiceIcon->SetSprite(expectation.PaxService->GetServiceIcon());
    _paxServiceName->SetText(expectation.PaxService->GetServiceName());
    _paxServiceFill->SetFillAmount(expectation.Ratio);
    ShowFace(*_satisfactionSmiley, config, satisfaction);
}

void UIPopupPax::OnStart() {
    SceneObjectFocuser::ObjectSelected()
        .Subscribe([this](const Ref<FocusableSceneObject>& focused) { Refresh(focused); })
        .AddTo(this);
    // The first value is dropped, so that the homepage buttons move only on later changes. The
    // handlers capture this, so AddTo ties the subscriptions to the popup's lifetime.
    IsInStack().Skip(1).Subscribe([this](bool isInStack) { OnStackChanged(isInStack); }).AddTo(this);
}

void UIPopupPax::OnStackChanged(bool isInStack) const {
    constexpr float kSlideSeconds = 0.5F;
    UIManager& ui = *UIManager::Instance();
    if (isInStack) {
        ui.HideBottomHomepageButtons(kSlideSeconds);
        return ui.HideTopHomepageButtons(kSlideSeconds);
    }
    // Refresh closes the popup before it would store another passenger, so this is still the one
    // that was last selected.
    if (_latestPassenger) PlayerCamera::Instance()->CenterBackOnScreenIfFollowed(*_latestPassenger->Selectable());
    ui.ShowBottomHomepageButtons(kSlideSeconds);
    ui.ShowTopHomepageButtons(kSlideSeconds);
}

void UIPopupPax::Refresh(const Ref<FocusableSceneObject>& focused) {
    // While something is being placed, a selection neither opens nor closes the popup.
    if (BuildablePlacer::Instance()->BuildableBeingPlaced()) return;
    const Ref<Passenger> passenger = focused ? focused->GetComponent<Passenger>() : nullptr;
    // Covers both an empty selection and an object that is not a passenger.
    if (!passenger) {
        if (IsInStack().Value()) Close();
        return;
    }
    _latestPassenger = passenger;
    // A tap on an event passenger collects its reward instead.
    const Ptr<EnginePassenger>& twin = passenger->GetEngineObject();
    // An event passenger whose status is None falls through and gets the popup like the others.
    if (twin && twin->IsEventPassenger() && twin->EventStatus.Value() != EventPassengerStatus::None) {
        SceneObjectFocuser::ClearSelection();
        return EventPassengerManager::Instance().ManageEventPassengerTap(passenger);
    }
    UIManager::Instance()->OpenPaxPopup(passenger);
}

// Without an engine object the popup keeps what it showed before. The engine object must have a
// flight and a satisfaction, since both are dereferenced below. The steps write separate fields
// and do not depend on each other's order.
void UIPopupPax::SetPassenger(const Ref<Passenger>& passenger) {
    if (!passenger || !passenger->GetEngineObject()) return Log::Error("[UIPopupPax] Tried to set a null passenger");
    const EnginePassenger& twin = *passenger->GetEngineObject();
    SetPassportInfo(twin);
    SetBoardingPassInfo(*twin.Flight);
    SetTerminalInfo(twin);
    SetPaxExpectationsInfo(twin);
    SetPaxGlobalSatisfactionInfo(twin);
}

void UIPopupPax::SetPassportInfo(const EnginePassenger& passenger) {
    // The figures have no gender of their own.
    const RandomPax identity(passenger.UniqueId, passenger.UniqueId % 2 == 0);
    surnameText->SetText(identity.Surname);
    nameText->SetText(identity.Name);
    genderText->SetText(identity.Gender);
    birthDateText->SetText(identity.Birthdate);
    birthPlaceText->SetText(RandomPax::City);
    nationalityText->SetText(RandomPax::Country);
    bottomText->SetText(identity.IdText);
    // The seat belongs to the drawn identity and not to the flight, so it is set here and not with
    // the boarding pass.
    seatText->SetText(identity.Seat);
}

void UIPopupPax::SetBoardingPassInfo(const CommercialFlight& flight) {
    departureHourText->SetText(Translations::Translate("Menus/PopupPax/Departure") + " " +
                               ToText(DateTime::FromUnixSeconds(flight.TheoreticalTakeOffEndTime), "t"));
    fromText->SetText(FlightDestinationData::CurrentAirportDestination()->IATA());
    // The flight must have its destination data, as value() throws without it.
    destinationText->SetText(flight.DestinationData.value().EndingDestination()->IATA());
    flightNumberText->SetText(flight.GetContractInfo()->GameId);
    gateText->SetText(FlightTexts::RampName(flight));
    const Airline& airline = *flight.GetAirline();
    airlineTopBackground->SetColor(airline.GetColor());
    airlineBackground->SetColor(airline.GetColor());
    airlineLogo->SetSprite(airline.GetLogoTransparent());
}

void UIPopupPax::SetTerminalInfo(const EnginePassenger& passenger) {
    const PAXSatisfaction& satisfaction = *passenger.Satisfaction();
    // The comparison relies on the order of the statuses: in progress or any later one counts.
    // Density can thus be shown during check-in, while the speed below waits until check-in is
    // done.
    const bool isServed = passenger.CheckIn.Status >= EquipmentProcessStatus::InProgress;
    ShowFace(*densityQualityImage, *_paxSatisfactionConfig,
             isServed ? Average(satisfaction.AreaDensitySatisfaction()) : std::nullopt);
    ShowFace(*treatmentDelayQualityImage, *_paxSatisfactionConfig,
             passenger.CheckIn.IsDone() ? Average(satisfaction.AreaSpeedSatisfaction()) : std::nullopt);
    ShowFace(*signQualityImage, *_paxSatisfactionConfig, 1);
}

// Pairs expectations with rows in the order in which they are iterated. With three expectations
// and five rows, the last two rows are hidden; expectations beyond the last row are not shown.
void UIPopupPax::SetPaxExpectationsInfo(const EnginePassenger& passenger) {
    auto row = paxServiceExpectedItems.begin();
    for (const auto& [serviceId, expectation] : passenger.Satisfaction()->Expectations()) {
        if (row == paxServiceExpectedItems.end()) break;
        (*row++)->Show(expectation, *_paxSatisfactionConfig, ServiceSatisfaction(passenger, serviceId));
    }
    for (; row != paxServiceExpectedItems.end(); ++row) (*row)->GetSceneObject().SetActive(false);
}

void UIPopupPax::SetPaxGlobalSatisfactionInfo(const EnginePassenger& passenger) {
    const PAXSatisfaction& satisfaction = *passenger.Satisfaction();
    std::optional<float> share;
    // Until check-in is done the share stays empty and the face neutral. After that, 30 of 40
    // points give 0.75, and the clamp keeps a total below zero or above the maximum within 0 to 1.
    if (passenger.CheckIn.IsDone())
        share = Clamp01(satisfaction.GetTotalSatisfaction(true) / static_cast<float>(satisfaction.TotalPoints()));
    // The global face has lookups of its own in the config, so ShowFace cannot serve here.
    globalSmiley->SetSprite(_paxSatisfactionConfig->GetGlobalSatisfactionSmiley(share.value_or(kNeutralShape)));
    globalSmiley->SetColor(_paxSatisfactionConfig->GetGlobalSatisfactionColor(share.value_or(kNeutralColor)));
}

}  // namespace paxhaven
