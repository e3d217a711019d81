/*
 * Runs two kinds of toast and the tap handlers that raise the plain one. Each display call fills
 * in the texts and icon, disposes of the showing in progress, claims a place among the toasts,
 * then starts a task that fades in, holds and fades out. The `_showing` subscription stands for
 * that task, so disposing of it is how a newer message, a put-away or a button tap cuts a toast
 * short. Whatever the task would have done at its end must then be done by whoever stopped it.
 */
#include "ui/feedback/messages/micro_message_ui.h"

#include "app/config/config_images.h"
#include "app/config/settings/ui_settings.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/financial_operation.h"
#include "engine/animation/tween.h"
#include "engine/animation/ui_tweens.h"
#include "engine/art/sprite.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "ui/feedback/messages/generic_feedback_popup.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/assets/sprite_resource.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

namespace {

constexpr float kRiseSeconds = 0.5F;

/// For a toast of another kind that takes the place.
void HideAtOnce(const Ref<CanvasGroup>& group, Subscription& showing) {
    // The task ends before its tweens are killed, so that it cannot go on to its hold or fade-out
    // while the group is being hidden.
    showing.Dispose();
    Tween::KillAll(group);
    group->SetAlpha(0);
    CanvasGroupExtensions::SetInteractable(*group, false);
}

/// Claims the toasts' place for a toast that starts: where it hangs, below the toasts of other kinds that still show.
float Claim(const Ref<CanvasGroup>& group, Action putAway) {
    // Seen by the others from its first frame, however transparent it starts.
    if (group->Alpha() <= 0) group->SetAlpha(0.01F);
    return ClaimToastPlace(RectTransform::Of(group), std::move(putAway));
}

/// Fades a toast in where it belongs, holds it, and lets it rise by its height as it fades out where toasts rise.
Task<> FadeInAndOut(Ref<CanvasGroup> group, float below, float fadeSeconds, float holdSeconds) {
    const Ref<RectTransform> rect = RectTransform::Of(group);
    // The rise of an earlier fade-out is a tween on the rect that no task awaits, so it is stopped
    // here, before the position is set; otherwise it could go on moving the new toast.
    Tween::KillAll(rect);
    Tween::KillAll(group);
    CanvasGroupExtensions::SetInteractable(*group, true);
    rect->SetAnchoredPosition({0, below});
    // The fade starts from the present alpha, so a message that replaces a visible toast does not
    // blink out first.
    co_await TweenAlpha(group, 1, fadeSeconds).OnCompleteAsObservable();
    co_await DelaySeconds(holdSeconds);
    // Taps are refused from the start of the fade-out, so a toast on its way out cannot be
    // pressed.
    CanvasGroupExtensions::SetInteractable(*group, false);
    // Runs beside the fade, not before it: for a toast 88 high, `risen` goes from 0 to 88 in half
    // a second, whatever the fade's own length.
    Tween::Value(rect, 0, rect->Size().y, kRiseSeconds,
                 [rect, below](float risen) { rect->SetAnchoredPosition(RisenToastPosition(below, risen)); });
    co_await TweenAlpha(group, 0, fadeSeconds).OnCompleteAsObservable();
}

}  // namespace

REFLECT(MicroMessageCurrency);
// The fields left out, `_currentCurrencies`, `_error` and `_showing`, are state of the running
// toast.
REFLECT(MicroMessageUI, _group, _icon, _errorSprite, _title, _currenciesLayout, _currenciesTemplate, _config);
REFLECT(MicroMessageWithRedirectionUI, _group, _title, _buttonText, _icon, _button, _config);
REFLECT(MicroMessageClick, _microMessageKey, OPTIONAL(_iconSprite));
REFLECT(MicroMessageClickOnNonInteractableButton);

void MicroMessageCurrency::Init(const FinancialOperation& operation) {
    // A value of -5 is wrapped in #FF0C0C, while 0 and 5 are wrapped in #FFFFFF. The currency's
    // sprite tag comes after the closing tag, outside the colour.
    GetComponent<Text>()->SetText(
        fmt::format("<color={}>{}</color>{}", operation.Value < 0 ? "#FF0C0C" : "#FFFFFF",
                    Numbers::FormatNumberWithSeparator(operation.Value),
                    TextIconSheetExtensions::ToSpriteTag(operation.Currency->SpriteAtlasIndex())));
}

void MicroMessageUI::DisplayMessage(const std::string& title, bool error) {
    _error = error;
    Display(title, error ? SpriteLoader::LoadFromSheet(_errorSprite) : _icon->GetSprite());
}

void MicroMessageUI::DisplayMessage(const std::string& title, const AssetReference<Sprite>& icon, bool error) {
    _error = error;
    // An icon that is set wins even for an error; the error sprite only fills in for a missing
    // one.
    Display(title, SpriteLoader::LoadFromSheet(!icon.IsSet() && error ? _errorSprite : icon));
}

void MicroMessageUI::DisplayMessage(const std::string& title, std::string_view iconName,
                                    const std::vector<FinancialOperation>& operations) {
    Display(title, UiIconNamed(iconName));
    for (const FinancialOperation& operation : operations) {
        if (operation.Value == 0) continue;
        _currentCurrencies.push_back(Instantiate(_currenciesTemplate, _currenciesLayout));
        _currentCurrencies.back()->Init(operation);
        // Switched on only once a line exists, so a message whose operations are all zero leaves
        // the layout as it was.
        _currenciesLayout->SetActive(true);
    }
}

