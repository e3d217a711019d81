/*
 * Builds the day items of the reward calendars, marks how far the player has come, and opens a
 * day's popup. SetRewards fills the list of items, SetRewardIndex then gives each one its past,
 * present or future state, and ManageDoubleRewardsWithAd reads that state, so the three are called
 * in this order. The monthly and event calendars share the doubling logic and differ in which
 * saved list and count they supply. Christmas gifts take another path: their look follows the
 * saved rows and today's date, and changes once the reward's IsCollected turns true. Items keep
 * pointers to the rewards they show, so the reward lists must outlive them.
 */
#include "ui/rewards/calendars/calendar_rewards.h"

#include <fmt/ranges.h>

#include "airlines/liveries/livery.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/settings/progression_settings.h"
#include "app/content/game_data.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "economy/rewards/reward_ui_manager.h"
#include "economy/rewards/rewards.h"
#include "engine/art/sprite.h"
#include "engine/art/sprite_sheet.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/logging/logs.h"
#include "liveops/daily_rewards/daily_reward_manager.h"
#include "platform/remote/content_bucket.h"
#include "save/gateway/save_table.h"
#include "save/tables/daily_reward_table.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(DailyRewardDoubleableData);
REFLECT(DailyRewardData);
// The template is optional because the Christmas calendar fills its container from a template of
// its own and does not go through the base SetRewards.
REFLECT(CalendarRewardsParent, _calendarType, OPTIONAL(_rewardTemplate), _rewardsContainer);
REFLECT(WelcomeCalendarRewards, _welcomeTitle, _welcomeText);
REFLECT(ConsecutiveCalendarRewards, _consecutiveBackgroundName, _consecutiveBackground, _consecutiveTitle,
        _consecutiveText, _consecutiveArrowObjectStart, _consecutiveArrowObjectMiddle, _consecutiveArrowObjectEnd,
        _consecutiveArrowTransform);
REFLECT(CalendarRewardsChristmas, _christmasRewardTemplate, _christmasDescription);
REFLECT(CalendarDoubleableRewards);
REFLECT(CalendarMonthlyRewards);
REFLECT(CalendarEventRewards, _descriptionText);
// The particles, name, ad image and black layer are tested for null before use. The popup's
// element and data are not: they are needed where OpenRewardPopup can be reached, that is, in the
// calendars whose days can be doubled.
REFLECT(CalendarReward, _imageCurrent, OPTIONAL(_currentRewardParticles), _imageReward, _imageRewardBackground,
        _canvasGroupCollected, _textAmount, _textDay, OPTIONAL(_textName), OPTIONAL(_rewardPopupScreenElement),
        OPTIONAL(_rewardData), OPTIONAL(_adsImage), OPTIONAL(_adsBlackLayer), _button, _currencyColorUndoubled,
        _currencyColorDoubled);
REFLECT(ChristmasCalendarReward, _christmasRewardPopupScreenElement, _christmasRewardData, _giftPast, _giftClosed,
        _giftPastBackImage, _giftPastRewardImage, _giftPastFrontImage, _giftClosedImage, _rewardDetailsParent,
        _tapButton);
REFLECT(DailyRewardsConsecutiveArrow, _backgroundBorder, _background, _backgroundCheck, _backgroundGift, _dayText);
REFLECT(CalendarNotificationPathHolder);

namespace {

// Color takes channels from 0 to 1, hence the divisions by 255. Past is yellow, current green and
// future a pale blue, which also colours the future day's number.
constexpr Color kArrowPast{1, 228 / 255.0F, 0, 1};
constexpr Color kArrowCurrent{44 / 255.0F, 196 / 255.0F, 30 / 255.0F, 1};
constexpr Color kArrowFuture{176 / 255.0F, 177 / 255.0F, 230 / 255.0F, 1};

DailyRewardAdsTable& Ads() {
    return Saved<DailyRewardAdsTable>();
}

// A null image gives an empty subscription and starts no load. A failed load is swallowed, so a
// picture that cannot be fetched does not surface as an error in the calendar.
Subscription LoadUrlInto(const std::string& url, const Ref<RawImage>& image) {
    if (!image) return {};
    return ImageLoader::Load(url).Into(ToTextureContainer(image)).CatchIgnore().Subscribe();
}

/// A path of the content bucket.
Subscription LoadInto(const std::string& path, const Ref<RawImage>& image) {
    return LoadUrlInto(IContentBucket::Instance().UrlOf(path), image);
}

// Wraps the text in a rich text colour tag, so the colour travels inside the string and the text
// control's own colour stays as it is.
std::string Colored(const std::string& text, Color color) {
    return fmt::format("<color=#{}>{}</color>", color.ToHex(), text);
}

}  // namespace

