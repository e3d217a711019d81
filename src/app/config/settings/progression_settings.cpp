#include "app/config/settings/progression_settings.h"

#include "app/config/airlines/airline.h"
#include "app/config/config_images.h"
#include "engine/art/sprite.h"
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

bool AchievementData::HasDistinctObjectives() const {
    for (std::size_t i = 0; i < _steps.size(); ++i)
        for (std::size_t j = i + 1; j < _steps.size(); ++j)
            if (_steps[i].Objective() == _steps[j].Objective()) return false;
    return true;
}

void AchievementData::CheckContent(ContentCheck& check) const {
    check.Require(!_steps.empty(), "an achievement has at least one step");
    check.Require(HasDistinctObjectives(), "no two steps of an achievement have the same objective");
}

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
