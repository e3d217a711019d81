/*
 * Fills the small widgets of an airline's profile from the config and from the player's standing
 * with that airline. The widgets get their data through an Init or a setter and write it straight
 * into their child images and texts; the path holder instead listens to the header beside it. The
 * two with real logic are the relationship item, which turns the current relationship into the
 * minimum the airline asks for, and the revenue item, whose static Compute does the arithmetic
 * while its Init displays the result. Both read shared managers and configs, so these must be in
 * place before either Init runs.
 */
#include "airlines/unlock/airline_profile_items.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/score_computers.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "app/config/airlines/contract_score_info.h"
#include "app/config/airport_data.h"
#include "app/config/passengers/pax_satisfaction_config.h"
#include "app/content/service_manager.h"
#include "app/startup/airport.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/art/sprite.h"
#include "engine/art/sprite_sheet.h"
#include "engine/core/strings.h"
#include "engine/core/time_span.h"
#include "engine/locale/translations.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/helpers/time/times.h"
#include "foundation/logging/logs.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {

REFLECT(AircraftLiveryProfile, _livery, _aircraftModelText, _lockImage, _layoutElement);
REFLECT(UIAirlineProfileRelationshipItem, _icon, _title, _description);
REFLECT(UIAirlineProfileRevenueItem, _icon, _title, _minRevenueText, _maxRevenueText);
REFLECT(UIAirlineProfileHeaderPathHolder);
REFLECT(UIAirlineProfileAircraftDetailsItem, _icon, _title, _description);
REFLECT(UIAirlineProfilePaxService, _serviceName, _serviceIcon, _gauge);
REFLECT(FavouriteBuildable, _buildableImage);
// _text is the only optional reference here and the only one tested before use; the other listed
// components are dereferenced directly, so a prefab has to supply them.
REFLECT(UIAircraftServiceItem, _serviceSprite, OPTIONAL(_text));
REFLECT(UIPaxNeedItem, _paxNeedSprite);

void AircraftLiveryProfile::Init(const Ref<paxhaven::AircraftModel>& model, const paxhaven::Airline& airline,
                                 ClickAction onClick) {
    // The model is kept because OnClick hands it back to the caller, and the accessor exposes it
    // for comparing items.
    _aircraftModel = model;
    _onClick = std::move(onClick);
    // The first default livery whose airline has the same id wins. Empty entries and liveries
    // without an airline are skipped, and if nothing matches the image keeps the sprite it had.
    for (const Ref<Livery>& livery : model->DefaultLiveries())
        if (livery && livery->GetAirline() && livery->GetAirline()->Id() == airline.Id()) {
            _livery->SetSprite(livery->Sprite3D());
            break;
        }
    _aircraftModelText->SetText(model->Name());
}

// Selection drives size, font and opacity, while the unlocked state decides only whether the lock
// is there. The card asks for its size through the layout element, so its parent layout can make
// room; the lock is sized directly through its rect.
void AircraftLiveryProfile::SetVisualState(bool selected, bool unlocked) {
    const float alpha = selected ? 1 : 0.5F;
    _layoutElement->SetPreferredWidth(selected ? 290 : 190);
    _layoutElement->SetPreferredHeight(selected ? 213 : 150);
    _livery->SetColor({1, 1, 1, alpha});
    _aircraftModelText->SetFontSize(selected ? 40 : 30);
    _aircraftModelText->SetColor({1, 1, 1, alpha});
    _lockImage->GetSceneObject().SetActive(!unlocked);
    _lockImage->SetColor({1, 1, 1, alpha});
    const float lock = selected ? 70 : 45;
    RectTransform::Of(_lockImage)->SetSizeDelta({lock, lock});
}

void AircraftLiveryProfile::OnClick() {
    // An item may be set up without an action, in which case a tap does nothing.
    if (_onClick) _onClick(_aircraftModel);
}