// Destroys the scene objects, not just the components, and then empties the list, because the
// loops over the items elsewhere dereference them without a null test. SetRewards appends, so a
// calendar filled a second time needs this call first, or the old days would keep the first
// positions.
void CalendarRewardsParent::ClearRewards() {
    for (const Ref<CalendarReward>& item : _rewardItems) {
        if (item) Destroy(&item->GetSceneObject());
    }
    _rewardItems.clear();
}

// Days count from 1 while the list counts from 0, so rewards[0] becomes day 1. SetContent stores
// the address of each element: the vector passed in must not be a temporary, nor be resized while
// the items live.
void CalendarRewardsParent::SetRewards(const std::vector<DailyRewardsReward>& rewards) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const Ref<CalendarReward> item = Instantiate(_rewardTemplate, _rewardsContainer);
        // The copy is switched on explicitly, so the template itself may stay inactive in the
        // scene.
        item->GetSceneObject().SetActive(true);
        item->SetContent(rewards[i], static_cast<int>(i) + 1, _calendarType);
        _rewardItems.push_back(item);
    }
}

// The index is a day number counted from 1. With seven items and index 3, positions 0 and 1 become
// past, position 2 is the current day and positions 3 to 6 are future. Index 0 makes them all
// future, and an index above the number of items makes them all past.
void CalendarRewardsParent::SetRewardIndex(int index, bool secondaryAccess) {
    for (int p = 0; p < std::ssize(_rewardItems); ++p) {
        CalendarReward& item = *_rewardItems[p];
        if (p < index - 1) {
            item.SetPast();
        } else if (p + 1 != index) {
            item.SetFuture();
        } else {
            // On a secondary access the indexed day shows as past, which leaves no item in the
            // Present state: IsRewardAvailable then gives false and OpenCurrentRewardPopup opens
            // nothing.
            secondaryAccess ? item.SetPast() : item.SetCurrent();
        }
    }
}

void CalendarRewardsParent::HideParticles() {
    for (const Ref<CalendarReward>& item : _rewardItems) item->StopParticle();
}

void WelcomeCalendarRewards::SetRewards(const std::vector<DailyRewardsReward>& rewards) {
    CalendarRewardsParent::SetRewards(rewards);
    _welcomeTitle->SetText(Translations::Translate("Menus/DailyRewardsPopup/WelcomeTitle"));
    _welcomeText->SetText(Translations::Translate("Menus/DailyRewardsPopup/WelcomeDescription"));
}

// The background is loaded here and not in SetRewards, so filling the days again does not request
// the picture again.
void ConsecutiveCalendarRewards::Initialize() {
    _background = LoadInto("/images/calendars/" + _consecutiveBackgroundName, _consecutiveBackground);
}

void ConsecutiveCalendarRewards::SetRewards(const std::vector<DailyRewardsReward>& rewards) {
    BuildArrows(static_cast<int>(rewards.size()));
    CalendarRewardsParent::SetRewards(rewards);
    _consecutiveTitle->SetText(Translations::Translate("Menus/DailyRewardsPopup/ConsecutiveTitle"));
    _consecutiveText->SetText(Translations::Translate("Menus/DailyRewardsPopup/ConsecutiveDescription"));
}

