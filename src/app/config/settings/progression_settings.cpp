/*
 * Registers the reward calendars, achievements, trust track and expansions with reflection, and
 * checks the authored content of the first three. The checks report through a ContentCheck
 * narrowed to the field and index at fault, and calendars and track share the same test of a
 * single reward. The track also numbers its rewards when it loads. The remaining methods turn
 * stored translation keys and image names into display text and image addresses on each call.
 */
#include "app/config/settings/progression_settings.h"

#include "app/config/airlines/airline.h"
#include "app/config/config_images.h"
#include "economy/rewards/reward_ui_config.h"
#include "economy/wallet/currency_info.h"
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/locale/translations.h"
#include "engine/reflect/contexts.h"

namespace paxhaven {

REFLECT(ChristmasCalendarInfo, _rewards);
REFLECT(EventRewardsList, _eventId, _tabLocalizationKey, _rewardsLocalizationKey, _backgroundImage, _characterImage,
        _rewardBackgroundImage, _rewardCharacterImage, _rewards);
REFLECT(DailyRewardSettings, _minimumRealLifeHoursInterval, _millisecondsBeforeMonthlyRewardAutoPopup,
        _christmasCalendarSetups, _eventRewards, _welcomeRewards, _streakRewards, _januaryRewards, _februaryRewards,
        _marchRewards, _aprilRewards, _mayRewards, _juneRewards, _julyRewards, _augustRewards, _septemberRewards,
        _octoberRewards, _novemberRewards, _decemberRewards);
REFLECT(AchievementData, _icon, _title, _description, _airportId, _steps);
REFLECT(ContractCompletedAchievementData, _haulTypes, _slotTimes, OPTIONAL(_airline));
REFLECT(DurevAdUzudiSingleThreshold, _id, _requiredGlobalRelationship, _medal, _medalImageUrl, _medalEchelon, _reward);
REFLECT(DurevAdUzudiConfig, _rewards);
REFLECT(EquipmentExpansionInfo, nameKey, descriptionKey, price, cameraTransitionDuration, _requiredRunwayHaulType,
        _requiredExpansions);

// Compares each pair of steps once, since j starts after i. An empty list or a single step has no
// pairs and passes, which is why CheckContent tests for emptiness separately.
bool AchievementData::CheckNoDuplicateObjective() const {
    for (std::size_t i = 0; i < _steps.size(); ++i)
        for (std::size_t j = i + 1; j < _steps.size(); ++j)
            if (_steps[i].Objective() == _steps[j].Objective()) return false;
    return true;
}

// ContractCompletedAchievementData does not override this, so both rules apply to it unchanged.
void AchievementData::CheckContent(ContentCheck& check) const {
    check.Require(!_steps.empty(), "an achievement has at least one step");
    check.Require(CheckNoDuplicateObjective(), "no two steps of an achievement have the same objective");
}

namespace {

/// What the calendars may give, and the trust track beside them vehicles.
constexpr std::array kCalendarRewardTypes = {
    RewardType::Experience,     RewardType::Currency,  RewardType::InsideWorker,  RewardType::OutsideWorker,
    RewardType::Buildable,      RewardType::Blueprint, RewardType::AircraftModel, RewardType::BuildableSkin,
    RewardType::AircraftLivery, RewardType::Airline};

/// A kind is shown by its display; a currency by that of its own.
bool HasDisplay(const RewardConfigDataContainer& reward) {
    // A display of the right kind but for another currency does not end the search, since a later
    // one may still match.
    for (const Ref<RewardUIConfig>& config : Assets::LoadAllOfType<RewardUIConfig>()) {
        if (config->GetRewardType() != reward.GetRewardType()) continue;
        // The cast yields null for a display that is not a currency one, and then the matching
        // kind is enough. A currency display must also carry the currency whose id the reward
        // names.
        const auto money = config.As<CurrencyRewardUIConfig>();
        if (!money || money->GetCurrency()->Id() == reward.RewardId()) return true;
    }
    return false;
}

// Stops at the first failure, so a reward gets at most one message. The kind is tested first, then
// whether there is anything to give, and only then is a display looked for. `vehicles` adds
// RewardType::Vehicle to the allowed kinds; the trust track passes true, the calendars false.
void CheckReward(const ContentCheck& check, const RewardConfigDataContainer& reward, bool vehicles) {
    const RewardType type = reward.GetRewardType();
    if (std::ranges::count(kCalendarRewardTypes, type) == 0 && !(vehicles && type == RewardType::Vehicle)) {
        return check.Fail(fmt::format("a reward of type {} cannot be given here", ToString(type)));
    }
    if (!reward.HoldsReward()) return check.Fail(fmt::format("the {} reward has nothing to give", ToString(type)));
    check.Require(HasDisplay(reward), fmt::format("no reward display shows a {} reward", ToString(type)));
}

// Failures are filed under the field and the day's index, counted from 0. An empty list fails once
// and has no days to go through.
void CheckDays(const ContentCheck& check, std::string_view field, const std::vector<DailyRewardsReward>& days) {
    const ContentCheck list = check.InField(field);
    list.Require(!days.empty(), "a calendar has a gift for each of its days, and at least one day");
    for (std::size_t i = 0; i < days.size(); ++i) CheckReward(list.InField(std::to_string(i)), days[i], false);
}

}  // namespace

void DailyRewardSettings::CheckContent(ContentCheck& check) const {
    // Pairs each list with the field name used in its messages, by pointer so that no list is
    // copied. A new calendar is checked only once it has a row here.
    const std::pair<std::string_view, const std::vector<DailyRewardsReward>*> calendars[] = {
        {"_welcomeRewards", &_welcomeRewards},
        {"_streakRewards", &_streakRewards},
        {"_januaryRewards", &_januaryRewards},
        {"_februaryRewards", &_februaryRewards},
        {"_marchRewards", &_marchRewards},
        {"_aprilRewards", &_aprilRewards},
        {"_mayRewards", &_mayRewards},
        {"_juneRewards", &_juneRewards},
        {"_julyRewards", &_julyRewards},
        {"_augustRewards", &_augustRewards},
        {"_septemberRewards", &_septemberRewards},
        {"_octoberRewards", &_octoberRewards},
        {"_novemberRewards", &_novemberRewards},
        {"_decemberRewards", &_decemberRewards}};
    for (const auto& [field, days] : calendars) CheckDays(check, field, *days);
    for (const Ref<EventRewardsList>& event : _eventRewards) CheckDays(check, "_eventRewards", event->Rewards());

    const ContentCheck setups = check.InField("_christmasCalendarSetups");
    setups.Require(!_christmasCalendarSetups.empty(), "there is at least one layout of the Christmas calendar");
    for (const Ref<ChristmasCalendarInfo>& setup : _christmasCalendarSetups) {
        // The index is the gift's place in December and the value is the day that holds it.
        const std::vector<int>& boxes = setup->Rewards();
        const auto count = static_cast<int>(boxes.size());
        // A layout may have more days than December has gifts, but not fewer, or some gift would
        // have no day.
        setups.Require(boxes.size() >= _decemberRewards.size(),
                       "a Christmas layout has a day for each gift of December");
        setups.Require(std::ranges::all_of(boxes, [count](int day) { return day >= 0 && day < count; }),
                       "a Christmas layout's days count from 0 and stay below its number of days");
        // Only the entries that belong to a gift must differ; the surplus ones may repeat. With
        // three gifts, {2, 0, 1, 1} passes, while {2, 0, 2, 1} fails because day 2 holds two
        // gifts. The minimum keeps the copy inside a layout shorter than December, and a copy is
        // sorted because the original order links gifts to days.
        std::vector<int> sorted(boxes.begin(), boxes.begin() + std::min(boxes.size(), _decemberRewards.size()));
        // adjacent_find sees only neighbours, so equal days must first be brought together.
        std::ranges::sort(sorted);
        setups.Require(std::ranges::adjacent_find(sorted) == sorted.end(),
                       "two gifts of a Christmas layout share a day");
    }
}

// Ids are collected across the whole track, so a repeated id is reported at its later step.
void DurevAdUzudiConfig::CheckContent(ContentCheck& check) const {
    std::set<std::string> ids;
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        const DurevAdUzudiSingleThreshold& threshold = _rewards[i];
        const ContentCheck step = check.InField("_rewards").InField(std::to_string(i));
        // An empty id fails before the insertion, and `second` is false when the id is already in
        // the set.
        step.Require(!threshold.Id().empty() && ids.insert(threshold.Id()).second, "a step has an id of its own");
        // The fill of the track's bar divides by the lowest requirement.
        step.Require(threshold.RequiredGlobalRelationship() > 0, "a step requires some relationship");
        // Reads the stored name directly, as a friend, because MedalImageUrl() returns the result
        // of BucketImageUrl instead.
        step.Require(!threshold.Medal() || !threshold._medalImageUrl.empty(), "a medal has its picture");
        CheckReward(step.InField("_reward"), threshold.GetReward(), true);
    }
}