namespace {

// Takes the bare sprite name and adds the sheet, so "SP_Icon_Fuel2" is looked up as
// "A_UI_Icons/SP_Icon_Fuel2".
Ref<Sprite> IconSprite(const std::string& name) {
    return SpriteSheet::FindSprite("A_UI_Icons/" + name);
}

std::string Money(std::int64_t value) {
    return Utils::DisplayDollarValue(value, AbbreviationMode::None);
}

// Translates the key first and then replaces every occurrence of the tag, so translators may place
// the value anywhere in the sentence. A translation without the tag comes out unchanged.
std::string WithValue(const char* key, const char* tag, const std::string& value) {
    return ReplaceAll(Translations::Translate(key), tag, value);
}

}  // namespace

// Relationship.

std::string UIAirlineProfileRelationshipItem::DelayText(int seconds) {
    // For example, 5400 seconds take the hour format and 900 seconds the minute format. Neither
    // has a field for seconds, so what is left below a full minute is not shown.
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return Times::ToDurationString(span, span.Hours() > 0 ? "hh'h'mm" : "mm' min'");
}

// Sets icon and title from a table, then the description by one of two ways: services go through
// the airline's unlock values and return early, the other criteria go through the switch at the
// end.
void UIAirlineProfileRelationshipItem::Init(const PlayerAirline& playerAirline, ItemType type) {
    struct Look {
        const char* icon;
        const char* title;
    };
    // Built once and shared by all items. A new ItemType needs an entry here and also either one
    // in serviceIds or a case in the switch, else it ends in an error log.
    static const std::map<ItemType, Look> looks = {
        {ItemType::Fuel, {"SP_Icon_Fuel2", "Menus/AirlineProfile/Relationship/Fuel/Title"}},
        {ItemType::Catering, {"SP_Icon_Catering", "Menus/AirlineProfile/Relationship/Catering/Title"}},
        {ItemType::Inspection, {"SP_Icon_Inspection", "Menus/AirlineProfile/Relationship/Inspection/Title"}},
        {ItemType::Luggage, {"SP_Icon_Luggage", "Menus/AirlineProfile/Relationship/Luggage/Title"}},
        {ItemType::CabinCleaning, {"SP_Icon_CabinCleaning", "Menus/AirlineProfile/Relationship/CabinCleaning/Title"}},
        {ItemType::Objective, {"SP_Icon_Inspection2", "Menus/AirlineProfile/Relationship/Objective/Title"}},
        {ItemType::Delay, {"SP_Icon_AircraftDelay", "Menus/AirlineProfile/Relationship/AircraftDelay/Title"}},
        {ItemType::PAX, {"SP_Icon_FlightCharges", "Menus/AirlineProfile/Relationship/PAX/Title"}},
        {ItemType::Condition, {"SP_Icon_Repair", "Menus/AirlineProfile/Relationship/Comfort/Title"}},
    };
    const auto look = looks.find(type);
    if (look == looks.end()) {
        Logs::Airline.Error().Write("No icon set for {}", ToString(type));
        Logs::Airline.Error().Write("No title set for {}", ToString(type));
        _icon->SetSprite({});
        _title->SetText({});
        // Leaves before the description is touched, so that text stays as it was.
        return;
    }
    _icon->SetSprite(IconSprite(look->second.icon));
    _title->SetText(Translations::Translate(look->second.title));

    const Airline& airline = *playerAirline.GetAirline();
    const int r = playerAirline.Relationship().Value();
    // The satisfaction factor belongs to the current relationship r. It is worked out once, since
    // the minimum values and the tolerated delay below both depend on it.
    const auto k = static_cast<float>(AirlineExtensions::CalculateSatisfactionFactor(airline, r));
    // Converts a ranking, which is only a grade, into the lowest score that still earns it with
    // this airline.
    const auto minimum = [&](Ranking ranking) {
        return AirlineRelationshipInfo::GetRankingMinimumValueForRanking(k, ranking, airline);
    };
    const auto whole = [](double value) { return std::to_string(RoundToInt(value)); };
    // Being listed here is what makes a type a service: it is matched by id against the airline's
    // config and never reaches the switch.
    static const std::map<ItemType, const char*> serviceIds = {{ItemType::Fuel, "fuel"},
                                                               {ItemType::Catering, "catering"},
                                                               {ItemType::Inspection, "inspection"},
                                                               {ItemType::Luggage, "luggage"},
                                                               {ItemType::CabinCleaning, "cabin_cleaning"}};
    if (const auto service = serviceIds.find(type); service != serviceIds.end()) {
        const auto& values = airline.AirlineServiceUnlockValues();
        const auto found = std::ranges::find_if(values, [&](const AirlineServiceUnlockValue& value) {
            return value.GetService() && value.GetService()->Id() == service->second;
        });
        // The airline has no entry for this service, so there is no condition to tell and the
        // description is left alone.
        if (found == values.end()) return;
        const int level = PlayerLevelManager::Instance()->CurrentLevel();
        // The offers ask for the service once either way to it is open, the relationship with its level or the
        // forced level alone: only a service that they do not ask for yet tells what it waits for.
        if (!ContractInfo::CanHaveService(*found, r, level)) {
            // The relationship is named before the level when both fall short. With a relationship
            // of 10 against 20 and a level of 5 against 8, the text asks for 20; once the
            // relationship is reached and the service is still closed, it asks for level 8.
            if (r < found->MinRelationship())
                return _description->SetText(WithValue("Menus/AirlineProfile/Relationship/Service/Locked", "#VALUE",
                                                       std::to_string(found->MinRelationship())));
            if (level < found->MinLevel())
                return _description->SetText(WithValue("Menus/AirlineProfile/Relationship/Service/LockedLevel",
                                                       "#LEVEL", std::to_string(found->MinLevel())));
        }
        // Reached when the service can be asked for: the relationship gives the ranking required,
        // and the ranking gives the score shown.
        _description->SetText(WithValue("Menus/AirlineProfile/Relationship/Service/Description", "#VALUE",
                                        whole(minimum(PerformanceUtils::GetMinimumRequiredServiceRanking(r)))));
        return;
    }
    switch (type) {
        case ItemType::Objective:
            _description->SetText(WithValue("Menus/AirlineProfile/Relationship/Objective/Description", "#VALUE",
                                            whole(minimum(PerformanceUtils::GetMinimumRequiredObjectiveRanking(r)))));
            break;
        case ItemType::Condition: {
            // The wear adjustment is a fraction while scores are in points, hence the factor of
            // 100. With a minimum of 80 and an adjustment of 0.1 the text says 70. Rounding comes
            // last, after the subtraction.
            const float wear = ComfortScoreComputer::Instance()->Config().WearAdjustment();
            _description->SetText(
                WithValue("Menus/AirlineProfile/Relationship/Comfort/Description", "#VALUE",
                          whole(minimum(PerformanceUtils::GetMinimumRequiredComfortRanking(r)) - 100 * wear)));
            break;
        }
        case ItemType::Delay: {
            // Delay is measured in time and not in points, so it takes its ranking from the
            // timeliness matrix and turns it into seconds, the unit DelayText expects.
            const AirlineRelationshipInfo& info = PlayerAirlineManager::RelationshipInfo();
            const float tolerated =
                info.GetTimelinessByRanking(k, PerformanceUtils::GetMinimumRequiredRanking(r, info.TimelinessMatrix()));
            _description->SetText(WithValue("Menus/AirlineProfile/Relationship/AircraftDelay/Description", "#TIME",
                                            DelayText(ToInt(tolerated))));
            break;
        }
        // This text has no placeholder to fill, so it is translated as it stands.
        case ItemType::PAX:
            _description->SetText(Translations::Translate("Menus/AirlineProfile/Relationship/PAX/Description"));
            break;
        default: Logs::Airline.Error().Write("No description set for {}", ToString(type));
    }
}

