/*
 * Helpers for rectangle and cursor tests, scrolling, button styles, group visibility, sprite
 * cropping and click streams. The plain and the offset cursor test go through ContainsScreenPoint,
 * which takes the point into the rectangle's own space, while the world-space overlap compares two
 * results of RectInWorldSpace. SetButtonState builds on SetButtonStyle, and SetVisible on
 * SetInteractable. SubscribeToClick locks its button while the stream that a click started is
 * running.
 */
#include "foundation/helpers/ui/user_interface_utils.h"

#include <algorithm>

#include "app/config/airlines/contract_type.h"
#include "app/config/settings/ui_settings.h"
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/input/inputs.h"
#include "progression/tutorial/funnel_ui_components.h"

namespace paxhaven {
namespace UserInterfaceUtils {

Rect RectInWorldSpace(const RectTransform& rect) {
    const Rect local = rect.GetRect();
    // At a scale of 1, a rectangle of 100 by 40 centred on (300, 200) gets the corner (250, 180).
    const Vector2 corner = Vector2(rect.TransformPoint({local.Center(), 0})) - local.Size() / 2.0F;
    // The size is transformed as a vector, not as a point, so that the rectangle's position is not
    // added to it.
    const Vector3 size = MultiplyVector(rect.LocalToWorld(), {local.Size(), 0});
    return {corner.x, corner.y, size.x, size.y};
}

bool IsOverlappingWithTargetRect(const RectTransform& rect, const RectTransform& target) {
    return rect.GetRect().Overlaps(target.GetRect());
}

bool IsOverlappingWithTargetRectWorldSpace(const RectTransform& rect, const RectTransform& target) {
    return RectInWorldSpace(rect).Overlaps(RectInWorldSpace(target));
}

bool IsFullyInsideTargetRect(const RectTransform& rect, const RectTransform& target) {
    // Four corners are enough, since a rectangle whose corners all lie in another lies in it
    // whole. They are passed on as screen points, so this too is for an overlay canvas.
    return std::ranges::all_of(rect.WorldCorners(),
                               [&](Vector3 corner) { return ContainsScreenPoint(target, corner); });
}

bool OverlapsWithPrecisionDeltaInX(const Rect& rect, const Rect& other, float delta) {
    // Both sides are drawn in by `delta`: with 4, a rectangle from 0 to 100 counts as 4 to 96, and
    // a neighbour that starts at 97 does not overlap it.
    return Rect{rect.x + delta, rect.y, rect.width - 2 * delta, rect.height}.Overlaps(other);
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 point) {
    return rect.GetRect().Contains(rect.InverseTransformPoint({point, 0}));
}

bool ContainsCursor(const RectTransform& rect) {
    return ContainsScreenPoint(rect, Inputs::CursorPosition());
}

bool ContainsCursorWithOffset(const RectTransform& rect, float dx, float dy) {
    // The offset moves the tested point, in screen units, so a `dx` of 10 acts like a rectangle
    // shifted 10 to the left.
    return ContainsScreenPoint(rect, Inputs::CursorPosition() + Vector2(dx, dy));
}

bool ContainsCursorWithOffsetInRange(const RectTransform& rect, float dx, float dy) {
    const Vector3 cursor = rect.InverseTransformPoint({Inputs::CursorPosition(), 0});
    const Vector2 min = rect.GetRect().Min(), max = rect.GetRect().Max();
    // Here the offsets are in the rectangle's own units, after the transform. For a rectangle from
    // 0 to 100 and a `dx` of 10, x must lie strictly between -10 and 100.
    return min.x < cursor.x + dx && cursor.x < max.x && min.y < cursor.y + dy && cursor.y - dy < max.y;
}

Color GetTimeSlotColor(SlotTime slotTime) {
    // There is no default case, so a compiler that checks enum switches can point out a slot added
    // later.
    switch (slotTime) {
        case SlotTime::EAM: return Colors::TimeSlotEam;
        case SlotTime::AM: return Colors::TimeSlotAm;
        case SlotTime::AN: return Colors::TimeSlotAn;
        case SlotTime::PM: return Colors::TimeSlotPm;
        case SlotTime::ALL: return Colors::TimeSlotAll;
    }
    throw std::out_of_range("slotTime");
}

void ScrollToTop(ScrollRect& scrollRect) {
    // Vertically 1 is the top and 0 the bottom. The horizontal position goes back to 0 as well.
    scrollRect.SetNormalizedPosition({0, 1});
}

void ScrollToBottom(ScrollRect& scrollRect) {
    scrollRect.SetNormalizedPosition({0, 0});
}

}  // namespace UserInterfaceUtils

void CanvasGroupExtensions::SetVisible(CanvasGroup& group, bool visible, std::optional<bool> ignoreParentGroups) {
    group.SetAlpha(visible ? 1 : 0);
    SetInteractable(group, visible);
    // Unless told otherwise, a group that is shown stays visible inside a faded parent, and a
    // hidden one obeys its parents again.
    group.SetIgnoreParentGroups(ignoreParentGroups.value_or(visible));
}

bool CanvasGroupExtensions::IsVisible(const CanvasGroup& group) {
    // Looks at this group's own alpha only: a half-faded group counts as visible, and so does one
    // whose parent is hidden.
    return group.Alpha() > 0;
}

void CanvasGroupExtensions::SetInteractable(CanvasGroup& group, bool interactable) {
    group.SetInteractable(interactable);
    group.SetBlocksRaycasts(interactable);
}

Ref<Texture> SpriteExtensions::ToTexture2D(const Sprite& sprite) {
    const Bitmap& sheet = sprite.GetTexture()->GetBitmap();
    // In a sheet 256 high, a cut 40 high that begins 200 above the bottom starts at row 256 - 200
    // - 40 = 16 from the top.
    const Vector2Int corner(sprite.GetCut().rect.Min()), size(sprite.GetCut().rect.Size());
    // A cut counts its rows from the bottom, a bitmap from the top.
    return Assets::Create<Texture>(sprite.Name(),
                                   sheet.Cropped(corner.x, sheet.Height() - corner.y - size.y, size.x, size.y));
}

Observable<std::string> ObserveTextChanged(const Ref<Text>& label) {
    // The label is captured by value, because the parameter is a reference that may be gone when
    // the text changes.
    return label->TextChanged().Select([label] { return label->GetText(); });
}

Subscription SubscribeToClick(const Ref<Button>& button, Function<Observable<Unit>()> start) {
    const auto setInteractable = [button](bool interactable) {
        // The button must exist when this is set up, but a stream may end after it has gone, hence
        // the test.
        if (button) button->SetInteractable(interactable);
    };
    // Defer calls `start` afresh for each click. The error is logged and swallowed inside the
    // inner stream, since one that reached SelectMany would end the click subscription and leave
    // the button dead. Finally unlocks the button after success and failure alike.
    const auto run = Observable<Unit>::Defer(std::move(start))
                         .DoOnSubscribe([=] { setInteractable(false); })
                         .CatchIgnore([](const Error& error) { Log::Exception(error); })
                         .Finally([=] { setInteractable(true); });
    return button->OnClick().SelectMany([run] { return run; }).Subscribe();
}

void UserInterfaceUtils::SetButtonStyle(const Button& button, const UIButtonStyle& style) {
    const Ref<Image> image = button.TargetGraphic().As<Image>();
    // A button whose target graphic is not an image keeps its look.
    if (!image) return;
    image->SetSprite(style.ButtonSprite());
    image->SetColor(style.ButtonColor());
}

void UserInterfaceUtils::InitializeFunnelInfoIfNeeded(const Component& row, int index, const std::string& elementId) {
    // The values are written once, so a row that later changes its place needs another call.
    for (const auto& wrapper : row.GetComponentsInChildren<FunnelUIComponent>()) {
        wrapper->PositionInList = index;
        wrapper->ElementIdInList = elementId;
    }
}

void UserInterfaceUtils::SetButtonState(const Button& button, const Ref<Text>& text, const Ref<Image>& icon,
                                        const UIButtonStyle& style) {
    // The icon and the text are coloured even if the button has no image to style.
    SetButtonStyle(button, style);
    if (icon) icon->SetColor(style.ButtonTextColor());
    if (text) text->SetColor(style.ButtonTextColor());
}

}  // namespace paxhaven
