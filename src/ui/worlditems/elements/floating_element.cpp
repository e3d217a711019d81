#include "ui/worlditems/elements/floating_element.h"

#include <algorithm>

#include "airport/buildables/buildable.h"
#include "engine/animation/ui_tweens.h"
#include "engine/reflect/reflect.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/ui_layout.h"
#include "foundation/helpers/geometry/rect_utils.h"
#include "foundation/helpers/rects.h"
#include "ui/worlditems/pools/ui_world_item_pooler.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {

REFLECT(FloatingElement);
REFLECT(BuildableElement);
REFLECT(BouncingIcon);

void FloatingElement::KeepApart(const std::vector<FloatingElement*>& elements, const std::vector<Rect>& taken) {
    // Two that are drawn as the buttons of a placement, as the ticks of finished works, keep at least the air that
    // those buttons keep between them, with a little more for their bounce, even where they would not touch: side by
    // side the later one moves aside, one over the other it rises.
    constexpr float kButtonsGap = 24;
    struct Bubble {
        FloatingElement* element;
        Vector2 anchor;
        /// Where it is drawn when it stands on its point, and then where it keeps clear of the others.
        Rect onAnchor, placed;
        bool givesWay;
        std::optional<Rect> subject;
        bool looksLikeAButton;
        /// How far below and above `placed` its bounce takes it.
        Vector2 bounce;
        bool crowdedOut = false;

        /// All that it covers as it bounces, so that it keeps its place whatever the moment.
        Rect Whole() const {
            return Rect::FromMinMax(placed.Min() - Vector2(0, bounce.x), placed.Max() + Vector2(0, bounce.y));
        }
    };
    std::vector<Bubble> bubbles;
    for (FloatingElement* element : elements) {
        if (!element->IsVisible()) continue;
        const std::optional<Vector2> anchor = element->Anchor();
        const std::optional<Rect> drawn = element->DrawnOnScreen();
        if (!anchor || !drawn) continue;
        const Vector2 offset = *anchor - Vector2(element->GetTransform().Position());
        const Rect onAnchor = Rect::FromMinMax(drawn->Min() + offset, drawn->Max() + offset);
        const Vector2 lift(0, element->Lift(onAnchor));
        const Rect lifted = Rect::FromMinMax(onAnchor.Min() + lift, onAnchor.Max() + lift);
        // A column that starts under a bar of the HUD starts above it.
        const Vector2 intoView = element->IntoScreenLeftByHud(element->WithBounce(lifted));
        const Rect inView = Rect::FromMinMax(lifted.Min() + intoView, lifted.Max() + intoView);
        bubbles.push_back({element, *anchor, onAnchor, inView, element->GivesWay(), element->SubjectOnScreen(),
                           element->LooksLikePlacementControl(), element->BounceReach()});
    }
    // Over another building that has a bubble, it would be read as that one's: it stands on its own building instead,
    // where the others then keep clear of it.
    for (Bubble& bubble : bubbles) {
        if (!bubble.subject) continue;
        const bool overAnother = std::ranges::any_of(bubbles, [&](const Bubble& other) {
            return other.subject && *other.subject != *bubble.subject && other.subject->Overlaps(bubble.placed);
        });
        if (!overAnother) continue;
        const Vector2 down = bubble.subject->Center() - bubble.placed.Center();
        if (down.y >= 0) continue;
        const Rect settled =
            Rect::FromMinMax(bubble.placed.Min() + Vector2(0, down.y), bubble.placed.Max() + Vector2(0, down.y));
        const Vector2 intoView = bubble.element->IntoScreenLeftByHud(bubble.element->WithBounce(settled));
        bubble.placed = Rect::FromMinMax(settled.Min() + intoView, settled.Max() + intoView);
    }
    // Those that give way come after the others, which keep their places.
    std::ranges::stable_sort(bubbles, {},
                             [](const Bubble& bubble) { return std::pair(bubble.givesWay, bubble.anchor.y); });
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    const float top = displayer ? displayer->ScreenLeftByHud().Max().y : static_cast<float>(Screen::Height());
    for (auto bubble = bubbles.begin(); bubble != bubbles.end(); ++bubble) {
        const Rect inView = bubble->placed;
        const auto bothButtons = [&](const Bubble& other) {
            return other.looksLikeAButton && bubble->looksLikeAButton;
        };
        // Beside another button with too little air between them, it moves aside, away from it, once for each, where
        // that is a shorter way than rising over it.
        for (auto below = bubbles.begin(); below != bubble; ++below) {
            if (below->crowdedOut || !bothButtons(*below)) continue;
            const Rect other = below->Whole(), whole = bubble->Whole();
            const float apartX = std::max(other.x - whole.Max().x, whole.x - other.Max().x);
            const float apartY = std::max(other.y - whole.Max().y, whole.y - other.Max().y);
            if (apartX >= kButtonsGap || apartY >= kButtonsGap) continue;
            const float aside = kButtonsGap - apartX, up = other.Max().y + kButtonsGap - whole.y;
            if (aside > up) continue;
            bubble->placed.x += whole.Center().x >= other.Center().x ? aside : -aside;
        }
        // Each move is up and clears one of the others for good, so that this ends. Within `near` under or over the
        // other counts as over it; one that bounces keeps the whole of its bounce clear.
        const auto riseAbove = [&](const Rect& other, float near, float gap) {
            const Rect reach = Rect::FromMinMax(other.Min() - Vector2(0, near), other.Max() + Vector2(0, near));
            const Rect whole = bubble->Whole();
            const float risen = other.Max().y + gap + (bubble->placed.y - whole.y);
            if (!reach.Overlaps(whole) || bubble->placed.y >= risen) return false;
            bubble->placed.y = risen;
            return true;
        };
        for (bool moved = true; moved;) {
            moved = false;
            for (auto below = bubbles.begin(); below != bubble; ++below) {
                if (below->crowdedOut) continue;
                if (bothButtons(*below)) {
                    moved |= riseAbove(below->Whole(), kButtonsGap, kButtonsGap);
                } else {
                    moved |= riseAbove(below->Whole(), 0, kBubblesGap);
                }
            }
        }
        // Pinned back under the top bar it would lie on those below it: one that may, waits unseen for room, and so it
        // does under a price that passes. Lifted clear of that price, a bubble would leap far from its point for a
        // moment, as the ticks beside a shop whose takings are collected, and be looked for there.
        const auto underPassing = [&](const Rect& part) { return part.Overlaps(bubble->Whole()); };
        bubble->crowdedOut = bubble->givesWay && ((bubble->placed.y > inView.y && bubble->placed.Max().y > top) ||
                                                  std::ranges::any_of(taken, underPassing));
        bubble->element->SetCrowdedOut(bubble->crowdedOut);
        bubble->element->SetShift(bubble->crowdedOut ? Vector2(0) : bubble->placed.Min() - bubble->onAnchor.Min());
    }
}