// Revenue.

UIAirlineProfileRevenueItem::Estimate UIAirlineProfileRevenueItem::Compute(const PlayerAirline& playerAirline,
                                                                           RevenueType type) {
    // Works out the averages that several kinds share and then picks one kind in the switch. Slots
    // and aircraft models are weighted by their probabilities, so the result describes an average
    // contract and not a particular one.
    const ContractGenerationConfig& c = ContractGeneration::Config();
    const Airline& a = *playerAirline.GetAirline();
    const AirlineRelationshipInfo& info = PlayerAirlineManager::RelationshipInfo();
    // An airline that is not unlocked yet is estimated as if the relationship were 0.
    const int r = playerAirline.IsUnlocked().Value() ? playerAirline.Relationship().Value() : 0;
    const int best = info.MaxRelationship();
    const double lerp = ContractInfo::GetRelationshipLerp(r);
    // Keeps the share within 0 and 1, so that the interpolations using it cannot leave the range
    // between their low and high values.
    const double clamped = std::clamp(lerp, 0.0, 1.0);
    // Both contract types count equally: factors of 1.0 and 1.5 give 1.25.
    const double f = (c.GetContractTypeFactorOnTakeoffAndPax(true) + c.GetContractTypeFactorOnTakeoffAndPax(false)) / 2;
    // Weighted sum over the time slots: factors 1 and 2 with probabilities 0.75 and 0.25 give
    // 1.25. Nothing divides by the total probability, so this is an average only if the
    // probabilities add up to 1; the same holds for the aircraft models below.
    double s = 0;
    for (const AirlineSlotTimeProbability& slot : a.SlotTimeProbabilities())
        s += c.GetSlotTimeFactorOnTakeoffAndPax(slot.GetSlotTime()) * slot.Probability();
    double pax = 0, tMin = 0, tMax = 0, qMin = 0, qMax = 0, fuelLow = 0, fuelHigh = 0;
    for (const CommercialAircraftModelProbability& entry : a.AircraftModelProbabilities()) {
        const AircraftModel& model = *entry.GetAircraftModel();
        const double p = entry.Probability();
        pax += p * model.Pax();
        tMin += p * model.MinRewardPerTakeOff();
        tMax += p * model.MaxRewardPerTakeOff();
        qMin += p * model.MinRewardPerPax();
        qMax += p * model.MaxRewardPerPax();
        // The refuel factors depend on the haul type of the model, so they are read for each model
        // and multiplied by its own fuel capacity before the weighting.
        const FactorRange refuel = c.RefuelFactors(model.GetHaulType());
        fuelLow += p * (refuel.Minimum + (refuel.Maximum - refuel.Minimum) * clamped) * model.FuelCapacity();
        fuelHigh += p * refuel.Maximum * model.FuelCapacity();
    }
    // The average number of passengers as a whole number, used for every amount that is counted
    // per passenger. A 70% share of 150 seats and 30% of 181 make 159.3, so n is 159.
    const int n = RoundToInt(pax);
    const double span = info.MaxRelationship() - info.MinRelationship();
    // Grows linearly with x from low: with low 1000, high 3000, a span of 100 and x of 25 it gives
    // 1500. A span of 0 is replaced by 1 to keep the division defined.
    const auto g = [&](double low, double high, int x) {
        return static_cast<float>(low + (high - low) * x / (span == 0 ? 1 : span));
    };
    const double rFactor = a.RewardPerTakeoffAndPaxFactor();
    // Take-off rewards are rounded to full hundreds, so 12,345 becomes 12,300. The LL suffix makes
    // the last multiplication 64 bits wide.
    const std::int64_t takeOffMin = RoundToInt(s * f * rFactor * g(tMin, tMax, r) / 100) * 100LL;
    const std::int64_t takeOffMax = RoundToInt(s * f * rFactor * g(tMin, tMax, best) / 100) * 100LL;
    const auto perPax = [&](int x) {
        // The price per passenger ends as a whole number with its fraction dropped, not rounded:
        // 12.78 gives 12. Ticket revenue multiplies that whole price, so 159 passengers bring
        // 1908.
        return static_cast<std::int64_t>(std::trunc(s * f * rFactor * g(qMin, qMax, x) * 10) / 10);
    };
    const std::int64_t perPaxMin = perPax(r), perPaxMax = perPax(best);
    const HaulType haul = AirlineExtensions::GetHaulType(a);
    // Availability affects only the Shown flag; the amounts are computed regardless. Kinds that
    // pass no flag keep its default and are shown.
    const auto offered = [](ServiceType service) { return ServiceManager::Instance()->IsAvailable(service); };

    switch (type) {
        case RevenueType::TakeOffReward: return {takeOffMin, takeOffMax};
        case RevenueType::PaxTickets: return {perPaxMin * n, perPaxMax * n};
        case RevenueType::CateringRevenues:
            // The pair runs from MealsPerPax at 0 to MealsPerPax at 1 and does not move with the
            // current relationship. Luggage and gifts work alike, with the two ends of their
            // factor ranges.
            return {RoundToInt(c.MealsPerPax(0) * n * c.MealSellPrice()),
                    RoundToInt(c.MealsPerPax(1) * n * c.MealSellPrice()), offered(ServiceType::Catering)};
        case RevenueType::FuelRevenues: {
            const double price = c.RefuelPriceFactor() * FuelService::FuelPricePerDrop();
            return {RoundToInt(price * (fuelLow + (fuelHigh - fuelLow) * clamped)), RoundToInt(price * fuelHigh),
                    offered(ServiceType::Fuel)};
        }
        case RevenueType::SigningBonus: {
            // Averages the regular and the charter contracts. Minimums of 4 and 8 flights give a
            // low of 6.
            const double low = (a.MinFlightsPerContractRegular() + a.MinFlightsPerContractCharter()) / 2.0;
            // Dividing the two deltas by 4 adds half of their average on top of the average
            // maximum. Deltas of 4 and 4 with maximums of 10 and 14 give 2 + 12 = 14.
            const double high = (a.FlightCountDeltaRegular() + a.FlightCountDeltaCharter()) / 4.0 +
                                (a.MaxFlightsPerContractRegular() + a.MaxFlightsPerContractCharter()) / 2.0;
            // The current number of flights lies between low and high by the relationship's share:
            // from 6 to 14 with a share of 0.25 it is 8. The best case takes high itself.
            const std::int64_t flightsMin = RoundToInt(low + clamped * (high - low)), flightsMax = RoundToInt(high);
            // The bonus is a share of what all flights of the contract pay. Eight flights at
            // 12,300 plus 12 for each of 159 passengers make 113,664; with f at 1.25 and a sign
            // factor of 0.1 that is 14,208, rounded to 14,200.
            const auto bonus = [&](std::int64_t flights, std::int64_t takeOff, std::int64_t perPassenger) {
                const std::int64_t product = flights * (takeOff + perPassenger * n);
                return RoundToInt(f * a.RewardOnSignFactor() * static_cast<double>(product) / 100) * 100LL;
            };
            return {bonus(flightsMin, takeOffMin, perPaxMin), bonus(flightsMax, takeOffMax, perPaxMax)};
        }
        case RevenueType::LuggageRevenues: {
            const FactorRange luggage = c.LuggageFactors(haul);
            return {RoundToInt(luggage.Minimum * n * c.LuggagePrice()),
                    RoundToInt(luggage.Maximum * n * c.LuggagePrice()), offered(ServiceType::Luggage)};
        }
        case RevenueType::GiftRevenues: {
            const FactorRange gifts = c.GiftFactors(haul);
            return {RoundToInt(gifts.Minimum * n * c.GiftPrice()), RoundToInt(gifts.Maximum * n * c.GiftPrice())};
        }
    }
    // Every declared type returns from the switch, so only a value outside the enum gets here. The
    // zero estimate keeps Shown true, so the item stays visible.
    Logs::Airline.Error().Write("Revenue type not found!");
    return {0, 0};
}