// Clears its own arrows before building, so unlike the reward items they need no separate clearing
// between two fills.
void ConsecutiveCalendarRewards::BuildArrows(int count) {
    for (const Ref<DailyRewardsConsecutiveArrow>& arrow : _consecutiveArrows) {
        if (arrow) Destroy(&arrow->GetSceneObject());
    }
    _consecutiveArrows.clear();
    for (int day = 1; day <= count; ++day) {
        // The last day is tested before the first: three days give start, middle and end, while a
        // single day gets the end piece.
        const Ref<DailyRewardsConsecutiveArrow>& original = day == count ? _consecutiveArrowObjectEnd
                                                            : day == 1   ? _consecutiveArrowObjectStart
                                                                         : _consecutiveArrowObjectMiddle;
        const Ref<DailyRewardsConsecutiveArrow> arrow = Instantiate(original, _consecutiveArrowTransform);
        arrow->GetSceneObject().SetActive(true);
        arrow->SetDay(day);
        _consecutiveArrows.push_back(arrow);
    }
}

// Applies the base class's split to the arrows as well, so an arrow and the reward of the same day
// agree. A change to the rule there has to be repeated here.
void ConsecutiveCalendarRewards::SetRewardIndex(int index, bool secondaryAccess) {
    CalendarRewardsParent::SetRewardIndex(index, secondaryAccess);
    for (int p = 0; p < std::ssize(_consecutiveArrows); ++p) {
        DailyRewardsConsecutiveArrow& arrow = *_consecutiveArrows[p];
        arrow.SetDay(p + 1);
        if (p < index - 1) {
            arrow.SetPast();
        } else if (p + 1 != index) {
            arrow.SetFuture();
        } else {
            secondaryAccess ? arrow.SetPast() : arrow.SetCurrent();
        }
    }
}

// Replaces the base version entirely: the day comes from the calendar's setup, not from the
// position in the list. If the setup's first entry is 4, the first gift shown is day 5. The setup
// needs at least as many entries as there are rewards, since at() throws beyond its end.
void CalendarRewardsChristmas::SetRewards(const std::vector<DailyRewardsReward>& rewards) {
    const auto& setup = DailyRewardManager::Instance()->ChristmasCalendarSetup()->Rewards();
    const auto rows = Saved<ChristmasCalendarTable>().FetchChristmasCalendarRewardsFromSave();
    std::vector<int> lost;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const int day = setup.at(i) + 1;
        // Saved rows are matched by their day, so their order in the save does not matter.
        const auto row = std::ranges::find(rows, day, &ChristmasCalendarRewardRow::Day);
        // A day the save lost is a gift still wrapped, not a calendar that cannot be shown.
        if (row == rows.end()) lost.push_back(day);
        const Ref<ChristmasCalendarReward> gift =
            Instantiate(_christmasRewardTemplate, _rewardsContainer).As<ChristmasCalendarReward>();
        // The end test comes first and guards the read of Opened, so a day without a row counts as
        // not opened.
        gift->SetContent(rewards[i], day, row != rows.end() && row->Opened);
        _rewardItems.push_back(gift);
    }
    // Missing days are gathered during the loop and reported in one message, not one per gift.
    if (!lost.empty()) {
        Logs::LiveEvent.Error().Write("No saved days {} of the Christmas calendar",
                                      fmt::format("{}", fmt::join(lost, ", ")));
    }
    _christmasDescription->SetText(Translations::Translate("Menus/DailyRewardsPopup/ChristmasCalendarDescription"));
}

// Compares counts, not single days: on the 5th, four collected gifts mean one can still be opened,
// and five mean none. This fits with OnTap, which turns away gifts of later days.
bool CalendarRewardsChristmas::AnyOpenable() {
    const auto& december = GameData::Get().DailyRewardSettings->DecemberRewards();
    const auto opened = std::ranges::count_if(
        december, [](const DailyRewardsReward& gift) { return gift.GetReward()->IsCollected.Value(); });
    return opened < ChristmasCalendarReward::TodayChristmasDay();
}

// Present is set by SetCurrent alone, so the answer is false until SetRewardIndex has run.
bool CalendarDoubleableRewards::IsRewardAvailable() const {
    return std::ranges::any_of(_rewardItems, [](const Ref<CalendarReward>& item) {
        return item->RewardState() == CalendarRewardState::Present;
    });
}

