/*
 * Fills the airline partnership list and decides when its tab shows a badge. Opening the list
 * finds or creates a row for each unlocked airline of the current airport, and the row then fills
 * its texts, service icons and time slots and raises arrows where the relationship differs from
 * the one last seen. Closing destroys the rows and then records the relationships as seen, so
 * arrows and new marks last for one opening. That last-seen value, kept by PlayerAirline, links
 * the rows, the list and the badge.
 */
#include "planning/shop/ui_airline_list.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/partnerships/time_slot_icon.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "app/content/service_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/time/times.h"
#include "progression/licences/licence_screen_manager.h"
#include "ui/equipmentpopups/switches.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/simviews/aircraft_popup.h"

namespace paxhaven {

// Init tests the two OPTIONAL members for null and uses the rest without a test, so making another
// one optional also needs a test where it is used.
REFLECT(UIAirlineItem, _relationship, _signedContractsCount, _timelinessDelayMax, _requiredRanking, _airlineImage,
        OPTIONAL(_airlineName), _serviceParent, _serviceIcon, _relationshipNotifier, _satisfactionNotifier,
        _relationshipArrow, _satisfactionArrow, _preferredTimeSlotLayout, _timeSlotIconItem, _switchToggle,
        OPTIONAL(_openAirlineProfileButton));
REFLECT(UIAirlineList, _airlineTemplate, _airlinesHolder, OPTIONAL(_emptyHint));
REFLECT(UIAirlineRelationshipHeaderNotification);

namespace {

constexpr int kShownTimeSlots = 3;

void PointArrow(Image& arrow, bool up) {
    arrow.SetColor(up ? Colors::PositiveValue : Colors::NegativeValue);
    arrow.GetTransform().SetLocalEulerAngles({0, 0, up ? 90.F : -90.F});
}

/// Names the service and says when the airline's contracts ask for it and pay for it, so that a faint icon, where a
/// licence named the airline among those that pay for the service, reads as waiting for the relationship or the level;
/// and whether the airport offers it yet.
std::string ServiceHint(const AirlineServiceUnlockValue& unlock, int relationship, int level) {
    const std::string key = "Menus/AirlinePartnership/Service/";
    const std::string name = unlock.GetService()->GetServiceName();
    const std::string offered =
        "\n" + Translations::Translate(
                   key + (LicenseUtils::OffersService(unlock.GetService()->Id()) ? "Offered" : "NotOffered"));
    // A service that can be had already returns here, so everything below describes one that is
    // still waiting.
    if (ContractInfo::CanHaveService(unlock, relationship, level))
        return ReplaceAll(Translations::Translate(key + "Asked"), "#SERVICE", name) + offered;
    const bool forced = unlock.ForcedLevel() > 0;
    const bool waitsForRelationship = relationship < unlock.MinRelationship();
    // Where only the level is missing, the nearer of the two levels lets the contracts ask for it.
    const int nearest =
        !waitsForRelationship && forced ? std::min(unlock.MinLevel(), unlock.ForcedLevel()) : unlock.MinLevel();
    const bool waitsForLevel = level < nearest;
    // With relationship 20 of 40 and level 5 of 10, the text names both; at level 10 it names only
    // the relationship. Once the relationship is met, the level is taken to be what is missing.
    std::string hint = Translations::Translate(key + (!waitsForRelationship ? "AtLevel"
                                                      : waitsForLevel       ? "AtRelationshipAndLevel"
                                                                            : "AtRelationship"));
    hint = ReplaceAll(
        ReplaceAll(ReplaceAll(hint, "#SERVICE", name), "#RELATIONSHIP", std::to_string(unlock.MinRelationship())),
        "#LEVEL", std::to_string(nearest));
    if (waitsForRelationship && forced)
        hint += "\n" +
                ReplaceAll(Translations::Translate(key + "OrAtLevel"), "#LEVEL", std::to_string(unlock.ForcedLevel()));
    return hint + offered;
}

}  // namespace

// Icons are added to their holders, never replaced. CloseActions destroys the rows, which keeps
// old icons out of the next opening.
void UIAirlineItem::Init(const Ptr<PlayerAirline>& airline) {
    _savedAirline = airline;
    _airline = airline->GetAirline();
    if (_openAirlineProfileButton) _openAirlineProfileButton->Init(_airline);
    const int relationship = airline->Relationship().Value();
    const int lastSeen = airline->LastRelationshipSeenInUI();

    _airlineImage->SetSprite(_airline->GetLogo());
    if (_airlineName) _airlineName->SetText(_airline->BaseName());
    _relationship->SetText(std::to_string(relationship));
    _signedContractsCount->SetText(std::to_string(airline->ContractCount()));

    const double k = AirlineExtensions::CalculateSatisfactionFactor(*_airline, relationship);
    // The delay follows the ranking taken from the timeliness matrix, while the ranking text below
    // uses the overload without a matrix, so the two need not agree.
    const Ranking ranking = PerformanceUtils::GetMinimumRequiredRanking(
        relationship, PlayerAirlineManager::RelationshipInfo().TimelinessMatrix());
    const float delay = PlayerAirlineManager::RelationshipInfo().GetTimelinessByRanking(static_cast<float>(k), ranking);
    _timelinessDelayMax->SetText(Times::DisplayTimeFromSecondsWithoutSeconds(ToInt(delay)));
    _requiredRanking->SetText(ToString(PerformanceUtils::GetMinimumRequiredRanking(relationship)));
    CheckForNotifications(lastSeen);

    // What the player can have already comes first.
    const int level = PlayerLevelManager::Instance()->CurrentLevel();
    std::vector<const AirlineServiceUnlockValue*> services;
    for (const AirlineServiceUnlockValue& unlock : _airline->AirlineServiceUnlockValues())
        if (ServiceExtensions::IsAvailable(unlock.GetService())) services.push_back(&unlock);
    // The stable partition keeps the airline's own order within both groups.
    std::ranges::stable_partition(services, [&](const AirlineServiceUnlockValue* unlock) {
        return ContractInfo::CanHaveService(*unlock, relationship, level);
    });
    for (const AirlineServiceUnlockValue* unlock : services) {
        // Marks a threshold crossed since the last look: with a minimum of 40, going from 35 to 42
        // is new, but a last-seen 40 is not. The level plays no part, so a service can be new and
        // still wait for its level.
        const bool isNew = relationship >= unlock->MinRelationship() && lastSeen < unlock->MinRelationship();
        const Ref<ServiceIcon> icon = Instantiate(_serviceIcon, _serviceParent);
        icon->Init(*unlock->GetService(), ContractInfo::CanHaveService(*unlock, relationship, level), isNew);
        icon->SetHint(ServiceHint(*unlock, relationship, level));
    }

    std::vector<AirlineSlotTimeProbability> slots;
    for (const AirlineSlotTimeProbability& slot : _airline->SlotTimeProbabilities())
        if (slot.Probability() > 0) slots.push_back(slot);
    // Equal probabilities keep their configured order: 0.2, 0.5, 0.2 and 0.1 become 0.5, 0.2 and
    // 0.2 once cut to three.
    std::ranges::stable_sort(slots, std::greater(), &AirlineSlotTimeProbability::Probability);
    if (slots.size() > kShownTimeSlots) slots.resize(kShownTimeSlots);
    for (const AirlineSlotTimeProbability& slot : slots)
        Instantiate(_timeSlotIconItem, _preferredTimeSlotLayout)->Init(slot.GetSlotTime());

    _switchToggle->Initialize(airline);
}

// Reads _savedAirline, so Init has to set it first. The ranking arrow is considered only when the
// relationship itself moved.
void UIAirlineItem::CheckForNotifications(int lastRelationshipSeen) {
    const int relationship = _savedAirline->Relationship().Value();
    if (lastRelationshipSeen == relationship) return;
    _relationshipNotifier->SetActive(true);
    _relationshipArrow->GetSceneObject().SetActive(true);
    PointArrow(*_relationshipArrow, lastRelationshipSeen < relationship);

    const Ranking before = PerformanceUtils::GetMinimumRequiredRanking(lastRelationshipSeen);
    const Ranking now = PerformanceUtils::GetMinimumRequiredRanking(relationship);
    if (before == now) return;
    _satisfactionNotifier->SetActive(true);
    _satisfactionArrow->GetSceneObject().SetActive(true);
    // Up means that the ranking's underlying number became smaller, so this depends on the order
    // of Ranking's enumerators.
    PointArrow(*_satisfactionArrow, static_cast<int>(now) < static_cast<int>(before));
}

void UIAirlineList::OpenActions() {
    UIWindow::OpenActions();
    for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->CurrentAirportAirlines()) {
        if (!airline->IsUnlocked().Value()) continue;
        auto row = std::ranges::find_if(_airlineItems, [&airline](const Ref<UIAirlineItem>& item) {
            return item->Airline() && item->Airline()->Id() == airline->AirlineId();
        });
        if (row == _airlineItems.end()) {
            _airlineItems.push_back(Instantiate(_airlineTemplate, _airlinesHolder));
            // push_back may move the vector's storage, so the iterator is taken afresh after it.
            row = std::prev(_airlineItems.end());
        }
        (*row)->Init(airline);
    }
    if (_emptyHint) _emptyHint->SetActive(_airlineItems.empty());
}

void UIAirlineList::CloseActions() {
    UIWindow::CloseActions();
    const std::vector<SceneObject*> rows = _airlinesHolder->Children();
    // Walks a copy of the child list, so destroying a row cannot disturb the loop. Clearing the
    // items afterwards keeps the next opening from finding rows that no longer exist.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) DestroyImmediate(*row);
    _airlineItems.clear();
    // Comes after the rows are gone and covers locked airlines too, although they had no row.
    for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->CurrentAirportAirlines())
        airline->UpdateLastRelationshipSeenInUI();
}

void UIAirlineRelationshipHeaderNotification::Refresh() {
    const auto& airlines = PlayerAirlineManager::Instance()->AllAirlines();
    // Any difference counts, a fall as much as a rise; with no airlines the badge is hidden.
    SetVisible(std::ranges::any_of(airlines, [](const Ptr<PlayerAirline>& airline) {
        return airline->LastRelationshipSeenInUI() != airline->Relationship().Value();
    }));
}

}  // namespace paxhaven