void UIAirlineProfileRevenueItem::Init(const PlayerAirline& airline, RevenueType type) {
    struct Look {
        const char* icon;
        const char* title;
    };
    static const std::map<RevenueType, Look> looks = {
        {RevenueType::TakeOffReward, {"SP_Icon_FlightCharges", "Menus/AirlineProfile/Revenue/TakeOffReward"}},
        {RevenueType::PaxTickets, {"SP_Icon_PAXRevenu", "Menus/AirlineProfile/Revenue/PaxTickets"}},
        {RevenueType::CateringRevenues, {"SP_Icon_Catering", "Menus/AirlineProfile/Revenue/CateringRevenue"}},
        {RevenueType::FuelRevenues, {"SP_Icon_Fuel", "Menus/AirlineProfile/Revenue/FuelRevenue"}},
        {RevenueType::SigningBonus, {"SP_Icon_FlightCharges", "Menus/AirlineProfile/Revenue/SigningBonus"}},
        {RevenueType::LuggageRevenues, {"SP_Icon_Luggage", "Menus/AirlineProfile/Revenue/LuggageRevenue"}},
    };
    const auto look = looks.find(type);
    // Unlike in the relationship item, a type without an entry does not end the setup: icon and
    // title are cleared, and the amounts below are still filled in.
    if (look == looks.end()) {
        Logs::Airline.Error().Write("Could not find icon for revenue type {}", ToString(type));
        Logs::Airline.Error().Write("Could not find title for revenue type {}", ToString(type));
        _icon->SetSprite({});
        _title->SetText({});
    } else {
        _icon->SetSprite(IconSprite(look->second.icon));
        _title->SetText(Translations::Translate(look->second.title));
    }
    const Estimate estimate = Compute(airline, type);
    // These copies serve MinRevenue and MaxRevenue; the texts are made from the 64-bit amounts.
    _minRevenue = static_cast<int>(estimate.Min);
    _maxRevenue = static_cast<int>(estimate.Max);
    _minRevenueText->SetText(Money(estimate.Min));
    _maxRevenueText->SetText(Money(estimate.Max));
    // Set on every Init in both directions, so an item hidden earlier comes back once its service
    // is available.
    GetSceneObject().SetActive(estimate.Shown);
}

