#pragma once

#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/contract_type.h"
#include "app/config/server_updatable_config.h"
#include "economy/rewards/reward_config.h"
#include "progression/achievements/achievement_config.h"

namespace paxhaven {

class Achievement;
class Airline;

class ChristmasCalendarInfo final : public ServerUpdatableConfig {
    REFLECTED(ChristmasCalendarInfo, ServerUpdatableConfig);

public:
    /// For each reward of December, the day, from 0, whose box holds it.
    const std::vector<int>& Rewards() const { return _rewards; }

private:
    std::vector<int> _rewards;
};

/// The calendar of one live event.
class EventRewardsList final : public Asset {
    REFLECTED(EventRewardsList, Asset);

public:
    const std::string& EventId() const { return _eventId; }

    std::string TabText() const;
    std::string RewardsText() const;
    std::string BackgroundImage() const;
    std::string CharacterImage() const;
    std::string RewardBackgroundImage() const;
    std::string RewardCharacterImage() const;
    const std::vector<DailyRewardsReward>& Rewards() const { return _rewards; }

private:
    std::string _eventId;
    std::string _tabLocalizationKey;
    std::string _rewardsLocalizationKey;
    std::string _backgroundImage;
    std::string _characterImage;
    std::string _rewardBackgroundImage;
    std::string _rewardCharacterImage;
    std::vector<DailyRewardsReward> _rewards;
};

class DailyRewardSettings final : public ServerUpdatableConfig {
    REFLECTED(DailyRewardSettings, ServerUpdatableConfig);

public:
    int MinimumRealLifeHoursInterval() const { return _minimumRealLifeHoursInterval; }
    int MillisecondsBeforeMonthlyRewardAutoPopup() const { return _millisecondsBeforeMonthlyRewardAutoPopup; }
    const std::vector<Ref<ChristmasCalendarInfo>>& ChristmasCalendarSetups() const { return _christmasCalendarSetups; }
    const std::vector<Ref<EventRewardsList>>& EventRewards() const { return _eventRewards; }
    const std::vector<DailyRewardsReward>& WelcomeRewards() const { return _welcomeRewards; }
    const std::vector<DailyRewardsReward>& StreakRewards() const { return _streakRewards; }
    const std::vector<DailyRewardsReward>& JanuaryRewards() const { return _januaryRewards; }
    const std::vector<DailyRewardsReward>& FebruaryRewards() const { return _februaryRewards; }
    const std::vector<DailyRewardsReward>& MarchRewards() const { return _marchRewards; }
    const std::vector<DailyRewardsReward>& AprilRewards() const { return _aprilRewards; }
    const std::vector<DailyRewardsReward>& MayRewards() const { return _mayRewards; }
    const std::vector<DailyRewardsReward>& JuneRewards() const { return _juneRewards; }
    const std::vector<DailyRewardsReward>& JulyRewards() const { return _julyRewards; }
    const std::vector<DailyRewardsReward>& AugustRewards() const { return _augustRewards; }
    const std::vector<DailyRewardsReward>& SeptemberRewards() const { return _septemberRewards; }
    const std::vector<DailyRewardsReward>& OctoberRewards() const { return _octoberRewards; }
    const std::vector<DailyRewardsReward>& NovemberRewards() const { return _novemberRewards; }
    /// Those of the Christmas calendar, whose days the player opens by hand.
    const std::vector<DailyRewardsReward>& DecemberRewards() const { return _decemberRewards; }

private:
    /// Every day holds a gift that can be shown, and each Christmas layout has a saved day for each gift.
    void CheckContent(ContentCheck& check) const override;

