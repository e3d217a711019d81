/*
 * Runs two pooled texts over the airport: a price or gain that fades in and then drifts away, and
 * a coin text that rises and fades at the same time. Both SetContent overloads of the first only
 * build the string; Show then measures it, looks for a place where its whole path is clear, and
 * starts the fade that leads on to Hide. Meanwhile LateUpdate uses the rects that Show stored to
 * switch the children on and off. Both elements end by giving back their UIWorldItem, so
 * Initialize has to clear what the last run left.
 */
#include "ui/worlditems/elements/money_bubbles.h"

#include "airport/buildables/buildable.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/settings/ui_settings.h"
#include "economy/wallet/currency_info.h"
#include "engine/animation/ui_tweens.h"
#include "engine/core/random.h"
#include "engine/reflect/reflect.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/ui_layout.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/geometry/rect_utils.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/strings.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/worlditems/elements/floating_element.h"
#include "ui/worlditems/pools/ui_world_item_pooler.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {

REFLECT(MicroInformationBuilderBubble, _canvasGroup, _config, _text);
REFLECT(UIElementMoneyEarningFeedback, earningText, _opaqueColor, _punchScale);

namespace {

Rect Moved(const Rect& rect, Vector2 by) {
    return Rect::FromMinMax(rect.Min() + by, rect.Max() + by);
}

}  // namespace

void MicroInformationBuilderBubble::Initialize() {
    KillTransformTweens(this);
    _text->SetText("");
    _canvasGroup->SetAlpha(0);
    _way.reset();
}

// Visibility is kept in the group's raycast flag, which IsVisible reads back. Alpha could not tell
// it, being 0 at the start of the fade in, when the bubble already counts as visible.
void MicroInformationBuilderBubble::SetVisible(bool visible) {
    UIElement::SetVisible(visible);
    _canvasGroup->SetBlocksRaycasts(visible);
}

bool MicroInformationBuilderBubble::IsVisible() const {
    return _canvasGroup->BlocksRaycasts();
}

std::optional<Rect> MicroInformationBuilderBubble::OnScreen() const {
    if (!_way) return std::nullopt;
    // The rect is the one stored by Show, moved as far as the transform has gone since: a left
    // edge of 100, with the transform gone from x 130 to 150, is now at 120.
    return Moved(_start, Vector2(GetTransform().Position()) - _startPosition);
}

void MicroInformationBuilderBubble::LateUpdate() {
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    const std::optional<Rect> now = OnScreen();
    const auto under = [&](const Rect& bubble) { return now && bubble.Overlaps(*now); };
    // Windows are tested against the whole path, so one over its far end hides the text from the
    // start; standing bubbles are tested only against where it is now.
    const bool covered = _way && displayer &&
                         (displayer->CoveredByWindow(*_way) || std::ranges::any_of(FloatingElement::Standing(), under));
    // The tweens run on while the children are off, so the text comes back further along its path.
    for (SceneObject* part : GetSceneObject().Children()) part->SetActive(!covered);
}

void MicroInformationBuilderBubble::SetContent(const Buildable& buildable) {
    // The price is negated: a cost of 500 is shown as minus 500, in red.
    const auto& price = buildable.Configuration()->Price();
    Show(TextIconSheet::GetCurrencySpriteTag(price.Currency()->GetCurrencyType()) + "<color=#FF0C0C>" +
             Numbers::FormatNumberWithSeparator(-price.Value()) + "</color>",
         buildable.GetTransform().Position());
}

void MicroInformationBuilderBubble::SetContent(Vector3 worldPosition, std::int64_t amount) {
    Show(TextIconSheet::GetDollarSpriteTag() + StringExtensions::ToColored("+", Colors::PositiveValue) + " " +
             StringExtensions::ToColored(Numbers::FormatNumberWithSeparator(amount), Colors::PositiveValue),
         worldPosition);
}

