/*
 * Keeps the homepage's live event widgets in step with the main event of LiveEventManager. The
 * banner, its name, its currency and the mission button each subscribe to MainEvent() and decide
 * alone what to show, with LiveEventHud::IsRunning as the common test where time matters. Work
 * that needs the airlines or the loaded game waits for the ready signal first. The timer instead
 * asks for the event every second, as its text changes while the event does not. A tap on the
 * banner leads to the event's first airline, whose pictures the banner has begun to read ahead.
 */
#include "ui/hud/live_ops/live_event_hud.h"

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/unlock/airline_pass_list.h"
#include "app/config/airlines/airline.h"
#include "app/config/config_images.h"
#include "app/content/game_data.h"
#include "datastores/images/textures_storage.h"
#include "economy/wallet/currency_info.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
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
REFLECT(LiveEventHomepageBannerName, _text);
REFLECT(LiveEventHomepageBannerBackground);
REFLECT(LiveEventHomepageBannerRedirection);
REFLECT(LiveEventHomepageBannerCurrency);
REFLECT(LiveEventHomepageEventMissionButton, _sceneObject);
REFLECT(LiveEventHomepageEventMissionButtonIcon);
REFLECT(LiveEventMissionBanner);
REFLECT(LiveEventMissionBannerBackground);

namespace {

/// The main event now and at each change; nothing while there is no manager.
Observable<Ptr<LiveEvent>> MainEvent() {
    const Ref<LiveEventManager>& manager = LiveEventManager::Instance();
    // The manager is looked up once, at the call. Without one the stream stays silent for good,
    // even if a manager comes later, so a caller that needs it after loading must call this from
    // behind the ready signal.
    return manager ? Observable<Ptr<LiveEvent>>(manager->MainEvent()) : Observable<Ptr<LiveEvent>>::Never();
}

/// Once the game is ready, the first main event: a later one leaves the picture as it is.
void LoadOnce(ServerCachedImage& image, const std::string& (LiveEvent::*url)() const) {
    // Take comes after the filter, so that an absent event does not use up the one chance. The
    // image is captured by reference, which holds because the subscription ends when the image is
    // disabled.
    GameInitializationStatus::ObserveGameReady()
        .SelectMany([] { return MainEvent(); })
        .Where([](const Ptr<LiveEvent>& event) { return static_cast<bool>(event); })
        .Take(1)
        .SelectMany([&image, url](const Ptr<LiveEvent>& event) {
            // An event without artwork leaves the banner's own picture.
            const std::string& address = ((*event).*url)();
            // An empty stream ends at once without touching the image.
            return IsBlank(address) ? Observable<bool>::Empty() : image.SetUrl(address);
        })
        .Subscribe()
        .AddToOnDisable(&image);
}

}  // namespace

void EventMissionHeaderButton::OnCreate() {
    HeaderButton::OnCreate();
    // This only ever hides the button, when the main event goes away. A new event does not bring
    // it back from here; that takes a call to SetShown(true).
    GameInitializationStatus::ObserveGameReady()
        .SelectMany([] { return MainEvent(); })
        .Where([](const Ptr<LiveEvent>& event) { return !event; })
        .Subscribe([this] { SetShown(false); })
        .AddTo(this);
}

// Narrows what the base is asked: a wish to hide passes unchanged, while a wish to show holds only
// if there is a manager and its main event has missions in progress.
void EventMissionHeaderButton::SetShown(bool shown) {
    const Ref<LiveEventManager>& manager = LiveEventManager::Instance();
    HeaderButton::SetShown(shown && manager && manager->MainEventWithMissionsInProgress());
}

// Accepts a null event, so subscribers can pass on what they get. An event with exactly zero time
// left counts as over.
bool LiveEventHud::IsRunning(const Ptr<LiveEvent>& event) {
    return event && event->RemainingTime() > TimeSpan::Zero();
}

void LiveEventTimer::OnEnable() {
    // Unscaled time keeps the countdown going while the game's own clock is slowed or paused.
    Interval(TimeSpan::FromSeconds(1), TimeBase::Unscaled).Subscribe([this] { Tick(); }).AddToOnDisable(this);
}