std::vector<Rect> FloatingElement::Standing(const FloatingElement* except) {
    std::vector<Rect> standing;
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    if (!displayer) return standing;
    for (const Ref<FloatingElement>& element : displayer->GetComponentsInChildren<FloatingElement>()) {
        const bool drawn = element->CanvasUIElement::IsVisible() && !element->_steppedAside && !element->_crowdedOut &&
                           !element->_outOfSight && !element->_underWindow;
        if (!drawn || element->GivesWay() || element.Get() == except) continue;
        const std::optional<Rect> at = element->DrawnOnScreen();
        if (!at) continue;
        const Vector2 bounce = element->BounceReach();
        standing.push_back(Rect::FromMinMax(at->Min() - Vector2(0, bounce.x), at->Max() + Vector2(0, bounce.y)));
    }
    return standing;
}

void FloatingElement::SetVisible(bool visible) {
    _steppedAside = _crowdedOut = _outOfSight = _underWindow = false;
    CanvasUIElement::SetVisible(visible);
    if (!visible) {
        _shift = Vector2(0);
        return;
    }
    // It may be shown after this frame's LateUpdate, and must not be drawn as it was left; laid out at once, it is
    // kept clear of the screen's edges and of its neighbours from its first frame, not where its size was not yet
    // known.
    if (const std::optional<Vector2> anchor = Anchor(); anchor && RefreshContent()) {
        UiLayout::RebuildNow(GetSceneObject());
        PlaceOver(*anchor);
        StepAsideIfInTheWay();
        HideUnderWindow();
    }
}