// The small ones.

void UIAirlineProfileHeaderPathHolder::OnCreate() {
    // The header has to sit on the same scene object. Without one the path stays empty and nothing
    // is subscribed.
    const Ref<UIAirlineProfileHeader> header = GetComponent<UIAirlineProfileHeader>();
    if (!header) return;
    header->Airline()
        .NotNull()
        .Subscribe([this](const Ptr<PlayerAirline>& airline) {
            // The path joins the current airport with the airline, so it is built again whenever
            // the header switches to another airline.
            _path.SetValue(NotificationBadgeTreeElement::GetPath(Airport::Current()->Id(), airline->AirlineId()));
        })
        .AddTo(this);
}

// iconAddress is the bare sprite name that IconSprite completes, while title and description are
// shown as given and must be translated by the caller.
void UIAirlineProfileAircraftDetailsItem::Init(const std::string& iconAddress, const std::string& title,
                                               const std::string& description) {
    _icon->SetSprite(IconSprite(iconAddress));
    _title->SetText(title);
    _description->SetText(description);
}

void UIAirlineProfilePaxService::Init(float fill, const PaxServiceConfig& service) {
    // The fill goes to the gauge unchanged, so scaling it is up to the caller.
    _gauge->SetFillAmount(fill);
    _serviceIcon->SetSprite(service.GetServiceIcon());
    _serviceName->SetText(service.GetServiceName());
}

void FavouriteBuildable::Init(const Ref<Sprite>& sprite) {
    _buildableImage->SetSprite(sprite);
}

void UIAircraftServiceItem::SetService(const std::string& id, const Ref<Sprite>& sprite, const std::string& text) {
    _serviceId = id;
    _serviceSprite->SetSprite(sprite);
    if (!text.empty() && _text) _text->SetText(text);
}

// Here an empty text does clear the label, in contrast to SetService, which skips it.
void UIAircraftServiceItem::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void UIPaxNeedItem::SetPaxNeed(const std::string& id, const Ref<Sprite>& sprite) {
    // The id is only stored for PaxNeedId and has no effect on what is shown.
    _paxNeedId = id;
    _paxNeedSprite->SetSprite(sprite);
}

}  // namespace paxhaven