void LiveEventTimer::Tick() {
    const Ref<LiveEventManager>& manager = LiveEventManager::Instance();
    const Ptr<LiveEvent> event = manager ? manager->MainEvent().Value() : nullptr;
    if (!event) return;
    if (!event->EndDateTime()) return GetSceneObject().SetActive(false);
    GetSceneObject().SetActive(true);
    // A tick can fall after the end: three seconds past it, the time left would be negative, and
    // is shown as zero.
    const TimeSpan left = std::max(event->RemainingTime(), TimeSpan::Zero());
    _text->SetText(Utils::PrependSprite(Utils::FormatTime(left, false, true, true, true), 22, " ", 0));
}

// Visibility follows the event from the start, while reading ahead waits for the game. Both
// subscriptions last as long as the banner.
void LiveEventHomepageBanner::OnStart() {
    MainEvent()
        .Subscribe([this](const Ptr<LiveEvent>& event) { SetVisible(LiveEventHud::IsRunning(event)); })
        .AddTo(this);
    // The airlines are known once the game is ready.
    GameInitializationStatus::ObserveGameReady()
        .SelectMany([] { return MainEvent(); })
        .Subscribe([this](const Ptr<LiveEvent>& event) { ReadAhead(event); })
        .AddTo(this);
}

// Lists the addresses for the first of the event's airlines, the same one that Redirect opens on a
// tap, so the two choices must stay alike. The list is empty when the event has no airline in this
// airport or the player's data for it is not there.
std::vector<std::string> LiveEventHomepageBanner::PicturesToReadAhead(const LiveEvent& event) {
    const auto ids = event.AllAirlinesForCurrentAirport();
    const Ref<PlayerAirlineManager>& manager = PlayerAirlineManager::Instance();
    if (ids.empty() || !manager) return {};
    const Ptr<PlayerAirline> airline = manager->GetAirlinePlayerDataInCurrentAirport(ids.front());
    if (!airline || !airline->GetAirline()) return {};
    const Airline& config = *airline->GetAirline();
    std::vector<std::string> urls{config.LongBannerURL()};
    // The name is tested before it is made into an address, since the filter at the end sees only
    // finished addresses and could take a blank name for a good one.
    if (!IsBlank(config.BackgroundImage()))
        urls.push_back(BucketImageUrl("background_image", config.BackgroundImage()));
    // The names of the segments' pictures are the pass's own. Ten ranks fill its window at the tallest with the rows
    // that its list makes ready below, and their rewards share a handful of pictures.
    const Ref<UIManager>& screens = UIManager::Instance();
    // Inactive objects are searched too, because the pass window need not be open while the
    // homepage shows.
    const Ref<AirlinePassAdapter> pass =
        screens ? screens->GetComponentInChildren<AirlinePassAdapter>(Inactive::Include) : Ref<AirlinePassAdapter>();
    std::ranges::copy(AirlinePassRankViewModelFactory::OpeningPictures(
                          *airline, pass ? pass->SegmentPictures() : S3AirlinePassImageUrl{}, 10),
                      std::back_inserter(urls));
    // Catches the addresses added without a test, such as the long banner's.
    std::erase_if(urls, [](const std::string& url) { return IsBlank(url); });
    return urls;
}

void LiveEventHomepageBanner::ReadAhead(const Ptr<LiveEvent>& event) {
    // The old reads are stopped before the list is emptied; otherwise a late picture of the former
    // event could still land in the new list. When the new event is not running, the list simply
    // stays empty.
    _readingAhead.Dispose();
    _readAhead.clear();
    if (!LiveEventHud::IsRunning(event)) return;
    std::vector<Observable<Ptr<SharedTexture2D>>> reads;
    for (const std::string& url : PicturesToReadAhead(*event)) {
        // A picture that cannot be read ahead is left to the window, which tells of it when it shows.
        reads.push_back(TexturesStorage::Instance().ReadPicture(url).CatchIgnore());
    }
    // The reads are merged, so pictures are kept in order of arrival, not of the list. Keeping the
    // shared pointers is what holds the textures in memory until the next change of event.
    _readingAhead =
        Merge(reads).Subscribe([this](const Ptr<SharedTexture2D>& texture) { _readAhead.push_back(texture); });
}