std::optional<Rect> FloatingElement::DrawnOnScreen() const {
    return UIElementDisplayer::DrawnRect(GetSceneObject());
}

std::optional<Vector2> FloatingElement::Anchor() const {
    const std::optional<Vector3> target = GetTargetWorldPosition();
    if (!target) return std::nullopt;
    return UIElementDisplayer::WorldSpaceCoordinatesToScreenPosition(*target);
}

void FloatingElement::SetShift(Vector2 shift) {
    if (shift == _shift) return;
    _shift = shift;
    if (const std::optional<Vector2> anchor = Anchor(); anchor && IsVisible()) PlaceOver(*anchor);
}

bool FloatingElement::IsVisible() const {
    return _steppedAside || _crowdedOut || _outOfSight || _underWindow || CanvasUIElement::IsVisible();
}

void FloatingElement::SetCrowdedOut(bool crowdedOut) {
    if (crowdedOut == _crowdedOut || !IsVisible() || !canvas) return;
    _crowdedOut = crowdedOut;
    RefreshDrawn();
}

void FloatingElement::SetOutOfSight(bool outOfSight) {
    if (outOfSight == _outOfSight || !IsVisible() || !canvas) return;
    _outOfSight = outOfSight;
    RefreshDrawn();
}

void FloatingElement::SetUnderWindow(bool underWindow) {
    if (underWindow == _underWindow || !IsVisible() || !canvas) return;
    _underWindow = underWindow;
    RefreshDrawn();
}

void FloatingElement::RefreshDrawn() {
    canvas->SetEnabled(!_steppedAside && !_crowdedOut && !_outOfSight && !_underWindow);
}

void FloatingElement::LateUpdate() {
    if (!IsVisible()) return;
    const std::optional<Vector2> anchor = Anchor();
    if (!anchor || !RefreshContent()) return End();
    PlaceOver(*anchor);
    StepAsideIfInTheWay();
    HideUnderWindow();
}

void FloatingElement::HideUnderWindow() {
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    const std::optional<Rect> drawn = UIElementDisplayer::DrawnRect(GetSceneObject());
    SetUnderWindow(displayer && drawn &&
                   (displayer->CoveredByWindow(*drawn) || displayer->CoveredByHudDropDown(*drawn) ||
                    (GivesWay() && NearHudButton(*displayer, *drawn))));
}

bool FloatingElement::NearHudButton(const UIElementDisplayer& displayer, const Rect& drawn) {
    const Rect reach = Rect::FromMinMax(drawn.Min() - Vector2(kHudButtonsAir), drawn.Max() + Vector2(kHudButtonsAir));
    const auto near = [&](const Rect& part) { return part.Overlaps(reach); };
    return std::ranges::any_of(displayer.HudButtonsBelowTopBar(), near) ||
           std::ranges::any_of(displayer.HudBadgesAboveBottomBar(), near);
}