void MicroMessageUI::DisplayMessage(const std::string& title, const FinancialOperation& operation,
                                    std::string_view iconName, bool forceNegative) {
    FinancialOperation shown = operation;
    // Both 250 and -250 become -250, so callers may pass a cost with either sign and get a red
    // line.
    if (forceNegative) shown.Value = -std::abs(shown.Value);
    DisplayMessage(title, iconName, {shown});
}

void MicroMessageUI::Display(const std::string& title, const Ref<Sprite>& icon) {
    _title->SetText(title);
    _icon->SetSprite(icon);
    _icon->GetSceneObject().SetActive(static_cast<bool>(icon));

    // The money of earlier messages stays until the toast has faded out.
    _showing.Dispose();
    // The callback holds a reference of its own and tests it when called, not when the place is
    // claimed.
    const float below = Claim(_group, [self = Ref<MicroMessageUI>(this)] {
        if (self) self->PutAway();
    });
    _showing = ShowFor(below, _error ? _config->ErrorMicroMessageDisplayTime() : _config->MicroMessageDisplayTime());
    _showing.Share().AddTo(this);
}

Task<> MicroMessageUI::ShowFor(float below, float holdSeconds) {
    co_await FadeInAndOut(_group, below, _config->MicroMessageAnimationDuration(), holdSeconds);
    // Reached only when the fade-out has run to its end. A newer message disposes of the task
    // earlier, which is why lines of money pile up.
    ClearCurrencies();
}

void MicroMessageUI::ClearCurrencies() {
    while (!_currentCurrencies.empty()) {
        // Destroys the line's whole object, not just this component on it.
        if (_currentCurrencies.back()) Destroy(&_currentCurrencies.back()->GetSceneObject());
        _currentCurrencies.pop_back();
    }
    _currenciesLayout->SetActive(false);
}

void MicroMessageWithRedirectionUI::DisplayMessage(const std::string& title, const Ref<Sprite>& icon,
                                                   const std::string& buttonText,
                                                   const Ref<RedirectionAction>& redirectionAction) {
    Show(title, icon, buttonText, [redirectionAction] { redirectionAction->Execute(); });
}

void MicroMessageWithRedirectionUI::DisplayMessage(const std::string& title, const std::string& iconUrl,
                                                   const std::string& buttonText,
                                                   const Ref<RedirectionAction>& redirectionAction) {
    DisplayMessage(title, iconUrl, buttonText, [redirectionAction] { redirectionAction->Execute(); });
}

void MicroMessageWithRedirectionUI::DisplayMessage(const std::string& title, const std::string& iconUrl,
                                                   const std::string& buttonText, Action onTap) {
    Show(title, Ref<Sprite>(), buttonText, std::move(onTap));
    // Show has just hidden the icon, since it was given no sprite, so it is switched on again for
    // the remote image.
    _icon->GetSceneObject().SetActive(true);
    ShowRemoteImage(_icon, iconUrl);
}

void MicroMessageWithRedirectionUI::Show(const std::string& title, const Ref<Sprite>& icon,
                                         const std::string& buttonText, Action onTap) {
    _title->SetText(title);
    SetLocalSprite(_icon, icon);
    _icon->GetSceneObject().SetActive(static_cast<bool>(icon));
    _buttonText->SetText(buttonText);
    _click = _button->OnClick().Subscribe([this, onTap = std::move(onTap)] { OnButtonClick(onTap); });

    _showing.Dispose();
    const float below = Claim(_group, [self = Ref<MicroMessageWithRedirectionUI>(this)] {
        if (self) self->PutAway();
    });
    _showing =
        FadeInAndOut(_group, below, _config->MicroMessageAnimationDuration(), _config->MicroMessageDisplayTime());
    _showing.Share().AddTo(this);
}

void MicroMessageUI::PutAway() {
    HideAtOnce(_group, _showing);
    // The disposed task never gets to its own clearing, so without this the old lines would show
    // again under the next message.
    ClearCurrencies();
}

void MicroMessageWithRedirectionUI::PutAway() {
    HideAtOnce(_group, _showing);
}

void MicroMessageWithRedirectionUI::OnButtonClick(const Action& onTap) {
    _showing.Dispose();
    Tween::KillAll(_group);
    CanvasGroupExtensions::SetVisible(*_group, false);
    // Runs last, so that if the action shows this toast again, the hiding above does not undo it.
    onTap();
}

void MicroMessageClick::OnPointerClick(PointerEvent&) {
    // Passing false for the error keeps an unset icon from being replaced by the error sprite.
    if (CanDisplayMicroMessage()) MicroMessageUI::Instance()->DisplayMessage(GetMicroMessage(), _iconSprite, false);
}

std::string MicroMessageClick::GetMicroMessage() const {
    // Translated at each tap, not stored.
    return Translations::Translate(_microMessageKey);
}

bool MicroMessageClickOnNonInteractableButton::CanDisplayMicroMessage() const {
    // Needs a Button on the same object; while that button can be pressed, the tap brings no
    // toast.
    return !GetComponent<Button>()->Interactable();
}

}  // namespace paxhaven