// Ranks follow list order: the first step gets 1, the second 2. Moving a step therefore changes
// its rank, while its id stays the same. The loop takes a non-const reference so that the rank
// lands in the stored reward and not in a copy.
void DurevAdUzudiConfig::OnLoad() {
    for (int rank = 1; DurevAdUzudiSingleThreshold & threshold : _rewards) threshold._reward.SetRank(rank++);
}

std::string EventRewardsList::TabText() const {
    return Translations::Translate(_tabLocalizationKey);
}

std::string EventRewardsList::RewardsText() const {
    return Translations::Translate(_rewardsLocalizationKey);
}

std::string EventRewardsList::BackgroundImage() const {
    return BucketImageUrl("background_image", _backgroundImage);
}

std::string EventRewardsList::CharacterImage() const {
    return BucketImageUrl("calendars", _characterImage);
}

std::string EventRewardsList::RewardBackgroundImage() const {
    return BucketImageUrl("airline_pass_bg", _rewardBackgroundImage);
}

std::string EventRewardsList::RewardCharacterImage() const {
    return BucketImageUrl("calendars", _rewardCharacterImage);
}

std::string DurevAdUzudiSingleThreshold::MedalImageUrl() const {
    return BucketImageUrl("durev_ad_uzudi/medals", _medalImageUrl);
}

}  // namespace paxhaven