Vector2 FloatingElement::IntoScreenLeftByHud(const Rect& drawn) const {
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    if (!displayer) return Vector2(0);
    // A bubble that would be drawn off the screen stays off it, rather than pinned to the edge of a bar.
    if (!Rect::FromMinMax(Vector2(0), Vector2(Screen::Size())).Overlaps(drawn)) return Vector2(0);
    const Rect free = displayer->ScreenLeftByHud();
    // Along each axis: into the free part from whichever side it leaves; one larger than that part keeps its start in.
    const auto into = [](float low, float high, float freeLow, float freeHigh) {
        if (low < freeLow) return freeLow - low;
        if (high > freeHigh) return std::max(freeHigh - high, freeLow - low);
        return 0.0F;
    };
    Vector2 shift(into(drawn.x, drawn.Max().x, free.x, free.Max().x),
                  into(drawn.y, drawn.Max().y, free.y, free.Max().y));
    if (GivesWay()) return shift;
    // Under a button that hangs below the top bar, as the calendar's at the right edge, it could not be tapped where it
    // peeks out beside it: it moves out beside the button or below it, with air enough that it reads as no part of
    // it, and stays in the free part. Out of one it may go under the next, as from the column of round buttons under
    // the time skip's panel, and moves out of that one too. Of the places that these ways lead to it takes the nearest
    // that is clear of them all: the shortest way out of each button in turn would walk one pinned to the screen's
    // right edge down the whole column and leave it below, far from what it speaks for, where it reads as the HUD's.
    const std::vector<Rect>& buttons = displayer->HudButtonsBelowTopBar();
    // Within that air of a button counts as under it, as pressed against it it reads as a part of it too; a little
    // less, so that one moved out to that air is clear.
    const float air = HudButtonsAir();
    const Vector2 near(air - 0.5F);
    const auto underAt = [&](const Rect& at) {
        return std::ranges::find_if(buttons, [&](const Rect& button) {
            return Rect::FromMinMax(button.Min() - near, button.Max() + near).Overlaps(at);
        });
    };
    const Vector2 start = shift;
    if (underAt(Rect::FromMinMax(drawn.Min() + start, drawn.Max() + start)) == buttons.end()) return start;
    std::vector<Vector2> places{start}, seen{start};
    const std::size_t most = 4 * buttons.size() + 4;
    for (std::size_t tries = 0; tries < most && !places.empty(); ++tries) {
        const auto nearest =
            std::ranges::min_element(places, {}, [&](const Vector2& place) { return glm::length(place - start); });
        const Vector2 place = *nearest;
        places.erase(nearest);
        const Rect at = Rect::FromMinMax(drawn.Min() + place, drawn.Max() + place);
        const auto under = underAt(at);
        if (under == buttons.end()) return place;
        for (const Vector2& way : {Vector2(under->x - air - at.Max().x, 0), Vector2(under->Max().x + air - at.x, 0),
                                   Vector2(0, under->y - air - at.Max().y)}) {
            const Rect moved = Rect::FromMinMax(at.Min() + way, at.Max() + way);
            const bool inFree = moved.x >= free.x && moved.Max().x <= free.Max().x && moved.y >= free.y;
            const auto again = [&](const Vector2& other) { return glm::length(other - (place + way)) < 0.5F; };
            if (!inFree || std::ranges::any_of(seen, again)) continue;
            places.push_back(place + way);
            seen.push_back(place + way);
        }
    }
    return start;
}

void FloatingElement::PlaceOver(Vector2 anchor) {
    const Vector2 position = anchor + _shift;
    if (KeepsToItsPoint()) {
        const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
        const Rect view =
            displayer ? displayer->ScreenLeftByHud() : Rect::FromMinMax(Vector2(0), Vector2(Screen::Size()));
        const bool outOfSight = !view.Contains(anchor);
        SetOutOfSight(outOfSight);
        if (outOfSight) return SetPosition(position);
    }
    const std::optional<Rect> drawn = UIElementDisplayer::DrawnRect(GetSceneObject());
    if (!drawn) return SetPosition(position);
    // Kept clear with the whole reach of its bounce, it bounces freely beside a button rather than being held
    // against it at the top of each bounce.
    const Vector2 offset = position - Vector2(GetTransform().Position());
    SetPosition(position +
                IntoScreenLeftByHud(WithBounce(Rect::FromMinMax(drawn->Min() + offset, drawn->Max() + offset))));
}

