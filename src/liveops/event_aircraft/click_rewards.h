#pragma once

#include <optional>

#include "economy/wallet/currency_type.h"
#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/reactive/subject.h"
#include "foundation/core/behaviour_singleton.h"
#include "services/analytics/analytics_event.h"
#include "ui/rewards/reward_popups.h"

namespace paxhaven {

class DailyMissionRewardAudio;
class EventAircraftLibrary;
class Image;
class IEventAircraft;
class RewardReveal;
class UIRewardDetail;

/// What the taps on the event aircraft may earn: each tap draws one entry, weighted by how many taps came before.
class EventAircraftRewardOnClickConfig final : public Asset {
    REFLECTED(EventAircraftRewardOnClickConfig, Asset);

public:
    /// The totals earned so far in the game, by currency.
    using Totals = OrderedMap<CurrencyType, std::int64_t>;

    struct RewardConfig {
        REFLECTED(RewardConfig);

        CurrencyType Type() const { return _type; }
        int Amount() const { return _amount; }
        /// Nothing before the threshold; then the starting weight, changed by each tap beyond it.
        float GetCurrentRate(int click) const;
        bool IsActive(int click, std::int64_t totalGain) const;
        int GainClick(int clickCount) const { return clickCount - _thresholdClick; }

        CurrencyType _type = CurrencyType::Dollar;
        int _amount = 0;
        float _startingRate = 0;
        int _thresholdClick = 0;
        /// May be negative: the entry then fades out as the taps go on.
        float _gainRatePerClick = 0;
        /// Once this much of its currency has been earned, it is drawn no more; 0 never stops it.
        int _disableWhenGainReached = 0;
    };

    EventAircraftRewardOnClickConfig() = default;
    explicit EventAircraftRewardOnClickConfig(std::vector<RewardConfig> rewards) : _rewards(std::move(rewards)) {}

    const std::vector<RewardConfig>& Rewards() const { return _rewards; }
    bool RewardIsActive(const RewardConfig& reward, int clickCount, const Totals& totalGains) const;
    /// Every entry of the same currency adds to one total.
    static std::int64_t GetTotalGainsForSpecificConfig(const RewardConfig& rewardConfig, const Totals& totalGains);
    /// None when no entry may be drawn at this tap.
    const RewardConfig* GetRandomReward(int clickCount, const Totals& totalGains);
    std::optional<std::pair<int, CurrencyType>> GetRewardFromClick(int clickCount, const Totals& totalGains);

private:
    std::vector<RewardConfig> _rewards;
    /// Apart from the game's shared dice.
    RandomGenerator _random{0xC11C'4E7A};
};

struct ClickReward {
    CurrencyType Type = CurrencyType::None;
    std::int64_t Value = 0;
};

/// Gathers what the taps of the current game earned, until it ends and its popup grants it.
class EventAircraftClickRewardHandler final : public BehaviourSingleton<EventAircraftClickRewardHandler> {
    REFLECTED(EventAircraftClickRewardHandler, BehaviourSingleton);

public:
    int ClickCount() const { return _clickCount; }
    const EventAircraftRewardOnClickConfig::Totals& TypeToValues() const { return _typeToValues; }
    Observable<ClickReward> OnRewardObservable() const { return _onRewardSubject; }

    void OnClickReward(const ClickReward& reward);
    void Clear();

private:
    int _clickCount = 0;
    Subject<ClickReward> _onRewardSubject;
    EventAircraftRewardOnClickConfig::Totals _typeToValues;
};

/// On the event aircraft: each of its taps draws a reward, which counts only while its game runs.
class GainCurrencyOnClick final : public Behaviour {
    REFLECTED(GainCurrencyOnClick, Behaviour);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _taps.Dispose(); }
    void OnClick();

    Ref<EventAircraftRewardOnClickConfig> _config;
    int _clickCount = 0;
    IEventAircraft* _eventAircraft = nullptr;
    Subscription _taps;
};

class EventAircraftRewardTrackingEvent final : public ListedEvent {
public:
    EventAircraftRewardTrackingEvent(const std::string& eventName, int clickCount)
        : ListedEvent("reward_event_aircraft",
                      {{"event_name", eventName}, {"click_count", std::to_string(clickCount)}, AirportId()}) {}
};

/// What the event aircraft's taps earned, in one or two columns, granted when it closes.
class EventAircraftRewardPopup final : public UIRewardPopup {
    REFLECTED(EventAircraftRewardPopup, UIRewardPopup);

public:
    void SetContent(const EventAircraftRewardOnClickConfig::Totals& rewards);
    /// How many lines the left column takes of that many rewards.
    static int LeftColumnCapacity(int rewardCount, int maxElementPerLayout);

protected:
    void CloseActions() override;

private:
    void Clear() override;

    /// Gives the current airport's look; the popup's own `_config` is its screen's.
    Ref<EventAircraftLibrary> _libraryConfig;
    Ref<Transform> _leftLayout, _rightLayout;
    Ref<Image> _rewardImage;
    int _maxElementPerLayout = 3;
    Ref<RewardReveal> _uiDailyMissionsRewardAnimationPopup;
    Ref<DailyMissionRewardAudio> _dailyMissionRewardAudio;
    Ref<UIRewardDetail> _rewardTemplate;
    /// Says that the time was up before a tap earned anything, where the popup would show an empty haul.
    Ref<SceneObject> _emptyHaul;
    EventAircraftRewardOnClickConfig::Totals _rewards;
    Subscription _picture;
};

}  // namespace paxhaven