// Looks only at days already received. The count is capped by the number of items, so ten rewards
// obtained with seven items shown checks seven and stays inside the list. An empty calendar gives
// false.
bool CalendarDoubleableRewards::IsAnyRewardToDouble() const {
    const int end = std::min<int>(std::ssize(_rewardItems), RewardsObtained());
    for (int p = 0; p < end; ++p) {
        const CalendarReward& item = *_rewardItems[p];
        if (item.CanDoubleWithAd() && !AdDaysWatched().Contains(item.Day())) return true;
    }
    return false;
}

// Call after SetRewardIndex: each item decides from its state whether to offer the ad. This also
// connects the item's button.
void CalendarDoubleableRewards::ManageDoubleRewardsWithAd() {
    for (const Ref<CalendarReward>& item : _rewardItems) item->ManageDoubleRewardWithAd();
}

// Opens the popup on the calendar's behalf, not from a tap; passing false lets the present day
// appear as New.
void CalendarDoubleableRewards::OpenCurrentRewardPopup() {
    for (const Ref<CalendarReward>& item : _rewardItems) {
        if (item->RewardState() == CalendarRewardState::Present) return item->OpenRewardPopup(false);
    }
}

// Blocks taps only. The flag is read in OnButtonClicked, so OpenCurrentRewardPopup still works
// while popups are disallowed.
void CalendarDoubleableRewards::SetRewardPopupEnabled(bool allowed) {
    for (const Ref<CalendarReward>& item : _rewardItems) item->SetRewardPopupEnabled(allowed);
}

const ReactiveCollection<int>& CalendarMonthlyRewards::AdDaysWatched() const {
    return Ads().AdDaysWatchedMonthly();
}

int CalendarMonthlyRewards::RewardsObtained() const {
    return Saved<DailyRewardTable>().MonthlyRewardsObtained();
}

// With no current event the description keeps the text it already has.
void CalendarEventRewards::OnStart() {
    if (const Ref<EventRewardsList> event = DailyRewardManager::Instance()->CurrentEventRewards())
        _descriptionText->SetText(event->RewardsText());
}

const ReactiveCollection<int>& CalendarEventRewards::AdDaysWatched() const {
    return Ads().AdDaysWatchedEvent();
}

int CalendarEventRewards::RewardsObtained() const {
    return Saved<DailyRewardTable>().EventRewardsObtained();
}

// The notification holder is looked up once and may be absent, so SetContent tests it before use.
void CalendarReward::OnCreate() {
    if (_imageRewardBackground) PrewarmTextureContainer(_imageRewardBackground);
    _calendarNotificationBadgePathHolder = GetComponent<CalendarNotificationPathHolder>();
}

// Keeps a pointer to the reward and no copy. It also allows the popup again, so a call to
// SetRewardPopupEnabled(false) has to come after this one to take effect.
void CalendarReward::SetContent(const DailyRewardsReward& reward, int day, CalendarType type) {
    _reward = &reward;
    _day = day;
    _calendarType = type;
    _textDay->SetText(std::to_string(day));
    _rewardPopupAllowed = true;
    if (_calendarNotificationBadgePathHolder && (type == CalendarType::Monthly || type == CalendarType::Event))
        _calendarNotificationBadgePathHolder->Initialize(day);
    // Comes last because ShowReward reads the reward, the day and the calendar type set above.
    ShowReward();
}

