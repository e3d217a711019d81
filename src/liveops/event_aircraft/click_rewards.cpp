/*
 * Turns taps on the event aircraft into currency, from the draw to the payout. GainCurrencyOnClick
 * counts each tap and asks the config for a weighted draw; the result reaches the shared handler
 * only while the event aircraft's game runs. The handler keeps the totals by currency, and these
 * feed back into the next draw, since an entry can drop out once its currency has earned enough.
 * The popup takes a copy of the totals, shows them, and adds them to the wallet when it closes.
 */
#include "liveops/event_aircraft/click_rewards.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "foundation/logging/logs.h"
#include "liveops/event_aircraft/event_aircraft.h"
#include "liveops/event_aircraft/event_aircraft_config.h"
#include "progression/missions/daily_mission_reward_audio.h"
#include "services/analytics/velkor_analytics.h"
#include "ui/rewards/reward_detail.h"
#include "ui/rewards/reward_reveal.h"

namespace paxhaven {

REFLECT(EventAircraftRewardOnClickConfig::RewardConfig, OPTIONAL(_type), OPTIONAL(_amount), OPTIONAL(_startingRate),
        OPTIONAL(_thresholdClick), OPTIONAL(_gainRatePerClick), OPTIONAL(_disableWhenGainReached));
REFLECT(EventAircraftRewardOnClickConfig, _rewards);
REFLECT(EventAircraftClickRewardHandler);
REFLECT(GainCurrencyOnClick, _config);
REFLECT(EventAircraftRewardPopup, _libraryConfig, _leftLayout, _rightLayout, OPTIONAL(_rewardImage),
        _maxElementPerLayout, _uiDailyMissionsRewardAnimationPopup, OPTIONAL(_dailyMissionRewardAudio), _rewardTemplate,
        OPTIONAL(_emptyHaul));

namespace {

std::string AirportIdOrNone() {
    const Ref<AirportData> airport = Airport::Current();
    return airport ? airport->Id() : std::string();
}

}  // namespace

// With a threshold of 5, a start of 10 and a gain of -2, tap 4 gives 0, tap 5 gives 10 and tap 8
// gives 10 - 2 * 3 = 4. From tap 10 on the rate is 0 or below. It is not clamped here: IsActive
// keeps such an entry out of the draw.
float EventAircraftRewardOnClickConfig::RewardConfig::GetCurrentRate(int click) const {
    if (click < _thresholdClick) return 0;
    return _startingRate + _gainRatePerClick * static_cast<float>(GainClick(click));
}

// The limit is compared with the total before the draw, so the last reward may carry it past: at a
// limit of 100, a total of 90 still lets an entry of 25 through, and the new total of 115 then
// shuts it out.
bool EventAircraftRewardOnClickConfig::RewardConfig::IsActive(int click, std::int64_t totalGain) const {
    return click >= _thresholdClick && GetCurrentRate(click) > 0 &&
           (_disableWhenGainReached == 0 || totalGain < _disableWhenGainReached);
}

bool EventAircraftRewardOnClickConfig::RewardIsActive(const RewardConfig& reward, int clickCount,
                                                      const Totals& totalGains) const {
    return reward.IsActive(clickCount, GetTotalGainsForSpecificConfig(reward, totalGains));
}

std::int64_t EventAircraftRewardOnClickConfig::GetTotalGainsForSpecificConfig(const RewardConfig& rewardConfig,
                                                                              const Totals& totalGains) {
    const auto found = totalGains.find(rewardConfig.Type());
    return found == totalGains.end() ? 0 : found->second;
}

// The result points into this config's own list, so it holds only while that list stands
// unchanged.
const EventAircraftRewardOnClickConfig::RewardConfig* EventAircraftRewardOnClickConfig::GetRandomReward(
    int clickCount, const Totals& totalGains) {
    std::vector<const RewardConfig*> active;
    float sum = 0;
    for (const RewardConfig& reward : _rewards) {
        if (!RewardIsActive(reward, clickCount, totalGains)) continue;
        active.push_back(&reward);
        sum += reward.GetCurrentRate(clickCount);
    }
    if (active.empty()) return nullptr;
    // Rates of 30 and 10 make a sum of 40: a draw of 25 stops at the first entry, and a draw of 35
    // passes it and stops at the second, where the running sum is 40. The rates need not add up to
    // any fixed number.
    const float drawn = _random.Range(0.0F, sum);
    float running = 0;
    for (const RewardConfig* reward : active) {
        const float rate = reward->GetCurrentRate(clickCount);
        running += rate;
        if (running < drawn) continue;
        Logs::EventAircraft.Write("[{0}] Gain Reward - {1} {2} - [CurrentRate={3} / SumRate={4}]", clickCount,
                                  reward->Amount(), ToString(reward->Type()), rate, sum);
        return reward;
    }
    return nullptr;
}

std::optional<std::pair<int, CurrencyType>> EventAircraftRewardOnClickConfig::GetRewardFromClick(
    int clickCount, const Totals& totalGains) {
    const RewardConfig* reward = GetRandomReward(clickCount, totalGains);
    if (!reward) return std::nullopt;
    return std::pair{reward->Amount(), reward->Type()};
}

// Runs only for a tap that earned something, so this count can be lower than the one in
// GainCurrencyOnClick.
void EventAircraftClickRewardHandler::OnClickReward(const ClickReward& reward) {
    ++_clickCount;
    // Added before the announcement, so that a listener who reads the totals finds this reward in
    // them.
    _typeToValues[reward.Type] += reward.Value;
    _onRewardSubject.OnNext(reward);
}

void EventAircraftClickRewardHandler::Clear() {
    _typeToValues = {};
    _clickCount = 0;
}

void GainCurrencyOnClick::OnCreate() {
    _eventAircraft = GetComponent<EventAircraft>().Get();
}

void GainCurrencyOnClick::OnEnable() {
    _clickCount = 0;
    if (_eventAircraft) _taps = _eventAircraft->ClickObservable().Subscribe([this] { OnClick(); });
}

// The tap is counted before any early return: one that earns nothing still moves the thresholds
// and rates of the next draw.
void GainCurrencyOnClick::OnClick() {
    ++_clickCount;
    const Ref<EventAircraftClickRewardHandler>& handler = EventAircraftClickRewardHandler::Instance();
    if (!handler || !_config) return;
    const auto reward = _config->GetRewardFromClick(_clickCount, handler->TypeToValues());
    if (!reward) return;
    const Ref<EventAircraftManager>& manager = EventAircraftManager::Instance();
    if (manager && manager->IsRunning()) handler->OnClickReward({reward->second, reward->first});
}

// With 3 lines to a column, 3 rewards all stay on the left. 4 rewards give (3 + 2) / 2 = 2, so two
// go left and two right.
int EventAircraftRewardPopup::LeftColumnCapacity(int rewardCount, int maxElementPerLayout) {
    if (rewardCount <= maxElementPerLayout) return maxElementPerLayout;
    return (maxElementPerLayout + 2) / 2;
}

void EventAircraftRewardPopup::SetContent(const EventAircraftRewardOnClickConfig::Totals& rewards) {
    SetBasePopupData(Translations::Translate("Event/Aircraft/RewardTitle"));
    _rewards = rewards;
    const int count = static_cast<int>(_rewards.size());
    _leftLayout->GetSceneObject().SetActive(count > 0);
    _rightLayout->GetSceneObject().SetActive(count > _maxElementPerLayout);
    if (_emptyHaul) _emptyHaul->SetActive(count == 0);
    // Nothing won is no cause for cheer.
    if (count == 0) SetButtonText(Translations::Translate("BaseTranslation/Ok"));
    const int leftCapacity = LeftColumnCapacity(count, _maxElementPerLayout);

    std::vector<std::pair<CurrencyType, std::int64_t>> ordered(_rewards.begin(), _rewards.end());
    // Largest amount first, whatever the currency; equal amounts keep the order they had in the
    // totals.
    std::ranges::stable_sort(ordered, std::greater{}, [](const auto& reward) { return reward.second; });
    std::vector<Ref<CanvasGroup>> lines;
    for (int index = 0; index < count; ++index) {
        const auto& [currency, amount] = ordered[index];
        const Ref<Transform>& column = index < leftCapacity ? _leftLayout : _rightLayout;
        const Ref<UIRewardDetail> line = Instantiate(_rewardTemplate, &column->GetSceneObject());
        line->GetSceneObject().SetActive(true);
        if (const Ref<CurrencyInfo> info = CurrencyManager::GetInfo(currency)) line->InitCurrency(*info, amount);
        // A line without a canvas group is still shown, but takes no part in the reveal.
        if (const auto group = line->GetComponent<CanvasGroup>()) lines.push_back(group);
    }
    _uiDailyMissionsRewardAnimationPopup->InitAnimation(lines);

    const std::string airport = AirportIdOrNone();
    const auto& looks = _libraryConfig->AirportIdToThematicBundles();
    if (_rewardImage && looks.ContainsKey(airport)) {
        _picture = ImageLoader::Load(looks.Items().at(airport)->RewardImageUrl())
                       .Into(ToTextureContainer(_rewardImage))
                       .CatchIgnore()
                       .Subscribe();
        _picture.AddTo(this);
    }
    if (_dailyMissionRewardAudio) _dailyMissionRewardAudio->Trigger();
}

void EventAircraftRewardPopup::CloseActions() {
    // Merely covered, it pays nothing yet: it pays once, as it leaves.
    if (IsInStack().Value()) return;
    // Copied before the base class closes the popup, so that the payout below reads none of the
    // popup's members afterwards.
    const EventAircraftRewardOnClickConfig::Totals rewards = _rewards;
    UIRewardPopup::CloseActions();
    const Ref<EventAircraftClickRewardHandler>& handler = EventAircraftClickRewardHandler::Instance();
    // The handler still holds the count of the game just played: it is cleared when the next one
    // starts, not when this one ends.
    VelkorAnalytics::LogEvent(EventAircraftRewardTrackingEvent(AirportIdOrNone(), handler ? handler->ClickCount() : 0));
    for (const auto& [currency, amount] : rewards)
        CurrencyManager::AddAmount(
            FinancialOperation(FinancialOperationId::BusinessAngelBank, CurrencyManager::GetInfo(currency), amount,
                               FinancialOperationCategory::Default, true),
            CurrencyManager::kNoPack);
}

void EventAircraftRewardPopup::Clear() {
    _uiDailyMissionsRewardAnimationPopup->StopAnimation();
    _picture.Dispose();
    Destroy(&GetSceneObject());
}

}  // namespace paxhaven