void MicroInformationBuilderBubble::Show(const std::string& text, Vector3 worldPosition) {
    SetVisible(true);
    for (SceneObject* part : GetSceneObject().Children()) part->SetActive(true);
    _text->SetText(text);
    SetPosition(UIElementDisplayer::WorldSpaceCoordinatesToScreenPosition(worldPosition));
    RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + _config->MicroInfoBuilderInitialOffset());
    // Its size is that of its text, which is laid out now rather than before the frame is drawn.
    UiLayout::RebuildNow(GetSceneObject());
    if (const std::optional<Rect> start = UIElementDisplayer::DrawnRect(GetSceneObject())) {
        const Canvas* canvas = Canvas::Of(GetSceneObject());
        const float scale = canvas ? canvas->ScaleFactor() : 1.0F;
        // Configured offsets are in canvas units and rects in pixels: at a scale of 2, a drift of
        // 30 units covers 60 pixels, and a step aside of 24 pixels is applied below as 12 units.
        const Vector2 drift = _config->MicroInfoBuilderEndOffset() * scale;
        // Min and max make this hold for a drift either way: a span of 100 to 140 becomes 100 to
        // 200 for a drift of 60, and 40 to 140 for one of -60.
        const Rect way = Rect::FromMinMax(glm::min(start->Min(), start->Min() + drift),
                                          glm::max(start->Max(), start->Max() + drift));
        // The bubbles beside it, as the ticks of works finished by a shop whose takings rise, keep their places: the
        // price finds its own way clear of them.
        const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
        const Rect free =
            displayer ? displayer->ScreenLeftByHud() : Rect::FromMinMax(Vector2(0), Vector2(Screen::Size()));
        // With the air between two bubbles, so that the price reads as no part of the tick beside it. Where there is
        // no clear place, or none in the part of the screen that the HUD leaves if it started there, it stays.
        constexpr float kAir = 12;
        const Vector2 aside =
            RectUtils::NearestClearPlace(way, FloatingElement::Standing(), kAir,
                                         RectUtils::Encloses(free, way) ? std::optional(free) : std::nullopt)
                .value_or(Vector2(0));
        rect.SetAnchoredPosition(rect.AnchoredPosition() + aside / scale);
        _way = Moved(way, aside);
        _start = Moved(*start, aside);
        // Read after the step aside, to match _start; read before it, OnScreen would count that
        // step twice.
        _startPosition = Vector2(GetTransform().Position());
    }
    TweenAlpha(_canvasGroup, 1, _config->MicroInfoBuilderAnimationDuration()).OnComplete([this] { Hide(); });
}

void MicroInformationBuilderBubble::Hide() {
    const float duration = _config->MicroInfoBuilderDisplayTime();
    RectTransform& rect = GetRectTransform();
    // Drift and fade out last equally long, so the text reaches the end of its path just as it is
    // given back.
    TweenAnchoredPosition(&rect, rect.AnchoredPosition() + _config->MicroInfoBuilderEndOffset(), duration);
    TweenAlpha(_canvasGroup, 0, duration).OnComplete([this] { GetComponent<UIWorldItem>()->GiveBack(); });
}

void UIElementMoneyEarningFeedback::Initialize() {
    KillTransformTweens(this);
    GetTransform().SetLocalScale(Vector3(1));
    earningText->SetColor(_opaqueColor);
}

void UIElementMoneyEarningFeedback::LaunchAnimation(std::int64_t moneyEarned) {
    RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2{Random::Range(-5, 5), Random::Range(-5, 5)});
    // Measured from the scattered position, so the coin rises straight up.
    const Vector2 target = rect.AnchoredPosition() + Vector2(0, Random::Range(80, 150));
    // With nothing earned, the dollar sprite stands alone, without "+0".
    const std::string amount = moneyEarned == 0 ? "" : "+" + Numbers::FormatNumberWithSeparator(moneyEarned);
    earningText->SetText(amount + TextIconSheet::GetDollarSpriteTag());

    TweenAnchoredPosition(&rect, target, TweenAnimationDuration);
    PunchScale(this, _punchScale, 0.5F, 4, 0);
    // The easing keeps the text readable at first: after 0.2 of the 0.8 seconds, only about 6% of
    // the fade is done.
    TweenAlpha(Ref<Graphic>(earningText), 0, TweenAnimationDuration).SetEase(Ease::InOutCubic).OnComplete([this] {
        GetComponent<UIWorldItem>()->GiveBack();
    });
}

}  // namespace paxhaven