// Runs at setup and again after a doubling ad, when the amount text changes. A new reward type
// needs a case both here and in GetRewardSprite, which is called first and throws for a type it
// does not know.
void CalendarReward::ShowReward() {
    const Reward& reward = *_reward->GetReward();
    _imageReward->SetSprite(GetRewardSprite(reward));
    _imageReward->SetEnabled(true);
    const bool doubleable = _calendarType == CalendarType::Monthly || _calendarType == CalendarType::Event;
    switch (reward.Type()) {
        case RewardType::Experience:
        case RewardType::Currency:
        case RewardType::InsideWorker:
        case RewardType::OutsideWorker:
            // The amount is doubled before it is shortened: 600 shows as 600, and once doubled as
            // 1K, since 1200 is cut to whole thousands. The calendar type is tested first because
            // WatchedDays falls back to the monthly list for calendars that cannot double.
            _textAmount->SetText(doubleable && AdAlreadyWatched()
                                     ? Colored(ToRewardNumber(2 * reward.Amount()), _currencyColorDoubled)
                                     : Colored(ToRewardNumber(reward.Amount()), _currencyColorUndoubled));
            break;
        case RewardType::Buildable: _textAmount->SetText(ToRewardNumber(reward.Amount())); break;
        case RewardType::Blueprint:
        case RewardType::AircraftModel:
        case RewardType::BuildableSkin: _textAmount->SetText(reward.FullName()); break;
        case RewardType::AircraftLivery:
            _textAmount->SetText(static_cast<const AircraftLiveryReward&>(reward).GetLivery()->GetDisplayName());
            break;
        case RewardType::Airline: _textAmount->SetText({}); break;
        default: throw std::out_of_range("Could not show a calendar reward of type " + ToString(reward.Type()));
    }
    if (_textName) {
        const std::string name = RewardName(reward);
        _textName->SetText(name);
        // An empty name hides the whole object, so no blank label is left in the layout.
        _textName->GetSceneObject().SetActive(!name.empty());
    }
    // The event is asked for only when the reward belongs to one. If there is none at the moment,
    // the background falls back to the picture for the reward's type.
    const Ref<EventRewardsList> event =
        _reward->IsEventReward() ? DailyRewardManager::Instance()->CurrentEventRewards() : nullptr;
    _pictures = event
                    ? LoadUrlInto(event->RewardBackgroundImage(), _imageRewardBackground)
                    : RewardUIManager::Instance()->LoadRewardImages(reward, reward.Type(), _imageRewardBackground, {});
}

Ref<Sprite> CalendarReward::GetRewardSprite(const Reward& reward) {
    switch (reward.Type()) {
        case RewardType::Experience: return SpriteSheet::FindSprite("A_UI_Common/SP_Common_Xp");
        case RewardType::InsideWorker: return SpriteSheet::FindSprite("A_UI_BigIcons/SP_BigIcon_Delivery");
        case RewardType::OutsideWorker: return SpriteSheet::FindSprite("A_UI_BigIcons/SP_BigIcon_Worker");
        case RewardType::AircraftModel: {
            // The model as its first default livery paints it.
            const Ref<Livery>& livery = static_cast<const AircraftModelReward&>(reward).GetLivery();
            const std::vector<Ref<Livery>> defaults = livery->GetAircraftModel()->DefaultLiveries();
            // A model without default liveries yields a null sprite instead of reading the front
            // of an empty list.
            return defaults.empty() ? nullptr : defaults.front()->Sprite3D();
        }
        case RewardType::Currency:
        case RewardType::Buildable:
        case RewardType::Blueprint:
        case RewardType::BuildableSkin:
        case RewardType::AircraftLivery: return reward.GetRewardSprite();
        case RewardType::Airline: return static_cast<const AirlineReward&>(reward).GetAirline()->GetLogoSmall();
        default: throw std::out_of_range("No calendar picture for a reward of type " + ToString(reward.Type()));
    }
}

// Complements the amount text written by ShowReward. Blueprints, models and skins return an empty
// name because their full name already stands there; a livery shows its own name there and its
// aircraft's here; an airline has no amount text, so its name appears only here.
std::string CalendarReward::RewardName(const Reward& reward) {
    switch (reward.Type()) {
        case RewardType::Experience: return Translations::Translate("BaseTranslation/Experience");
        case RewardType::InsideWorker: return Translations::Translate("IAP/Info/Deliverers");
        case RewardType::OutsideWorker: return Translations::Translate("IAP/Info/Workers");
        case RewardType::AircraftLivery:
            return static_cast<const AircraftLiveryReward&>(reward).GetLivery()->GetAircraftModel()->Name();
        case RewardType::Blueprint:
        case RewardType::AircraftModel:
        case RewardType::BuildableSkin: return {};
        default: return reward.FullName();
    }
}