float FloatingElement::HudButtonsAir() const {
    return LooksLikePlacementControl() ? 2 * kHudButtonsAir : kHudButtonsAir;
}

Rect FloatingElement::WithBounce(const Rect& drawn) const {
    const Vector2 bounce = BounceReach();
    return Rect::FromMinMax(drawn.Min() - Vector2(0, bounce.x), drawn.Max() + Vector2(0, bounce.y));
}

void FloatingElement::StepAsideIfInTheWay() {
    if (!StepsAsideFromPlacementControls() || !canvas) return;
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    const std::optional<Rect> drawn = UIElementDisplayer::DrawnRect(GetSceneObject());
    bool inTheWay = false;
    if (displayer && drawn && LooksLikePlacementControl()) {
        inTheWay = displayer->ShowsPlacementControls();
    } else if (displayer && drawn && displayer->CoversPlacementControls(*drawn, PlacementControlsMargin())) {
        // Hidden, a shop's coin would be taken for collected, and be tapped for where the turning button now is: it
        // moves out of their way instead, over or under their row, as beside them it would read as a fourth of them,
        // and only where there is no room for it does it keep out of sight.
        const Rect whole =
            Rect::FromMinMax(drawn->Min() - Vector2(0, BounceReach().x), drawn->Max() + Vector2(0, BounceReach().y));
        // Nor does it move onto another bubble there, as the hygiene of two shops beside toilets that are placed, both
        // stepping aside to the same place below them: it keeps the air that bubbles keep between them from those
        // that stand.
        std::vector<RectUtils::Obstacle> areas = displayer->PlacementControlsAreas(PlacementControlsMargin());
        for (const Rect& other : Standing(this)) areas.push_back({Rects::Expand(other, kBubblesGap)});
        // Of the places clear of them it takes the nearest to what it speaks for, so that it still reads as that
        // building's: the nearest to where it stood could be past another bubble that stepped aside, far over
        // another part of the hall.
        const std::optional<Vector2> aside =
            RectUtils::NearestClearPlace(whole, areas, 0, displayer->ScreenLeftByHud(), SubjectOnScreen());
        if (aside) SetPosition(Vector2(GetTransform().Position()) + *aside);
        inTheWay = !aside;
    }
    if (inTheWay == _steppedAside) return;
    _steppedAside = inTheWay;
    RefreshDrawn();
}

float FloatingElement::PlacementControlsMargin() const {
    // In the interface's units, as the buttons are drawn: in pixels it would push a bubble twice as far off its
    // building in a window half as large.
    return UIElementDisplayer::kPlacementControlsMargin * (canvas ? canvas->ScaleFactor() : 1.0F);
}

void FloatingElement::End() {
    const auto item = GetComponent<UIWorldItem>();
    item ? item->GiveBack() : SetVisible(false);
}

std::optional<Vector3> BuildableElement::GetTargetWorldPosition() const {
    if (!_associatedBuildable) return std::nullopt;
    return _associatedBuildable->GetTransform().Position();
}

std::optional<Rect> BuildableElement::SubjectOnScreen() const {
    if (!_associatedBuildable) return std::nullopt;
    return UIElementDisplayer::ScreenBoxOf(*_associatedBuildable);
}

Vector2 BouncingIcon::Reach() const {
    const float height = GetRectTransform().AnchoredPosition().y;
    return {std::max(height - kLowest, 0.0F), std::max(kHighest - height, 0.0F)};
}

void BouncingIcon::OnEnable() {
    GetRectTransform().SetAnchoredPosition({0, kLowest});
    _tweenSequence = TweenAnchoredPosition(&GetRectTransform(), {0, kHighest}, 1)
                         .SetSnapping()
                         .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

}  // namespace paxhaven
