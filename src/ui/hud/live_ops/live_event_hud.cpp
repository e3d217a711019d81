#include "ui/hud/live_ops/live_event_hud.h"

#include "app/content/game_data.h"
#include "economy/wallet/currency_info.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/strings.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/helpers/time/times.h"
#include "liveops/events/live_event.h"
#include "liveops/events/live_event_data.h"
#include "liveops/events/live_event_manager.h"
#include "progression/tutorial/funnel_manager.h"
#include "ui/hud/ui_currency.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(EventMissionHeaderButton);
REFLECT(LiveEventTimer, _text);
REFLECT(LiveEventHomepageBanner, _canvas);
REFLECT(LiveEventHomepageBannerBackground);
REFLECT(LiveEventHomepageBannerRedirection);
REFLECT(LiveEventHomepageBannerCurrency);
REFLECT(LiveEventHomepageEventMissionButtonIcon);
REFLECT(LiveEventMissionBanner);
REFLECT(LiveEventMissionBannerBackground);

namespace {

/// The main event now and at each change; nothing while there is no manager.
Observable<Ptr<LiveEvent>> MainEvent() {
    const Ref<LiveEventManager>& manager = LiveEventManager::Instance();
    return manager ? Observable<Ptr<LiveEvent>>(manager->MainEvent()) : Observable<Ptr<LiveEvent>>::Never();
}

/// Once the game is ready, the first main event: a later one leaves the picture as it is.
void LoadOnce(ServerCachedImage& image, const std::string& (LiveEvent::*url)() const) {
    GameInitializationStatus::ObserveGameReady()
        .SelectMany([] { return MainEvent(); })
        .Where([](const Ptr<LiveEvent>& event) { return static_cast<bool>(event); })
        .Take(1)
        .SelectMany([&image, url](const Ptr<LiveEvent>& event) {
            // An event without artwork leaves the banner's own picture.
            const std::string& address = ((*event).*url)();
            return IsBlank(address) ? Observable<bool>::Empty() : image.SetUrl(address);
        })
        .Subscribe()
        .AddToOnDisable(&image);
}

}  // namespace

void EventMissionHeaderButton::OnCreate() {
    HeaderButton::OnCreate();
    GameInitializationStatus::ObserveGameReady()
        .SelectMany([] { return MainEvent(); })
        .Where([](const Ptr<LiveEvent>& event) { return !event; })
        .Subscribe([this] { SetShown(false); })
        .AddTo(this);
}

void EventMissionHeaderButton::SetShown(bool shown) {
    const Ref<LiveEventManager>& manager = LiveEventManager::Instance();
    HeaderButton::SetShown(shown && manager && manager->MainEventWithMissionsInProgress());
}

bool LiveEventHud::IsRunning(const Ptr<LiveEvent>& event) {
    return event && event->RemainingTime() > TimeSpan::Zero();
}

void LiveEventTimer::OnEnable() {
    Interval(TimeSpan::FromSeconds(1), TimeBase::Unscaled).Subscribe([this] { Tick(); }).AddToOnDisable(this);
}

void LiveEventTimer::Tick() {
    const Ref<LiveEventManager>& manager = LiveEventManager::Instance();
    const Ptr<LiveEvent> event = manager ? manager->MainEvent().Value() : nullptr;
    if (!event) return;
    if (!event->EndDateTime()) return GetSceneObject().SetActive(false);
    GetSceneObject().SetActive(true);
    const TimeSpan left = std::max(event->RemainingTime(), TimeSpan::Zero());
    _text->SetText(Utils::PrependSprite(Utils::FormatTime(left, false, true, true, true), 22, " ", 0));
}

void LiveEventHomepageBanner::OnStart() {
    MainEvent()
        .Subscribe([this](const Ptr<LiveEvent>& event) { SetVisible(LiveEventHud::IsRunning(event)); })
        .AddTo(this);
}

void LiveEventHomepageBanner::SetVisible(bool visible) {
    _canvas->SetEnabled(visible);
}

void LiveEventHomepageBannerBackground::OnStart() {
    LoadOnce(*this, &LiveEvent::EventBannerUrl);
}

void LiveEventMissionBannerBackground::OnStart() {
    LoadOnce(*this, &LiveEvent::AirlineBannerUrl);
}

void LiveEventHomepageBannerRedirection::OnPointerClick(PointerEvent&) {
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    if (funnels && funnels->AFunnelIsInProgress().Value()) return;
    if (const Ref<SoundEmitter> sound = GetComponent<SoundEmitter>()) sound->Play();
    Redirect();
}

void LiveEventHomepageBannerRedirection::Redirect() {
    const Ref<LiveEventManager>& manager = LiveEventManager::Instance();
    const Ptr<LiveEvent> event = manager ? manager->MainEvent().Value() : nullptr;
    if (!event) return;
    const auto airlines = event->AllAirlinesForCurrentAirport();
    if (airlines.empty()) {
        return UIManager::Instance()->OpenAirlineUnlockScreen(true);
    }
    UIManager::Instance()->OpenAirlineProfile(GameData::GetAirline(airlines.front()), AirlineProfileTab::AirlinePass,
                                              true);
}

void LiveEventHomepageBannerCurrency::OnCreate() {
    _eventCurrency = GetComponent<UICurrency>();
}

void LiveEventHomepageBannerCurrency::OnStart() {
    MainEvent()
        .Subscribe([this](const Ptr<LiveEvent>& event) {
            const bool visible = LiveEventHud::IsRunning(event) && !event->TokenDisabled();
            SetVisible(visible);
            if (visible && _eventCurrency && event->Data() && event->Data()->GetEventCurrencyInfo()) {
                _eventCurrency->UpdateIcon(event->Data()->GetEventCurrencyInfo()->Icon());
            }
        })
        .AddTo(this);
}

void LiveEventHomepageBannerCurrency::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

void LiveEventHomepageEventMissionButtonIcon::OnCreate() {
    _iconImage = GetComponent<Image>();
    GameReadyBehaviour::OnCreate();
}

void LiveEventHomepageEventMissionButtonIcon::OnGameReady() {
    MainEvent()
        .Subscribe([this](const Ptr<LiveEvent>& event) {
            if (!LiveEventHud::IsRunning(event) || event->TokenDisabled() || !_iconImage || !event->Data()) return;
            if (const Ref<Sprite>& icon = event->Data()->HomepageEventMissionsButtonIcon()) _iconImage->SetSprite(icon);
        })
        .AddTo(this);
}

}  // namespace paxhaven