    int _minimumRealLifeHoursInterval = 0;
    int _millisecondsBeforeMonthlyRewardAutoPopup = 0;
    std::vector<Ref<ChristmasCalendarInfo>> _christmasCalendarSetups;
    std::vector<Ref<EventRewardsList>> _eventRewards;
    std::vector<DailyRewardsReward> _welcomeRewards;
    std::vector<DailyRewardsReward> _streakRewards;
    std::vector<DailyRewardsReward> _januaryRewards, _februaryRewards, _marchRewards, _aprilRewards, _mayRewards,
        _juneRewards, _julyRewards, _augustRewards, _septemberRewards, _octoberRewards, _novemberRewards,
        _decemberRewards;
};

/// An achievement as content describes it. Each kind has a class of its own, which makes it.
class AchievementData : public ServerUpdatableConfig {
    REFLECTED(AchievementData, ServerUpdatableConfig);

public:
    /// A new achievement of the kind, bound to this definition, with its steps open.
    virtual Ptr<Achievement> Create() const = 0;

    const Ref<Sprite>& Icon() const { return _icon; }
    /// These two are translation keys.
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    /// Empty unless it belongs to one airport.
    const std::string& AirportId() const { return _airportId; }
    /// At least one, and no two with the same objective.
    const std::vector<AchievementStepData>& Steps() const { return _steps; }
    /// Whether no two steps share an objective.
    bool CheckNoDuplicateObjective() const;

protected:
    void CheckContent(ContentCheck& check) const override;

private:
    Ref<Sprite> _icon;
    std::string _title;
    std::string _description;
    std::string _airportId;
    std::vector<AchievementStepData> _steps;
};

/// It counts the completed contracts that match.
class ContractCompletedAchievementData final : public AchievementData {
    REFLECTED(ContractCompletedAchievementData, AchievementData);

public:
    Ptr<Achievement> Create() const override;
    const std::vector<HaulType>& HaulTypes() const { return _haulTypes; }
    const std::vector<SlotTime>& SlotTimes() const { return _slotTimes; }
    const Ref<Airline>& GetAirline() const { return _airline; }

private:
    std::vector<HaulType> _haulTypes;
    std::vector<SlotTime> _slotTimes;
    Ref<Airline> _airline;
};

/// A step of the trust track.
class DurevAdUzudiSingleThreshold {
    REFLECTED(DurevAdUzudiSingleThreshold);

public:
    /// The save holds it, so it never changes.
    const std::string& Id() const { return _id; }
    int RequiredGlobalRelationship() const { return _requiredGlobalRelationship; }
    bool Medal() const { return _medal; }
    int MedalEchelon() const { return _medalEchelon; }

    std::string MedalImageUrl() const;
    /// Its rank is its place in the track, from 1.
    const RankedRewardConfigDataContainer& GetReward() const { return _reward; }

private:
    std::string _id;
    int _requiredGlobalRelationship = 0;
    bool _medal = false;
    std::string _medalImageUrl;
    int _medalEchelon = 0;
    RankedRewardConfigDataContainer _reward;

    friend class DurevAdUzudiConfig;
};

class DurevAdUzudiConfig final : public ServerUpdatableConfig {
    REFLECTED(DurevAdUzudiConfig, ServerUpdatableConfig);

public:
    const std::vector<DurevAdUzudiSingleThreshold>& Rewards() const { return _rewards; }

private:
    void OnLoad() override;
    void CheckContent(ContentCheck& check) const override;

    std::vector<DurevAdUzudiSingleThreshold> _rewards;
};

/// One extension of the taxiways.
class EquipmentExpansionInfo final : public ServerUpdatableConfig {
    REFLECTED(EquipmentExpansionInfo, ServerUpdatableConfig);

public:
    const std::string& NameKey() const { return nameKey; }
    const std::string& DescriptionKey() const { return descriptionKey; }
    float CameraTransitionDuration() const { return cameraTransitionDuration; }
    HaulType RequiredRunwayHaulType() const { return _requiredRunwayHaulType; }
    const FinancialOperationConfig& Price() const { return price; }
    /// The identifiers of the pieces that must come first.
    const std::vector<std::string>& RequiredExpansions() const { return _requiredExpansions; }

private:
    std::string nameKey;
    std::string descriptionKey;
    FinancialOperationConfig price;
    float cameraTransitionDuration = 0;
    HaulType _requiredRunwayHaulType{};
    std::vector<std::string> _requiredExpansions;
};

}  // namespace paxhaven
