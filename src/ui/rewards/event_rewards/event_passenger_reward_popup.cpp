/*
 * Fills the popup for a tapped event passenger from state shared through EventPassengerManager:
 * the selected passenger, the status of its engine twin and the current event's info. Nothing is
 * passed in. Each part subscribes in OnStart through Triggers and reads that state afresh when its
 * screen enters the stack and, unless it opts out, after each watched ad. The twin's status
 * decides which reward is shown and whether the ad button is visible, and a click on that button
 * hands the passenger back to the manager.
 */
#include "ui/rewards/event_rewards/event_passenger_reward_popup.h"

#include "airport/passengers/passenger.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "economy/rewards/rewards.h"
#include "engine/animation/ui_tweens.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "liveops/event_passengers/event_passenger_info.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "platform/remote/content_bucket.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/rewards/reward_detail.h"
#include "ui/rewards/reward_reveal.h"

namespace paxhaven {

REFLECT(UIEventPassengerRewardPopup);
REFLECT(EventPassengerRewardPopupPart, _rewardScreenElement);
REFLECT(EventPassengerRewardPopupImage);
REFLECT(EventPassengerRewardPopupUIRewardDetail, _rewardDetail);
REFLECT(EventPassengerRewardPopupAdButton, _rewardScreenElement);
REFLECT(UIEventPassengerRewardAnimationPopup, _reveal, OPTIONAL(_rewardItem));

namespace {

/// The tapped passenger's twin, when it still has one.
EnginePassenger* SelectedTwin() {
    // Looked up at each call rather than kept, since the selection or its engine object may be
    // gone by the next refresh; callers must test for null.
    const Ref<Passenger> passenger = EventPassengerManager::Instance().SelectedPassenger.Value();
    return passenger && passenger->GetEngineObject() ? passenger->GetEngineObject().get() : nullptr;
}

/// Each time the screen enters the stack, and after each ad when asked.
Observable<Unit> Triggers(const Ref<ScreenElement>& screen, bool afterAds) {
    const Observable<Unit> shown = Observable<bool>(screen->IsInStack()).WhereTrue().AsUnit();
    return afterAds ? shown.Merge(EventPassengerManager::Instance().OnAdWatched()) : shown;
}

}  // namespace

// RefreshesAfterAds is asked once, at subscription, so an answer that changed later would have no
// effect.
void EventPassengerRewardPopupPart::OnStart() {
    Triggers(_rewardScreenElement, RefreshesAfterAds()).Subscribe([this] { Refresh(); }).AddTo(this);
}

void EventPassengerRewardPopupImage::OnCreate() {
    _image = GetComponent<Image>();
    _container = ToTextureContainer(_image);
}

void EventPassengerRewardPopupImage::Refresh() {
    const Ref<EventPassengerInfo> info = EventPassengerManager::Instance().CurrentEventPassengerInfo();
    // Without an event or a picture name the image keeps what it showed before.
    if (!info || info->RewardImageUrl().empty()) return;
    _loading = ImageLoader::Load(IContentBucket::Instance().UrlOf("/images/better_icons/" + info->RewardImageUrl()))
                   .Into(_container)
                   .CatchIgnore()
                   .Subscribe();
    _loading.AddTo(this);
}

EventPassengerShownReward EventPassengerRewardPopupUIRewardDetail::RewardToShow(EventPassengerStatus status,
                                                                                bool allowsAd) {
    // For an event with an ad option, the first refresh sees AdReward and shows Base, and the one
    // after the ad sees None and shows Ad. Without the option None shows Base.
    switch (status) {
        case EventPassengerStatus::AdReward: return EventPassengerShownReward::Base;
        case EventPassengerStatus::None:
            return allowsAd ? EventPassengerShownReward::Ad : EventPassengerShownReward::Base;
        case EventPassengerStatus::BaseReward: return EventPassengerShownReward::Nothing;
    }
    throw std::out_of_range("unknown event passenger status");
}

void EventPassengerRewardPopupUIRewardDetail::Refresh() {
    EnginePassenger* twin = SelectedTwin();
    // Both amounts are worked out from the flight, which is dereferenced below; without one the
    // line stays as it was.
    if (!twin || !twin->Flight) return;
    EventPassengerManager& manager = EventPassengerManager::Instance();
    const Ref<EventPassengerInfo> info = manager.CurrentEventPassengerInfo();
    const EventPassengerShownReward shown =
        RewardToShow(twin->EventStatus.Value(), info && info->CanWatchAdToIncreaseReward());
    if (shown == EventPassengerShownReward::Nothing) return;
    const std::optional<CurrencyReward> reward = shown == EventPassengerShownReward::Base
                                                     ? manager.GetBaseReward(*twin->Flight)
                                                     : manager.GetAdReward(*twin->Flight);
    if (!reward || !reward->GetCurrencyInfo()) return;
    _rewardDetail->InitCurrency(*reward->GetCurrencyInfo(), reward->Amount());
}

void EventPassengerRewardPopupAdButton::OnCreate() {
    BaseButton::OnCreate();
}

void EventPassengerRewardPopupAdButton::OnStart() {
    Triggers(_rewardScreenElement, true).Subscribe([this] { Refresh(); }).AddTo(this);
}

// A missing twin hides the button as well. The subscription from OnStart goes on while it is
// hidden, so a later refresh can show it again.
void EventPassengerRewardPopupAdButton::Refresh() {
    const EnginePassenger* twin = SelectedTwin();
    GetSceneObject().SetActive(twin && twin->EventStatus.Value() == EventPassengerStatus::AdReward);
}

void EventPassengerRewardPopupAdButton::OnClick() {
    EventPassengerManager& manager = EventPassengerManager::Instance();
    manager.ManageEventPassengerTap(manager.SelectedPassenger.Value());
}

void UIEventPassengerRewardAnimationPopup::Refresh() {
    _reveal->InitAnimation();
    if (!_rewardItem) return;
    // A fade left from the previous refresh would go on writing its own alpha over the new one, so
    // it is stopped before the item returns to 0.
    _rewardItemFade.Kill();
    _rewardItem->SetAlpha(0);
    _rewardItemFade = TweenAlpha(_rewardItem, 1, 0.5F);
}

}  // namespace paxhaven