// The larger unit is tested first, since a million would also pass the test for thousands. Integer
// division drops the remainder: 999 stays 999, 1,999 becomes 1K and 2,500,000 becomes 2M.
std::string CalendarReward::ToRewardNumber(std::int64_t amount) {
    if (amount >= 1'000'000) return std::to_string(amount / 1'000'000) + "M";
    if (amount >= 1'000) return std::to_string(amount / 1'000) + "K";
    return std::to_string(amount);
}

void CalendarReward::ShowHighlight(bool shown) {
    _imageCurrent->GetSceneObject().SetActive(shown);
    if (_currentRewardParticles) _currentRewardParticles->GetSceneObject().SetActive(shown);
}

// Shows the collected overlay. SetAdAvailable may hide it again for a day that can still be
// doubled, so it has to run after this.
void CalendarReward::SetPast() {
    ShowHighlight(false);
    _canvasGroupCollected->SetAlpha(1);
    _rewardState = CalendarRewardState::Past;
}

void CalendarReward::SetCurrent() {
    ShowHighlight(true);
    _canvasGroupCollected->SetAlpha(0);
    _rewardState = CalendarRewardState::Present;
}

void CalendarReward::SetFuture() {
    ShowHighlight(false);
    _canvasGroupCollected->SetAlpha(0);
    _rewardState = CalendarRewardState::Future;
}

// Stops only the particles; the highlight image of the current day stays on.
void CalendarReward::StopParticle() {
    if (_currentRewardParticles) _currentRewardParticles->GetSceneObject().SetActive(false);
}

// Every type other than Event reads the monthly list, so the result has meaning only for the
// monthly and event calendars.
const ReactiveCollection<int>& CalendarReward::WatchedDays() const {
    return _calendarType == CalendarType::Event ? Ads().AdDaysWatchedEvent() : Ads().AdDaysWatchedMonthly();
}

bool CalendarReward::AdAlreadyWatched() const {
    return WatchedDays().Contains(_day);
}

// Offers the ad for a past or present day whose reward can be doubled and whose ad has not been
// watched, then listens for the watched day being added to the list. That way the item updates
// itself wherever the ad was started.
void CalendarReward::ManageDoubleRewardWithAd() {
    SetAdAvailable(_rewardState != CalendarRewardState::Future && CanDoubleWithAd() && !AdAlreadyWatched());
    _watched = WatchedDays().ObserveAdd().Subscribe([this](const CollectionItemEvent<int>& added) {
        // The list is shared by the whole calendar, so additions for other days also arrive here.
        if (added.Value != _day) return;
        ShowReward();
        // The state must be past before SetAdAvailable runs, because that call shows the black
        // layer only for past days; a present day just doubled gets it this way.
        SetPast();
        SetAdAvailable(false);
    });
}

// While the ad is on offer, the collected overlay and black layer are hidden so that the day does
// not look finished. Without an offer the black layer covers past days and leaves present and
// future ones clear.
void CalendarReward::SetAdAvailable(bool available) {
    if (_adsImage) _adsImage->GetSceneObject().SetActive(available);
    if (available) {
        _canvasGroupCollected->SetAlpha(0);
        if (_adsBlackLayer) _adsBlackLayer->GetSceneObject().SetActive(false);
    } else if (_adsBlackLayer) {
        _adsBlackLayer->GetSceneObject().SetActive(_rewardState == CalendarRewardState::Past);
    }
    // A day of these calendars opens its popup, where a reward received can still be doubled: the welcome's and the
    // streak's days, which have no popup, take no tap.
    _button->SetInteractable(true);
    _click = _button->OnClick().Subscribe([this] { OnButtonClicked(); });
}

void CalendarReward::OnButtonClicked() {
    if (_rewardPopupAllowed) OpenRewardPopup(true);
}