void LiveEventHomepageBannerName::OnStart() {
    MainEvent()
        .Subscribe([this](const Ptr<LiveEvent>& event) {
            const std::string key =
                event && event->Data() ? "Hud/LiveEvent/Name/" + event->Data()->EventName() : std::string();
            // For an event named Harvest the key is Hud/LiveEvent/Name/Harvest. Without a
            // translation the label is hidden rather than showing the raw key.
            const std::optional<std::string> name = key.empty() ? std::nullopt : Translations::Find(key);
            GetSceneObject().SetActive(name.has_value());
            if (name) _text->SetText(*name);
        })
        .AddTo(this);
}

void LiveEventHomepageBanner::SetVisible(bool visible) {
    // Only the canvas is switched; the object stays active, and with it the behaviours on it.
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
    // During a tutorial funnel the tap is swallowed before the sound, so that it cannot lead the
    // player away. Without a funnel manager the tap goes through.
    if (funnels && funnels->AFunnelIsInProgress().Value()) return;
    if (const Ref<SoundEmitter> sound = GetComponent<SoundEmitter>()) sound->Play();
    Redirect();
}

void LiveEventHomepageBannerRedirection::Redirect() {
    const Ref<LiveEventManager>& manager = LiveEventManager::Instance();
    const Ptr<LiveEvent> event = manager ? manager->MainEvent().Value() : nullptr;
    if (!event) return;
    const auto airlines = event->AllAirlinesForCurrentAirport();
    // With no airline of the event in this airport there is no pass to show, so the player is sent
    // to unlock one.
    if (airlines.empty()) {
        return UIManager::Instance()->OpenAirlineUnlockScreen(true);
    }
    UIManager::Instance()->OpenAirlineProfile(GameData::GetAirline(airlines.front()), AirlineProfileTab::AirlinePass,
                                              true);
}

void LiveEventHomepageBannerCurrency::OnCreate() {
    // Taken before OnStart subscribes, as the first event may arrive during the subscription
    // itself.
    _eventCurrency = GetComponent<UICurrency>();
}

void LiveEventHomepageBannerCurrency::OnStart() {
    MainEvent()
        .Subscribe([this](const Ptr<LiveEvent>& event) {
            const bool visible = LiveEventHud::IsRunning(event) && !event->TokenDisabled();
            // This switches off the widget's own object, so the subscription is tied to its
            // destruction and not to its disabling: a later event can show it again.
            SetVisible(visible);
            // If the event or its currency details are lacking, the icon stays as it was.
            if (visible && _eventCurrency && event->Data() && event->Data()->GetEventCurrencyInfo()) {
                _eventCurrency->UpdateIcon(event->Data()->GetEventCurrencyInfo()->Icon());
            }
        })
        .AddTo(this);
}

void LiveEventHomepageBannerCurrency::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

void LiveEventHomepageEventMissionButton::OnCreate() {
    // Hidden first, then handed to the base: should the base reach OnGameReady at once, hiding
    // afterwards would undo its result.
    SetVisible(false);
    GameReadyBehaviour::OnCreate();
}

void LiveEventHomepageEventMissionButton::OnGameReady() {
    MainEvent()
        .Subscribe([this](const Ptr<LiveEvent>& event) {
            // Missions and tokens have separate switches: an event without tokens can still show
            // this button, though its icon is then left alone.
            SetVisible(LiveEventHud::IsRunning(event) && !event->MissionsDisabled());
        })
        .AddTo(this);
}

void LiveEventHomepageEventMissionButton::SetVisible(bool visible) {
    _sceneObject->SetActive(visible);
}

void LiveEventHomepageEventMissionButtonIcon::OnCreate() {
    // The image must be known before the base can lead to OnGameReady, whose handler skips the
    // icon without it.
    _iconImage = GetComponent<Image>();
    GameReadyBehaviour::OnCreate();
}

void LiveEventHomepageEventMissionButtonIcon::OnGameReady() {
    MainEvent()
        .Subscribe([this](const Ptr<LiveEvent>& event) {
            if (!LiveEventHud::IsRunning(event) || event->TokenDisabled() || !_iconImage || !event->Data()) return;
            // An event without an icon of its own leaves the present sprite in place.
            if (const Ref<Sprite>& icon = event->Data()->HomepageEventMissionsButtonIcon()) _iconImage->SetSprite(icon);
        })
        .AddTo(this);
}

}  // namespace paxhaven
