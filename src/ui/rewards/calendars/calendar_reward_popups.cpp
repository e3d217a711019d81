/*
 * Shows a calendar day's reward in a popup and handles the rewarded ad that goes with it. An
 * activator makes a copy of the popup while its screen element is in the stack; the popup then
 * reads its day and reward from the shared reward data and draws them. In the monthly and event
 * popups an ad pays the reward a second time, while in the Christmas popup it opens a gift of
 * another day, today's being opened at once. Payment and the mark in the save go into one database
 * transaction. Picture loads and ad subscriptions are held in fields of the popup, so giving a
 * field a new value lets go of the previous one.
 */
#include "ui/rewards/calendars/calendar_reward_popups.h"

#include "airlines/liveries/livery.h"
#include "airport/buildables/buildable_extensions.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/settings/progression_settings.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "datastores/sql/database.h"
#include "economy/rewards/reward_ui_manager.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_info.h"
#include "engine/animation/ease.h"
#include "engine/animation/transform_tweens.h"
#include "engine/animation/ui_tweens.h"
#include "engine/art/sprite.h"
#include "engine/art/sprite_sheet.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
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
#include "ui/shell/navigation/game_screen.h"

namespace paxhaven {

REFLECT(CalendarRewardPopupAnimations, _calendarRewardDetailsCanvasGroup, _contentRectTransform, _tapToContinueText,
        METHOD(CloseAnimation), METHOD(PlayCloseAnimation));
REFLECT(ChristmasCalendarRewardPopupAnimations, _backgroundImage, _topTextRect, _bottomTextRect, _topLineRect,
        _bottomLineRect, _giftRect, _giftDetailsCanvasGroup, _giftClosedRect, _openWithAdsButtonCanvasGroup,
        _backgroundFadeImage, _giftMaskImage, _giftClosedImage, _rewardImage, _shineImage, _particles, _confettis,
        _tapToContinueText);
REFLECT(CalendarRewardAdButton);
REFLECT(ChristmasCalendarRewardAdButton);
// A field marked OPTIONAL may be left unset in the scene, so the code tests it before use; the
// others are used without a test.
REFLECT(CalendarRewardPopup, _rewardData, _backgroundImage, _titleSub, _stateDescription, _giftReward, _rewardDetails,
        _rewardText, _rewardAmount, _rewardIcon, _rewardBackground, _rewardAdsWatchedIcon, _buildableImage,
        OPTIONAL(_blueprintMaterial), _animations, _adButton, _adText, _currencyColorUndoubled, _currencyColorDoubled);
REFLECT(MonthlyCalendarRewardPopup);
REFLECT(EventCalendarRewardPopup, _characterImage);
REFLECT(ChristmasCalendarRewardPopup, _rewardData, _titleSub, _giftClosed, _giftPast, _giftPastBack, _giftPastReward,
        _giftPastFront, _giftReward, _rewardDetails, _rewardText, _rewardAmount, _rewardIcon, _buildableImage,
        _animations, _adButton, _closeButton, _confirmButton);
REFLECT(CalendarRewardPopupActivator, _screenElement, _calendarRewardPopupTemplate);
REFLECT(ChristmasCalendarRewardPopupActivator, _screenElement, _christmasCalendarRewardPopupTemplate);
REFLECT(OpenScreenTrackerCalendarDoubleReward, _calendarRewardPopup, _adButton, _gameScreenShopOpening,
        _gameScreenCalendarOpening, _gameScreenAutomaticOpening, OPTIONAL(_shopScreen));

namespace {

// The lookup key is the sheet and the sprite joined by a slash, as in "A_UI_Common/SP_Common_Xp".
Ref<Sprite> Icon(std::string_view sheet, std::string_view name) {
    return SpriteSheet::FindSprite(std::string(sheet) + "/" + std::string(name));
}

// The result must be kept by the caller, since the load belongs to the subscription. A load that
// fails ends quietly, with no error for the caller to handle.
Subscription LoadInto(const std::string& url, const Ref<RawImage>& image) {
    return ImageLoader::Load(url).Into(ToTextureContainer(image)).CatchIgnore().Subscribe();
}

// For texts written over several lines that are shown here as a subtitle: "Winter<br>Calendar"
// becomes "Winter Calendar".
std::string WithoutBreaks(std::string text) {
    return ReplaceAll(std::move(text), "<br>", " ");
}

std::string Amount(std::int64_t amount) {
    // Groups the thousands and shows no decimals: 12500 reads "12,500" where the comma is the
    // separator.
    return Format("{0:n0}", amount);
}

// The day's word also reads "/day" after a price, so it is stored in lower case: a title starts with a capital.
std::string DayTitle(int day) {
    std::string title = Translations::Translate("BaseTranslation/Day") + " " + std::to_string(day);
    // Only the plain letters a to z are raised, so "day" with 3 gives "Day 3". A word that starts
    // with an accented letter or in another script is more than one byte there and stays as it is.
    if (!title.empty() && title[0] >= 'a' && title[0] <= 'z') title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

/// The icon of the buildable's own category, such as the duty-free shops'.
Ref<Sprite> CategoryIconOf(const Reward& reward) {
    // The cast is unchecked, so call this only for a reward whose type is Buildable. A reward
    // without a buildable gives a null icon.
    const Ref<BuildableConfiguration>& buildable = static_cast<const BuildableReward&>(reward).GetBuildable();
    return buildable ? BuildableHelpers::GetIcon(buildable->Category()) : nullptr;
}

/// Draws the reward into the popup's large picture: a currency's comes from the content bucket, for as long as the
/// popup lives. The kinds that have no picture of their own leave the image as it stands.
Subscription DrawRewardPicture(const Reward& reward, const Ref<Image>& image) {
    image->SetEnabled(true);
    switch (reward.Type()) {
        case RewardType::Experience: image->SetSprite(Icon("A_UI_Common", "SP_Common_Xp")); break;
        case RewardType::Currency: {
            const std::string url = static_cast<const CurrencyReward&>(reward).GetCurrencyInfo()->S3IconUrl();
            return ImageLoader::Load(url).Into(ToTextureContainer(image)).CatchIgnore().Subscribe();
        }
        case RewardType::InsideWorker: image->SetSprite(Icon("A_UI_BigIcons", "SP_BigIcon_Delivery")); break;
        case RewardType::OutsideWorker: image->SetSprite(Icon("A_UI_BigIcons", "SP_BigIcon_Worker")); break;
        case RewardType::Buildable:
        case RewardType::AircraftModel:
        case RewardType::AircraftLivery:
        case RewardType::BuildableSkin: image->SetSprite(reward.GetRewardSprite()); break;
        default: break;
    }
    // Sprites are set at once and leave nothing to wait for. Returning an empty subscription still
    // matters: stored in the caller's field, it takes the place of an earlier currency load.
    return {};
}

// Does nothing to `old` itself; it is the caller's assignment of the result that replaces it.
Subscription Swap(const Subscription& old, Subscription next) {
    static_cast<void>(old);
    return next;
}

/// The activators' shared rule: a copy of the popup exists exactly while its element is in the stack.
void HoldWhileInStack(Behaviour& owner, const Ref<ScreenElement>& element, const Ref<SceneObject>& original,
                      Ref<SceneObject>& popup, const Action& onHidden = {}) {
    // SkipFirst drops the state that the element has at subscription, so a start outside the stack
    // does not count as a hiding and does not run onHidden. The lambda keeps references to `owner`
    // and `popup`, so `popup` must be a field of the owner; AddTo ends the subscription along with
    // it.
    element->IsInStack()
        .SkipFirst()
        .Subscribe([&owner, original, &popup, onHidden](bool inStack) {
            if (inStack) {
                popup = Instantiate(original, &owner.GetSceneObject());
                // The copy is switched on by hand, as the template may be kept inactive.
                popup->SetActive(true);
                return;
            }
            if (popup) Destroy(popup.Get());
            // Cleared so that a second hiding does not destroy the same object twice. The callback
            // runs after that, whether or not there was a popup.
            popup = nullptr;
            if (onHidden) onHidden();
        })
        .AddTo(&owner);
}

}  // namespace

void CalendarRewardPopupAnimations::OnCreate() {
    // Has to be read before the first animation changes the text, because InitOpenAnimation starts
    // each pulse again from this value.
    _textStartAlpha = _tapToContinueText->GetColor().a;
}

// Fades the details in and grows the content from 0.9 to full size within a quarter of a second,
// while the text pulses between its own alpha and 1.
void CalendarRewardPopupAnimations::InitOpenAnimation() {
    // The pulse repeats without end, so an earlier one has to be killed here, or two would drive
    // the same alpha.
    Tween::KillAll(_tapToContinueText);
    _calendarRewardDetailsCanvasGroup->SetAlpha(0);
    _tapToContinueText->SetAlpha(_textStartAlpha);
    _contentRectTransform->SetLocalScale(Vector3(0.9F));
    TweenAlpha(_calendarRewardDetailsCanvasGroup, 1, 0.25F).SetLink(this);
    TweenScale(_contentRectTransform, 1, 0.25F).SetEase(Ease::OutBack).SetLink(this);
    TweenAlpha(_tapToContinueText, 1, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetLink(this);
}

void CalendarRewardPopupAnimations::CloseAnimation() {
    Tween::KillAll(_tapToContinueText);
    // Starts the fade out from full opacity, even when the popup is closed before its fade in has
    // ended.
    _calendarRewardDetailsCanvasGroup->SetAlpha(1);
    PlayCloseAnimation();
}

void CalendarRewardPopupAnimations::PlayCloseAnimation() {
    TweenAlpha(_calendarRewardDetailsCanvasGroup, 0, 0.15F).SetLink(this);
}

void ChristmasCalendarRewardPopupAnimations::OnStart() {
    // The popup fills, and resets these, before their own start: what they had then is already recorded.
    if (_started) return;
    // These are the colours to come back to. Reset makes the fade image transparent, so reading
    // them again after it would record the blanked value; `_started` prevents that.
    _backgroundFadeColor = _backgroundFadeImage->GetColor();
    _tapToToContinueColor = _tapToContinueText->GetColor();
    _started = true;
}

// Puts each piece where the entrance starts. It may run before the component's own start, so it
// first makes sure that the resting colours are recorded.
void ChristmasCalendarRewardPopupAnimations::Reset() {
    if (!_started) OnStart();
    const Vector2 screen = GetSceneObject().GetComponentInParent<Canvas>()->GetComponent<RectTransform>()->Size();
    _backgroundImage->SetColor(Color::Clear());
    // The mask and the reward are later brought back by alpha alone, so the red, green and blue
    // set here are the ones they will show.
    for (const Ref<Image>& image : {_giftMaskImage, _rewardImage, _shineImage}) image->SetColor(_transparent);
    // The button takes a tap from the popup's entrance on, where it shows the gift open at once: its label says so
    // from then, where a green button stood blank through the whole unwrapping, for seconds on a slow machine.
    Tween::KillAll(_tapToContinueText);
    _tapToContinueText->SetColor(_tapToToContinueColor);
    _giftClosedImage->SetColor(Color::White());
    // Pieces wait half a canvas away from the middle and only one axis is changed. On a canvas of
    // 1080 by 1920, the top text and both lines start at x 540, the bottom text at x -540 and the
    // gift at y 960.
    for (const Ref<RectTransform>& rect : {_topTextRect, _topLineRect, _bottomLineRect})
        rect->SetAnchoredPosition({screen.x / 2, rect->AnchoredPosition().y});
    _bottomTextRect->SetAnchoredPosition({-screen.x / 2, _bottomTextRect->AnchoredPosition().y});
    _backgroundFadeImage->SetColor(_backgroundFadeColor.WithAlpha(0));
    _giftRect->SetLocalScale(Vector3(1.15F));
    _giftClosedRect->SetAnchoredPosition({_giftClosedRect->AnchoredPosition().x, screen.y / 2});
    _giftClosedRect->SetLocalScale(Vector3(1));
    _giftMaskImage->GetComponent<RectTransform>()->SetLocalScale(Vector3(1));
    _giftDetailsCanvasGroup->SetAlpha(0);
    _openWithAdsButtonCanvasGroup->SetAlpha(0);
    _particles->SetActive(false);
}

// Starts the entrance tweens together. With `giftClosed` the landing of the gift goes straight on
// to its opening; without it the gift stays shut until OnAdWatched calls OpenGiftAnimation.
void ChristmasCalendarRewardPopupAnimations::OpenPopupAnimation(bool giftClosed) {
    Reset();
    // The handles are kept so that IsRevealing can watch the steps and FinishReveal can end them
    // early. A tween added to the entrance but not to this list would escape both.
    _unwrapping = {
        TweenAlpha(_backgroundImage, 0.9F, 0.5F).SetLink(this),
        TweenColor(_backgroundFadeImage, _backgroundFadeColor, 0.5F).SetLink(this),
        TweenScale(_giftRect, 1, 0.5F).SetEase(Ease::OutQuad).SetLink(this),
        TweenAnchoredPosition(_giftClosedRect, {_giftClosedRect->AnchoredPosition().x, 0}, 0.35F)
            .SetEase(Ease::OutBack)
            .OnComplete([this, giftClosed] {
                if (giftClosed) OpenGiftAnimation();
            })
            .SetLink(this),
        TweenAlpha(_openWithAdsButtonCanvasGroup, 1, 0.5F).SetLink(this),
    };
    for (const Ref<RectTransform>& text : {_topTextRect, _bottomTextRect})
        _unwrapping.push_back(
            TweenAnchoredPosition(text, {0, text->AnchoredPosition().y}, 0.35F).SetEase(Ease::OutQuad).SetLink(this));
    for (const Ref<RectTransform>& line : {_topLineRect, _bottomLineRect})
        _unwrapping.push_back(
            TweenAnchoredPosition(line, {0, line->AnchoredPosition().y}, 0.4F).SetEase(Ease::OutQuad).SetLink(this));
}

// Adds to the list instead of replacing it, because the gift lands after 0.35 seconds while other
// entrance tweens run for 0.5. The three steps share their delay and length, so they end together:
// for a gift that opens by itself, the burst comes 0.35 + 0.25 + 0.25 = 0.85 seconds after the
// entrance began.
void ChristmasCalendarRewardPopupAnimations::OpenGiftAnimation() {
    _unwrapping.push_back(TweenScale(_giftClosedRect, 0.9F, 0.25F).SetDelay(0.25F).SetLink(this));
    _unwrapping.push_back(TweenAlpha(_giftMaskImage, 1, 0.25F).SetDelay(0.25F).SetLink(this));
    // Only the z axis shakes, which tilts the gift in the plane of the screen. The burst hangs on
    // this tween, so its length sets when the reward appears.
    _unwrapping.push_back(ShakeRotation(_giftClosedRect, {0, 0, 15}, 0.25F, 10, 90)
                              .SetDelay(0.25F)
                              .OnComplete([this] { Burst(); })
                              .SetLink(this));
}

void ChristmasCalendarRewardPopupAnimations::Burst() {
    _particles->SetActive(true);
    for (const Ref<ParticleSystem>& confetti : _confettis) {
        // Confetti that is still in the air from an earlier burst is stopped, so that it starts
        // over.
        if (confetti->IsPlaying()) confetti->Stop();
        confetti->Play();
    }
    // The shine appears at full strength in one step and then only fades; the mask and the closed
    // gift grow as they fade and uncover the reward.
    _shineImage->SetColor(Color::White());
    _reveal = {
        TweenScale(_giftMaskImage->GetComponent<RectTransform>(), 2.5F, 0.2F).SetLink(this),
        TweenScale(_giftClosedRect, 2, 0.2F).SetLink(this),
        TweenAlpha(_giftMaskImage, 0, 0.5F).SetLink(this),
        TweenAlpha(_giftClosedImage, 0, 0.5F).SetLink(this),
        TweenAlpha(_shineImage, 0, 0.25F).SetLink(this),
        TweenAlpha(_rewardImage, 1, 0.5F).SetLink(this),
        TweenAlpha(_giftDetailsCanvasGroup, 1, 0.5F).SetLink(this),
    };
    // Still at its own colour: a label that faded out from there would leave the button blank.
    _tapToContinueText->SetColor(_tapToToContinueColor);
    // Kept out of `_reveal` on purpose: it loops without end, so IsRevealing would stay true and a
    // tap would never close the popup.
    TweenAlpha(_tapToContinueText, 1, 1).SetLoops(-1, LoopType::Yoyo).SetLink(this);
}

// True from the first entrance tween on, not only while the gift opens. The confirm button asks
// this to choose between finishing the show and closing.
bool ChristmasCalendarRewardPopupAnimations::IsRevealing() const {
    return std::ranges::any_of(_unwrapping, &Tween::IsActive) || std::ranges::any_of(_reveal, &Tween::IsActive);
}

// The list is taken out before its steps are completed, because completing the drop calls
// OpenGiftAnimation, which adds to `_unwrapping` and would disturb a loop over it. For a gift that
// opens by itself, the first round ends the drop and adds three steps, the second ends those and
// fills `_reveal`, and the loop then finds nothing active.
void ChristmasCalendarRewardPopupAnimations::FinishReveal() {
    // The end of the gift's drop starts its shake, and the end of the shake its burst: each round ends what the one
    // before started, down to the burst's fades.
    while (std::ranges::any_of(_unwrapping, &Tween::IsActive))
        for (const Tween& step : std::exchange(_unwrapping, {})) step.Complete();
    for (const Tween& fade : _reveal) fade.Complete();
}

void CalendarRewardPopup::CloseActions() {
    Element()->Close();
    UIRewardPopup::CloseActions();
}

// The reward and the day are set first, as SetRewardData and the overrides of ReceiveAdReward read
// them.
void CalendarRewardPopup::InitializeContent() {
    _reward = _rewardData->Reward;
    Day = _rewardData->Day;
    SetBasePopupData(DayTitle(Day));
    SetRewardData();
    _rewardDoubledJustNow = false;
    // Only a reward that has just been received makes an entrance; a day looked up again appears
    // without it.
    if (RewardState() == DoubleableRewardState::New) _animations->InitOpenAnimation();
}

// Runs at opening and again after an ad, so it has to set or clear each part for the state at
// hand. A future day gets an empty description, and the ad button shows only for a reward that can
// be doubled and has not been.
void CalendarRewardPopup::SetRewardData() {
    ShowReward();
    const bool doubleable = _reward->CanDoubleWithAd();
    std::string key;
    bool ad = false;
    switch (RewardState()) {
        case DoubleableRewardState::CollectedAndAdWatched:
            key = _rewardDoubledJustNow ? "Menus/DailyRewardsPopup/Monthly/JustDoubled"
                                        : "Menus/DailyRewardsPopup/Monthly/AlreadyDoubled";
            break;
        case DoubleableRewardState::CollectedAndAdNotWatched:
            key = doubleable ? "Menus/DailyRewardsPopup/Monthly/CanDouble"
                             : "Menus/DailyRewardsPopup/Monthly/CannotDouble";
            ad = doubleable;
            break;
        case DoubleableRewardState::New:
            key = "Menus/DailyRewardsPopup/Monthly/JustReceived";
            ad = doubleable;
            break;
        case DoubleableRewardState::Future: break;
    }
    _stateDescription->SetText(key.empty() ? std::string() : Translations::Translate(key));
    ad ? SetupAdButton() : _adButton->GetSceneObject().SetActive(false);
}

void CalendarRewardPopup::ShowReward() {
    _giftReward->GetSceneObject().SetActive(true);
    _rewardDetails->SetActive(true);
    SetRewardImage(_giftReward);
    const Reward& reward = *_reward->GetReward();
    const bool doubled = RewardState() == DoubleableRewardState::CollectedAndAdWatched;
    // Defaults that the cases below change where needed. They are set on each call, so nothing is
    // carried over from an earlier drawing.
    _buildableImage->GetSceneObject().SetActive(false);
    _rewardIcon->GetSceneObject().SetActive(true);
    _rewardAmount->SetText(Amount(reward.Amount()));
    switch (reward.Type()) {
        case RewardType::Experience:
            _rewardIcon->SetSprite(Icon("A_UI_Common", ExperienceIconPath));
            _rewardText->SetText(Translations::Translate("BaseTranslation/Experience"));
            break;
        case RewardType::Currency: {
            _rewardIcon->SetSprite(static_cast<const CurrencyReward&>(reward).GetCurrencyInfo()->Icon());
            _rewardText->SetText(reward.FullName());
            const Color color = doubled ? _currencyColorDoubled : _currencyColorUndoubled;
            // Only a currency shows its doubled sum: 500 reads as 1,000 in the doubled colour once
            // the ad is watched. Other kinds keep the single amount and have only the ad icon to
            // tell.
            _rewardAmount->SetText(Amount(doubled ? 2 * reward.Amount() : reward.Amount()));
            _rewardAmount->SetColor(color);
            break;
        }
        case RewardType::InsideWorker:
            _rewardIcon->SetSprite(Icon("A_UI_Icons", DeliveryPath));
            _rewardText->SetText(Translations::Translate("IAP/Info/Deliverers"));
            break;
        case RewardType::OutsideWorker:
            _rewardIcon->SetSprite(Icon("A_UI_Icons", WorkerPath));
            _rewardText->SetText(Translations::Translate("IAP/Info/Workers"));
            break;
        case RewardType::Buildable:
            _buildableImage->GetSceneObject().SetActive(true);
            _buildableImage->SetSprite(reward.GetRewardSprite());
            _rewardIcon->SetSprite(CategoryIconOf(reward));
            _rewardText->SetText(reward.FullName());
            break;
        case RewardType::Blueprint:
            _buildableImage->GetSceneObject().SetActive(true);
            _buildableImage->SetSprite(reward.GetRewardSprite());
            _rewardIcon->SetSprite(Icon("A_UI_Icons", BlueprintPath));
            // Without this material the background keeps the one it has. A blueprint shows no
            // name, and its amount reads 1 whatever the reward holds.
            if (_blueprintMaterial) _rewardBackground->SetMaterial(_blueprintMaterial);
            _rewardText->SetText({});
            _rewardAmount->SetText("1");
            break;
        case RewardType::AircraftModel:
        case RewardType::BuildableSkin:
            _buildableImage->GetSceneObject().SetActive(true);
            _buildableImage->SetSprite(reward.GetRewardSprite());
            _rewardIcon->GetSceneObject().SetActive(false);
            _rewardText->SetText(reward.FullName());
            _rewardAmount->SetText(reward.Type() == RewardType::AircraftModel ? std::string() : "1");
            break;
        case RewardType::AircraftLivery: {
            // The picture above shows the paint; here stands whose it is, the model and, where an amount would, the
            // paint's own name.
            const Livery& livery = *static_cast<const AircraftLiveryReward&>(reward).GetLivery();
            _buildableImage->GetSceneObject().SetActive(true);
            _buildableImage->SetSprite(livery.ShopAirlineLogo());
            _rewardIcon->GetSceneObject().SetActive(false);
            _rewardText->SetText(livery.GetAircraftModel()->Name());
            _rewardAmount->SetText(livery.GetDisplayName());
            break;
        }
        case RewardType::Airline: break;
        // Returns before the ad icon and the background are updated, so a new reward type needs a
        // case above.
        default: Logs::Shop.Error().Write("Could not set reward of type {}", ToString(reward.Type())); return;
    }
    _rewardAdsWatchedIcon->SetActive(doubled);
    _pictures = RewardUIManager::Instance()->LoadRewardImages(reward, reward.Type(), _rewardBackground, {});
}

void CalendarRewardPopup::SetRewardImage(const Ref<Image>& image) {
    // Held apart from `_pictures`, so that this load and the one for the background can run side
    // by side.
    _rewardPicture = DrawRewardPicture(*_reward->GetReward(), image);
}

void CalendarRewardPopup::SetupAdButton() {
    _adButton->GetSceneObject().SetActive(true);
    _adText->SetText(Translations::Translate("Menus/DailyRewardsPopup/Monthly/DoubleButton"));
    // The earlier subscription goes before a new one is made, as this can run more than once; two
    // of them would pay twice for a single ad.
    _adDisposable = {};
    _adButton->SetOrigin(RewardState() == DoubleableRewardState::New ? AdOrigin::CalendarRewardDoubledToday
                                                                     : AdOrigin::CalendarRewardDoubledPrevious);
    _adDisposable = _adButton->RewardedAdSeen().Subscribe([this] { OnAdWatched(); });
}

// The order matters. The flag is raised first so that the redraw says the reward was just doubled,
// the subscription and the button go before the payment so that another ad cannot pay again, and
// the redraw comes last.
void CalendarRewardPopup::OnAdWatched() {
    _rewardDoubledJustNow = true;
    _adDisposable = Swap(_adDisposable, {});
    _adButton->GetSceneObject().SetActive(false);
    // The second payment and the day's mark as doubled reach the file together, as a kill may come at any moment: a
    // day's dollars go to the other airports in a transaction of their own, which would commit the frame's writes
    // before it and leave the mark to the frame's end, for the next start to offer the day's double again.
    OpenedSave().GetDatabase().InTransaction([this] { ReceiveAdReward(); });
    _rewardData->OnAdWatched();
    SetRewardData();
}

// Called inside the transaction that OnAdWatched opens. An override calls this for the payment and
// then marks the day, so that both commit together; called from elsewhere, it would lose that.
void CalendarRewardPopup::ReceiveAdReward() {
    _reward->Collect();
}

void MonthlyCalendarRewardPopup::InitializeContent() {
    // The base sets the day and draws the reward before the subtitle is added.
    CalendarRewardPopup::InitializeContent();
    const Ref<EventRewardsList> event = DailyRewardManager::Instance()->CurrentEventRewards();
    // An event that has ended leaves no list, so the subtitle falls back on the monthly one.
    const bool ofEvent = _rewardData->CalendarType == DailyRewardDoubleableData::CalendarKind::Event && event;
    _titleSub->SetText(
        WithoutBreaks(ofEvent ? event->TabText() : Translations::Translate("Menus/DailyRewardsPopup/CalendarMonthly")));
    _backgroundImage->SetColor(Color::Black());
}

void MonthlyCalendarRewardPopup::ReceiveAdReward() {
    CalendarRewardPopup::ReceiveAdReward();
    Saved<DailyRewardAdsTable>().AddDayWatchedMonthly(Day);
}

void EventCalendarRewardPopup::InitializeContent() {
    CalendarRewardPopup::InitializeContent();
    const Ref<EventRewardsList> event = DailyRewardManager::Instance()->CurrentEventRewards();
    // With no event running, the popup keeps what the base has drawn, and neither the event's
    // background nor its character is loaded.
    if (!event) return;
    _titleSub->SetText(WithoutBreaks(event->TabText()));
    _pictures = LoadInto(event->BackgroundImage(), _backgroundImage);
    _characterImage->GetSceneObject().SetActive(true);
    // Needs a field of its own: stored in the same one as the background, it would end that load.
    _eventPictures = LoadInto(event->RewardCharacterImage(), _characterImage);
}

void EventCalendarRewardPopup::ReceiveAdReward() {
    CalendarRewardPopup::ReceiveAdReward();
    Saved<DailyRewardAdsTable>().AddDayWatchedEvent(Day);
}

void ChristmasCalendarRewardPopup::CloseActions() {
    Element()->Close();
    UIRewardPopup::CloseActions();
}

void ChristmasCalendarRewardPopup::InitializeActions() {
    // The popup takes taps from its entrance, while the gift drops, shakes and bursts open and what it held fades in,
    // for long on a slow machine: a tap then shows the gift open and whole at once, and only the next one goes on.
    _confirmButton->OnClick()
        .Subscribe([this] { _animations->IsRevealing() ? _animations->FinishReveal() : Close(); })
        .AddTo(this);
}

void ChristmasCalendarRewardPopup::InitializeContent() {
    _reward = _rewardData->Reward;
    _day = _rewardData->Day;
    SetBasePopupData(DayTitle(_day));
    // Must come before SetRewardData: for today's gift that call reaches ReceiveReward, which
    // shows the label again, and hiding it afterwards would leave the button blank.
    _confirmButton->GetComponentInChildren<Text>(Inactive::Include)->GetSceneObject().SetActive(false);
    _titleSub->SetText(Translations::Translate("Menus/DailyRewardsPopup/ChristmasCalendarTitle"));
    SetRewardData();
    _closeButton->OnClick().Subscribe([this] { Close(); }).AddTo(this);
}

// Takes one of two ways. Today's gift opens by itself and is collected during this call, with no
// ad. A gift of another day is shown with what it holds, and waits for an ad before anything is
// paid.
void ChristmasCalendarRewardPopup::SetRewardData() {
    _closeButton->GetSceneObject().SetActive(true);
    // The order is closed, front, back. ReceiveReward counts on it too, as it takes the closed
    // picture by index 0.
    const auto [closed, front, back] = ChristmasCalendarReward::GiftUrls(_reward->Tier());
    if (_day == ChristmasCalendarReward::TodayChristmasDay()) {
        _animations->OpenPopupAnimation(true);
        _giftClosed->GetSceneObject().SetActive(false);
        _giftPast->SetActive(false);
        _adButton->GetSceneObject().SetActive(false);
        ReceiveReward();
        return;
    }
    _animations->OpenPopupAnimation(false);
    // Until the ad is watched there is nothing to confirm, so the close button is the way out.
    _confirmButton->GetSceneObject().SetActive(false);
    _giftClosed->GetSceneObject().SetActive(false);
    _giftReward->GetSceneObject().SetActive(false);
    _giftPast->SetActive(true);
    _pictures = LoadInto(IContentBucket::Instance().UrlOf(back), _giftPastBack);
    // Shares its field with the closed gift's picture: once the ad is watched, ReceiveReward hides
    // this gift and its own load takes over the field.
    _closedPicture = LoadInto(IContentBucket::Instance().UrlOf(front), _giftPastFront);
    SetRewardImage(_giftPastReward);
    _rewardDetails->SetActive(false);
    _adButton->GetSceneObject().SetActive(true);
    _adDisposable = {};
    _adButton->SetOrigin(AdOrigin::ChristmasCalendar);
    _adDisposable = _adButton->RewardedAdSeen().Subscribe([this] { OnAdWatched(); });
}

// Stops listening and hides the button first, so that one gift is paid once. The reward is then
// collected without waiting for the animation, so closing early does not lose it.
void ChristmasCalendarRewardPopup::OnAdWatched() {
    _adDisposable = {};
    _adButton->GetSceneObject().SetActive(false);
    _animations->OpenGiftAnimation();
    ReceiveReward();
}

void ChristmasCalendarRewardPopup::ReceiveReward() {
    // From here on the confirm button leads out, as the reward is about to be collected; its first
    // tap may only finish the animation.
    _closeButton->GetSceneObject().SetActive(false);
    _confirmButton->GetSceneObject().SetActive(true);
    // The search has to include inactive objects, because InitializeContent has switched this
    // label off.
    Text& label = *_confirmButton->GetComponentInChildren<Text>(Inactive::Include);
    label.GetSceneObject().SetActive(true);
    label.SetText(Translations::Translate("Menus/DailyRewardsPopup/TapToContinue"));
    _rewardDetails->SetActive(true);
    _giftPast->SetActive(false);
    _giftClosed->GetSceneObject().SetActive(true);
    _closedPicture =
        LoadInto(IContentBucket::Instance().UrlOf(ChristmasCalendarReward::GiftUrls(_reward->Tier())[0]), _giftClosed);
    _giftReward->GetSceneObject().SetActive(true);
    SetRewardImage(_giftReward);
    const Reward& reward = *_reward->GetReward();
    // Defaults for the cases below, as in CalendarRewardPopup::ShowReward.
    _buildableImage->GetSceneObject().SetActive(false);
    _rewardAmount->SetText(Amount(reward.Amount()));
    switch (reward.Type()) {
        case RewardType::Experience:
            _rewardIcon->SetSprite(Icon("A_UI_Common", CalendarRewardPopup::ExperienceIconPath));
            _rewardText->SetText(Translations::Translate("BaseTranslation/Experience"));
            break;
        case RewardType::Currency:
            _rewardIcon->SetSprite(static_cast<const CurrencyReward&>(reward).GetCurrencyInfo()->Icon());
            _rewardText->SetText(reward.FullName());
            break;
        case RewardType::InsideWorker:
            _rewardIcon->SetSprite(Icon("A_UI_Icons", CalendarRewardPopup::DeliveryPath));
            _rewardText->SetText(Translations::Translate("IAP/Info/Deliverers"));
            break;
        case RewardType::OutsideWorker:
            _rewardIcon->SetSprite(Icon("A_UI_Icons", CalendarRewardPopup::WorkerPath));
            _rewardText->SetText(Translations::Translate("IAP/Info/Workers"));
            break;
        case RewardType::Buildable:
            _buildableImage->GetSceneObject().SetActive(true);
            _buildableImage->SetSprite(reward.GetRewardSprite());
            _rewardIcon->SetSprite(Icon("A_UI_Icons", CalendarRewardPopup::DutyFreePath));
            _rewardText->SetText(reward.FullName());
            break;
        // None of these three shows an amount, and a blueprint shows no name either: the picture
        // stands for it.
        case RewardType::Blueprint:
        case RewardType::BuildableSkin:
        case RewardType::AircraftModel:
            _buildableImage->GetSceneObject().SetActive(true);
            _buildableImage->SetSprite(reward.GetRewardSprite());
            _rewardText->SetText(reward.Type() == RewardType::Blueprint ? std::string() : reward.FullName());
            _rewardAmount->SetText({});
            break;
        case RewardType::AircraftLivery: {
            // Whose paint it is, then the paint's own name where an amount would stand.
            const Livery& livery = *static_cast<const AircraftLiveryReward&>(reward).GetLivery();
            _buildableImage->GetSceneObject().SetActive(true);
            _buildableImage->SetSprite(Icon("A_UI_Icons", "SP_Icon_Skin"));
            _rewardText->SetText(livery.GetAirline() ? livery.GetAirline()->BaseName() : std::string());
            _rewardAmount->SetText(livery.GetDisplayName());
            break;
        }
        // Breaks instead of returning, so that an airline is still collected below although little
        // is drawn for it.
        case RewardType::Airline: _rewardAmount->SetText({}); break;
        // Returning here skips the transaction: the gift is neither collected nor marked as
        // opened. A new reward type therefore needs a case even if it has nothing to draw.
        default: Logs::Shop.Error().Write("Could not set reward of type {}", ToString(reward.Type())); return;
    }
    // The gift and its opened box reach the file together, as a kill may come at any moment: a gift's dollars go to
    // the other airports in a transaction of their own, which would commit the frame's writes before it and leave the
    // box to the frame's end, for the next start to open it again.
    OpenedSave().GetDatabase().InTransaction([this] {
        _reward->Collect();
        Saved<ChristmasCalendarTable>().SetRewardOpened(_day);
    });
}

void ChristmasCalendarRewardPopup::SetRewardImage(const Ref<Image>& image) {
    // Serves both the gift of another day and the opened one; opening the gift replaces the first
    // picture's subscription with the second's.
    _rewardPicture = DrawRewardPicture(*_reward->GetReward(), image);
}

void CalendarRewardPopupActivator::OnStart() {
    HoldWhileInStack(*this, _screenElement, _calendarRewardPopupTemplate, _popup);
}

void ChristmasCalendarRewardPopupActivator::OnStart() {
    // The callback runs each time the element leaves the stack, after the popup's copy is
    // destroyed.
    HoldWhileInStack(*this, _screenElement, _christmasCalendarRewardPopupTemplate, _popup,
                     [] { ChristmasCalendarReward::ReleaseTap(); });
}

void OpenScreenTrackerCalendarDoubleReward::OnClick() {
    // Read at the click and carried into the callback, because watching the ad changes the state:
    // read afterwards, it could already say that the ad was watched, and no screen would open.
    const DoubleableRewardState state = _calendarRewardPopup->RewardState();
    // Each click replaces the previous wait, so a click whose ad was never finished does not add a
    // second opening later, and Take(1) ends the wait at the first ad seen.
    _seen = _adButton->RewardedAdSeen().Take(1).Subscribe([this, state] {
        if (state == DoubleableRewardState::New) return _gameScreenAutomaticOpening->Open();
        if (state != DoubleableRewardState::CollectedAndAdNotWatched) return;
        // The shop screen is optional; when it is not set, the opening counts as coming from the
        // calendar.
        const bool inShop = _shopScreen && _shopScreen->IsInStack().Value();
        (inShop ? _gameScreenShopOpening : _gameScreenCalendarOpening)->Open();
    });
}

}  // namespace paxhaven
