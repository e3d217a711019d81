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

/// How far a price's way moves to keep clear of the bubbles that stand over the airport, with a little air between:
/// of the places beside, over or under each bubble that it meets, one after the other, the nearest that meets none.
/// It stays where there is none, or none that keeps within the part of the screen that the HUD leaves, if it started
/// there.
Vector2 ClearOf(const Rect& way, const std::vector<Rect>& standing, const Rect& free) {
    // As between two bubbles, so that the price reads as no part of the tick beside it.
    constexpr float kAir = 12;
    const auto met = [&](const Rect& at) {
        return std::ranges::find_if(standing, [&](const Rect& bubble) {
            return Rect::FromMinMax(bubble.Min() - Vector2(kAir), bubble.Max() + Vector2(kAir)).Overlaps(at);
        });
    };
    const auto inside = [&](const Rect& at) {
        return at.x >= free.x && at.y >= free.y && at.Max().x <= free.Max().x && at.Max().y <= free.Max().y;
    };
    const bool startsInside = inside(way);
    std::vector<Vector2> places{Vector2(0)}, seen{Vector2(0)};
    const std::size_t most = 4 * standing.size() + 4;
    for (std::size_t tries = 0; tries < most && !places.empty(); ++tries) {
        const auto nearest = std::ranges::min_element(places, {}, [](Vector2 place) { return glm::length(place); });
        const Vector2 place = *nearest;
        places.erase(nearest);
        const Rect at = Moved(way, place);
        const auto bubble = met(at);
        if (bubble == standing.end()) return place;
        // A pixel more than the air, so that rounding leaves it clear.
        constexpr float kStep = kAir + 1;
        for (const Vector2& step :
             {Vector2(bubble->x - kStep - at.Max().x, 0), Vector2(bubble->Max().x + kStep - at.x, 0),
              Vector2(0, bubble->Max().y + kStep - at.y), Vector2(0, bubble->y - kStep - at.Max().y)}) {
            const Vector2 next = place + step;
            const auto again = [&](Vector2 other) { return glm::length(other - next) < 0.5F; };
            if ((startsInside && !inside(Moved(way, next))) || std::ranges::any_of(seen, again)) continue;
            places.push_back(next);
            seen.push_back(next);
        }
    }
    return Vector2(0);
}

}  // namespace

void MicroInformationBuilderBubble::Initialize() {
    KillTransformTweens(this);
    _text->SetText("");
    _canvasGroup->SetAlpha(0);
    _way.reset();
}

void MicroInformationBuilderBubble::SetVisible(bool visible) {
    UIElement::SetVisible(visible);
    _canvasGroup->SetBlocksRaycasts(visible);
}

bool MicroInformationBuilderBubble::IsVisible() const {
    return _canvasGroup->BlocksRaycasts();
}

std::optional<Rect> MicroInformationBuilderBubble::OnScreen() const {
    if (!_way) return std::nullopt;
    return Moved(_start, Vector2(GetTransform().Position()) - _startPosition);
}

void MicroInformationBuilderBubble::LateUpdate() {
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    const std::optional<Rect> now = OnScreen();
    const auto under = [&](const Rect& bubble) { return now && bubble.Overlaps(*now); };
    const bool covered = _way && displayer &&
                         (displayer->CoveredByWindow(*_way) || std::ranges::any_of(FloatingElement::Standing(), under));
    for (SceneObject* part : GetSceneObject().Children()) part->SetActive(!covered);
}

void MicroInformationBuilderBubble::SetContent(const Buildable& buildable) {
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
        const Vector2 drift = _config->MicroInfoBuilderEndOffset() * scale;
        const Rect way = Rect::FromMinMax(glm::min(start->Min(), start->Min() + drift),
                                          glm::max(start->Max(), start->Max() + drift));
        // The bubbles beside it, as the ticks of works finished by a shop whose takings rise, keep their places: the
        // price finds its own way clear of them.
        const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
        const Rect free =
            displayer ? displayer->ScreenLeftByHud() : Rect::FromMinMax(Vector2(0), Vector2(Screen::Size()));
        const Vector2 aside = ClearOf(way, FloatingElement::Standing(), free);
        rect.SetAnchoredPosition(rect.AnchoredPosition() + aside / scale);
        _way = Moved(way, aside);
        _start = Moved(*start, aside);
        _startPosition = Vector2(GetTransform().Position());
    }
    TweenAlpha(_canvasGroup, 1, _config->MicroInfoBuilderAnimationDuration()).OnComplete([this] { Hide(); });
}

void MicroInformationBuilderBubble::Hide() {
    const float duration = _config->MicroInfoBuilderDisplayTime();
    RectTransform& rect = GetRectTransform();
    TweenAnchoredPosition(&rect, rect.AnchoredPosition() + _config->MicroInfoBuilderEndOffset(), duration);
    TweenAlpha(_canvasGroup, 0, duration).SetEase(Ease::InCubic).OnComplete([this] {
        GetComponent<UIWorldItem>()->GiveBack();
    });
}

void UIElementMoneyEarningFeedback::Initialize() {
    KillTransformTweens(this);
    GetTransform().SetLocalScale(Vector3(1));
    earningText->SetColor(_opaqueColor);
}

void UIElementMoneyEarningFeedback::LaunchAnimation(std::int64_t moneyEarned) {
    RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2{Random::Range(-5, 5), Random::Range(-5, 5)});
    const Vector2 target = rect.AnchoredPosition() + Vector2(0, Random::Range(80, 150));
    const std::string amount = moneyEarned == 0 ? "" : "+" + Numbers::FormatNumberWithSeparator(moneyEarned);
    earningText->SetText(amount + TextIconSheet::GetDollarSpriteTag());

    TweenAnchoredPosition(&rect, target, TweenAnimationDuration);
    PunchScale(this, _punchScale, 0.5F, 4, 0);
    TweenAlpha(Ref<Graphic>(earningText), 0, TweenAnimationDuration).SetEase(Ease::InOutCubic).OnComplete([this] {
        GetComponent<UIWorldItem>()->GiveBack();
    });
}

}  // namespace paxhaven