// A watched ad outranks the item's state. Otherwise a past day counts as collected but not
// doubled, and the present day does too when tapped, but counts as New when the calendar opens it
// by itself. A future day keeps the initial value and still opens its popup.
void CalendarReward::OpenRewardPopup(bool manual) {
    DoubleableRewardState state = DoubleableRewardState::Future;
    if (AdAlreadyWatched()) {
        state = DoubleableRewardState::CollectedAndAdWatched;
    } else if (_rewardState == CalendarRewardState::Past) {
        state = DoubleableRewardState::CollectedAndAdNotWatched;
    } else if (_rewardState == CalendarRewardState::Present) {
        state = manual ? DoubleableRewardState::CollectedAndAdNotWatched : DoubleableRewardState::New;
    }
    // The data is filled before the element opens, because the popup takes its day and state from
    // such a data object.
    _rewardData->SetData(_reward, _calendarType, _day, state);
    _rewardPopupScreenElement->Open(ScreenLayer::AlwaysOnTop);
}

// The order is closed, front, back. SetChristmasRewardAsNotOpened unpacks the array by position,
// so both must change together.
std::array<const char*, 3> ChristmasCalendarReward::GiftUrls(DailyRewardTier tier) {
    switch (tier) {
        case DailyRewardTier::Normal: return {GiftClosedRedUrl, GiftFrontRedUrl, GiftBackRedUrl};
        case DailyRewardTier::Gold: return {GiftClosedGoldUrl, GiftFrontGoldUrl, GiftBackGoldUrl};
        case DailyRewardTier::Special: return {GiftClosedSpecialUrl, GiftFrontSpecialUrl, GiftBackSpecialUrl};
        default: throw std::out_of_range("tier");
    }
}

// The Christmas code asks here for today's day of the month, so past, today and future are all
// judged by the manager's local clock.
int ChristmasCalendarReward::TodayChristmasDay() {
    return DailyRewardManager::Instance()->LocalDateTime().Day();
}

// Shared by all gifts, and true until an unopened gift for today is shown; before that there is
// nothing known to be waiting.
ReactiveProperty<bool>& ChristmasCalendarReward::TodayGiftOpened() {
    static Static<ReactiveProperty<bool>> opened;
    static Static<bool> started;
    // The starting value is set once. Without this flag each call would write true over the false
    // that an unopened gift of today has stored.
    if (!*started) {
        *started = true;
        opened->SetValue(true);
    }
    return *opened;
}

Subject<const DailyRewardsReward*>& ChristmasCalendarReward::AnyGiftOpened() {
    static Static<Subject<const DailyRewardsReward*>> opened;
    return *opened;
}

// Does not call ShowReward directly, since an unopened gift must not reveal what it holds; only
// the opened branch reaches it.
void ChristmasCalendarReward::SetContent(const DailyRewardsReward& reward, int day, bool opened) {
    _reward = &reward;
    _day = day;
    _calendarType = CalendarType::Christmas;
    GetSceneObject().SetActive(true);
    _textDay->SetText(std::to_string(day));
    // The flag outlives the items: today's gift, opened on an earlier showing, sets it again.
    if (opened && day == TodayChristmasDay()) TodayGiftOpened().SetValue(true);
    opened ? SetChristmasRewardAsOpened() : SetChristmasRewardAsNotOpened();
    // Earlier days get the red background, today and later days the green one. The load follows
    // the branch above because ShowReward, run for an opened gift, also assigns _pictures for the
    // same image.
    _pictures = LoadInto(day < TodayChristmasDay() ? BackgroundRedUrl : BackgroundGreenUrl, _imageRewardBackground);
}

void ChristmasCalendarReward::SetChristmasRewardAsOpened() {
    _canvasGroupCollected->SetAlpha(1);
    _giftPast->SetActive(false);
    _giftClosed->SetActive(false);
    _imageReward->GetSceneObject().SetActive(true);
    _textAmount->GetSceneObject().SetActive(true);
    _rewardDetailsParent->SetActive(true);
    ShowHighlight(false);
    ShowReward();
}

