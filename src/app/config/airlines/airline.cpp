/*
 * Derives from an airline's stored settings what other code asks for: image addresses, logos, a
 * table of destinations, and goals that depend on the relationship. Goals are interpolated between
 * a minimum and a maximum at the position that ContractInfo gives for the relationship. The
 * destination table starts from the game's own and is overridden haul by haul. CheckContent guards
 * the three lists of weights, for which one shared template does the sum.
 */
#include "app/config/airlines/airline.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/objectives/contract_objective_data.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "app/config/config_images.h"
#include "app/config/passengers/passenger_info.h"
#include "app/content/game_data.h"
#include "economy/wallet/currency_info.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "liveops/events/airline_event.h"
#include "progression/objectives/airline_objective_data.h"

namespace paxhaven {

REFLECT(AirlineContractTypeProbability, _contractType, _probability);
REFLECT(AirlineSlotTimeProbability, _slotTime, _probability);
REFLECT(AirlineServiceUnlockValue, _service, _minRelationship, _minLevel, _forcedLevel);
REFLECT(AirlineContractObjectiveParameters, _objective, _variableMin, _variableMax, _requiredRank, _isAlwaysSelected);
REFLECT(AirlineContractPrerequisiteParameters, _contractPrerequisite, _variableMin, _variableMax, _minimumAirlineRank,
        _minimumAirlineRelationship);
REFLECT(AirlineEventObjectiveData, OPTIONAL(AirlineEventData), UnlockPriceFirstAirport, UnlockCurrencyFirstAirport,
        UnlockConditionsFirstAirport, UnlockPriceSubsequentAirports, UnlockCurrencySubsequentAirports,
        UnlockConditionsSubsequentAirports);
REFLECT(Airline, _name, _shortId, _color, _airlineDescription, _backgroundImage, _spriteId, _longBanner, _shortBanner,
        _ringBanner, _unlockBackgroundImage, _airlineProfileBanner, _countsForDurevAdUzudi, _unlockPriceFirstAirport,
        _unlockPriceSubsequentAirports, _unlockCurrencyFirstAirport, _unlockCurrencySubsequentAirports,
        _unlockConditionsFirstAirport, _unlockConditionsSubsequentAirports, _eventUnlockConditionsAirports,
        _unlockExperienceReward, _firstContractSignedExperienceReward, _haulTypes, _aircraftModelProbabilities,
        _defaultAircraftModels, _passengerVisual, _paxSatisfaction, _baseValue, _worthRelationshipThreshold,
        _flightDestinations, _contractTypeProbabilities, _slotTimeProbabilities, _airlineServiceUnlockValues,
        _rewardPerTakeoffAndPaxFactor, _rewardOnSignFactor, _penaltyFactorMax, _penaltyFactor, _satisfactionFactor,
        _satisfactionFactorMax, _worstRankingThreshold, _perfectContractThreshold, _perfectContractTokensMultiplier,
        _minFlightsPerContractRegular, _maxFlightsPerContractRegular, _flightCountDeltaRegular,
        _minFlightsPerContractCharter, _maxFlightsPerContractCharter, _flightCountDeltaCharter, _minContractObjectives,
        _maxContractObjectives, _airlineContractObjectiveParameters, _minContractPrerequisites,
        _maxContractPrerequisites, _airlineContractPrerequisiteParameters);
REFLECT(AirlinesList, _items);

namespace {

// A blank file name is replaced by the placeholder, which has to lie in the same airline_banners
// folder. The chosen name is a view of one of the two arguments, so nothing is copied before the
// call.
std::string BannerUrl(const std::string& file, std::string_view placeholder) {
    return BucketImageUrl("airline_banners", IsBlank(file) ? placeholder : file);
}

// Works for any entry type that has a Probability method, which lets the three kinds of weights
// share it.
template <class Entry>
bool WeightsSumToOne(const std::vector<Entry>& entries) {
    float sum = 0;
    for (const Entry& entry : entries) sum += entry.Probability();
    // Float sums are rarely exact, hence the tolerance: three weights of 0.3334 sum to 1.0002 and
    // pass, three of 0.33 sum to 0.99 and fail. An empty list sums to 0 and needs its own test to
    // pass.
    return entries.empty() || std::abs(sum - 1) < 0.001F;
}

}  // namespace

const std::string& AirlineContractObjectiveParameters::ObjectiveId() const {
    // Follows the reference without a test, so the entry must have its objective set.
    return _objective->Id();
}

float AirlineContractObjectiveParameters::GetVariable(int relationship) const {
    // With bounds of 10 and 50, a position of 0.5 gives 30.
    return Lerp(_variableMin, _variableMax, ContractInfo::GetRelationshipLerp(relationship));
}

int AirlineContractPrerequisiteParameters::GetVariable(int relationship) const {
    // With bounds of 2 and 5, a position of 0.5 gives 3.5 and so 3. Because of the rounding, 5 is
    // reached only at the very end of the range.
    return FloorToInt(Lerp(_variableMin, _variableMax, ContractInfo::GetRelationshipLerp(relationship)));
}

std::string Airline::LongBannerURL() const {
    return BannerUrl(_longBanner, "T_AirlineBanner_Placeholder_Long.png");
}

std::string Airline::ShortBannerURL() const {
    return BannerUrl(_shortBanner, "T_AirlineBanner_Placeholder_Short.png");
}

std::optional<std::string> Airline::RingBannerURL() const {
    // A missing ring banner has no placeholder. The empty optional leaves it to the caller what to
    // show instead.
    if (IsBlank(_ringBanner)) return std::nullopt;
    return BucketImageUrl("airline_icons_ring", _ringBanner);
}

std::string Airline::UnlockBackgroundImage() const {
    // Unlike the long and short banners, a blank name is passed on as it is.
    return BucketImageUrl("airline_backgrounds", _unlockBackgroundImage);
}

std::string Airline::AirlineProfileBanner() const {
    return BucketImageUrl("airline_profile", _airlineProfileBanner);
}

Ref<Sprite> Airline::GetLogo() const {
    return Assets::Find<Sprite>("A_AirlineLogos/" + _spriteId);
}

Ref<Sprite> Airline::GetLogoSmall() const {
    // The small and the transparent logo are found by the same sprite id and differ only in the
    // label, while the full logo is found by its path.
    return Assets::Find<Sprite>(_spriteId, {"LogoSmall"});
}

Ref<Sprite> Airline::GetLogoTransparent() const {
    return Assets::Find<Sprite>(_spriteId, {"LogoTransparent"});
}

DestinationTable Airline::DestinationTableByHaulType() const {
    // This is a copy, so the changes below do not touch the table that all airlines share.
    DestinationTable table = GameData::Get().AllDestinationTablesByHaulType;
    DestinationTable own;
    for (const Ref<FlightDestinationListVariable>& lists : _flightDestinations) {
        // Several lists may cover the same haul. Their destinations are appended in the order of
        // the lists, and one that occurs twice stays in twice.
        for (const auto& [haul, list] : lists->Table()) own[haul].insert(own[haul].end(), list.begin(), list.end());
    }
    for (auto& [haul, list] : own) {
        // An airline's own list replaces the game's and is not added to it. If the game has A and
        // B for short haul and C for long haul, and the airline has only D for short haul, the
        // result is D and C. The test for empty matters because the loop above creates an entry
        // even for an empty list, which would otherwise wipe out the game's destinations.
        if (!list.empty()) table[haul] = std::move(list);
    }
    return table;
}

bool Airline::SlotTimeProbabilitiesShouldBeEqualToOne() const {
    return WeightsSumToOne(_slotTimeProbabilities);
}

bool Airline::ContractTypeProbabilitiesShouldBeEqualToOne() const {
    return WeightsSumToOne(_contractTypeProbabilities);
}

bool Airline::AircraftProbabilitiesShouldBeEqualToOne() const {
    return WeightsSumToOne(_aircraftModelProbabilities);
}

void Airline::CheckContent(ContentCheck& check) const {
    // One requirement per list, each with its own message, so that a report tells which weights to
    // correct.
    check.Require(SlotTimeProbabilitiesShouldBeEqualToOne(), "the weights of the slot times must sum to 1");
    check.Require(ContractTypeProbabilitiesShouldBeEqualToOne(), "the weights of the contract types must sum to 1");
    check.Require(AircraftProbabilitiesShouldBeEqualToOne(), "the weights of the aircraft must sum to 1");
}

}  // namespace paxhaven