// On the 10th, an unopened gift of day 8 is drawn in layers with its reward's sprite, day 10 is a
// closed box with the highlight, and day 15 is a closed box without it.
void ChristmasCalendarReward::SetChristmasRewardAsNotOpened() {
    _canvasGroupCollected->SetAlpha(0);
    _imageReward->GetSceneObject().SetActive(false);
    _textAmount->GetSceneObject().SetActive(false);
    _rewardDetailsParent->SetActive(false);
    const int today = TodayChristmasDay();
    const auto [closed, front, back] = GiftUrls(_reward->Tier());
    const bool past = _day < today;
    _giftPast->SetActive(past);
    _giftClosed->SetActive(!past);
    if (past) {
        _giftPictures = LoadInto(back, _giftPastBackImage);
        _giftFront = LoadInto(front, _giftPastFrontImage);
        _giftPastRewardImage->SetSprite(GetRewardSprite(*_reward->GetReward()));
    } else {
        _giftPictures = LoadInto(closed, _giftClosedImage);
    }
    ShowHighlight(_day == today);
    if (_day == today) TodayGiftOpened().SetValue(false);
    // Future gifts listen for taps as well, so that OnTap can explain that they are not available
    // yet.
    _tap = _tapButton->OnClick().Subscribe([this] { OnTap(); });
    // The gift opens when its reward is marked as collected, not when it is tapped, so closing the
    // popup without collecting leaves it wrapped. Take(1) limits the change to a single run.
    _opened = _reward->GetReward()->IsCollected.WhereTrue().Take(1).Subscribe([this] {
        // Today is asked for again instead of reusing the value above, since midnight may pass
        // between showing the gift and collecting it.
        if (_day == TodayChristmasDay()) TodayGiftOpened().SetValue(true);
        _tap = {};
        SetChristmasRewardAsOpened();
        // Sent last, so listeners find the item already drawn as opened and the flag for today up
        // to date.
        AnyGiftOpened().OnNext(_reward);
    });
}

// The lock keeps a second tap from replacing the data or opening the popup again while one is
// being shown. A gift of a later day returns with a message before the lock is taken, so it does
// not block the other gifts.
void ChristmasCalendarReward::OnTap() {
    if (*_tapLocked) return;
    if (_day > TodayChristmasDay()) {
        return UIManager::Instance()->OpenGenericFeedbackPopup(
            Translations::Translate("Menus/DailyRewardsPopup/ChristmasCalendarGiftNotAvailable"));
    }
    *_tapLocked = true;
    _christmasRewardData->SetData(_reward, _day);
    _christmasRewardPopupScreenElement->Open(ScreenLayer::AlwaysOnTop);
}

void DailyRewardsConsecutiveArrow::SetDay(int day) {
    _dayText->SetText(std::to_string(day));
}

void DailyRewardsConsecutiveArrow::SetPast() {
    _background->SetEnabled(true);
    _background->SetColor(kArrowPast);
    _backgroundBorder->SetColor(kArrowPast);
    _backgroundCheck->GetSceneObject().SetActive(true);
    _backgroundGift->GetSceneObject().SetActive(false);
    ColourDay(true);
}

void DailyRewardsConsecutiveArrow::SetCurrent() {
    _background->SetEnabled(true);
    _background->SetColor(kArrowCurrent);
    _backgroundBorder->SetColor(kArrowCurrent);
    _backgroundCheck->GetSceneObject().SetActive(false);
    _backgroundGift->GetSceneObject().SetActive(true);
    ColourDay(true);
}

// Turns the fill off and leaves a coloured border, with the number in the same colour as the
// border.
void DailyRewardsConsecutiveArrow::SetFuture() {
    _background->SetEnabled(false);
    _backgroundBorder->SetColor(kArrowFuture);
    ColourDay(false);
}

// The text's own colour is remembered on the first call, before it is overwritten. Without that, a
// day first shown as future could not get its colour back when it becomes current or past.
void DailyRewardsConsecutiveArrow::ColourDay(bool filled) {
    if (!_dayColour) _dayColour = _dayText->GetColor();
    _dayText->SetColor(filled ? *_dayColour : kArrowFuture);
}

// Day 12 gives "Calendar/12". The calendar type is not part of the path, so the monthly and event
// items of the same day share it.
void CalendarNotificationPathHolder::Initialize(int day) {
    _path.SetValue(fmt::format("Calendar/{}", day));
}

}  // namespace paxhaven
