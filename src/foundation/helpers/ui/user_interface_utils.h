#pragma once

#include <unordered_set>

#include "engine/scene/scene_object.h"

namespace paxhaven {

class Button;
class Component;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Texture;
class UIButtonStyle;
enum class SlotTime;

namespace UserInterfaceUtils {

inline constexpr float PlanningFlightObjectWidthPrecisionDelta = 4;

/// Of the size it has in the world, but placed half its unscaled size below and left of its centre.
Rect RectInWorldSpace(const RectTransform& rect);
/// Compares each rectangle as it is in its own space.
bool IsOverlappingWithTargetRect(const RectTransform& rect, const RectTransform& target);
bool IsOverlappingWithTargetRectWorldSpace(const RectTransform& rect, const RectTransform& target);
bool IsFullyInsideTargetRect(const RectTransform& rect, const RectTransform& target);
/// Whether they overlap by more than `delta` sideways.
bool OverlapsWithPrecisionDeltaInX(const Rect& rect, const Rect& other, float delta);

/// These are for an overlay canvas, whose world is the screen.
bool ContainsScreenPoint(const RectTransform& rect, Vector2 point);
bool ContainsCursor(const RectTransform& rect);
bool ContainsCursorWithOffset(const RectTransform& rect, float dx, float dy);
/// With the rectangle widened by `dx` to the left, and by `dy` both up and down.
bool ContainsCursorWithOffsetInRange(const RectTransform& rect, float dx, float dy);

void ScrollToTop(ScrollRect& scrollRect);
void ScrollToBottom(ScrollRect& scrollRect);

/// Throws std::out_of_range for a value that is no slot.
Color GetTimeSlotColor(SlotTime slotTime);

/// Gives the button's image, if it has one, the style's sprite and colour.
void SetButtonStyle(const Button& button, const UIButtonStyle& style);
/// The same, and the text and the icon, either of which may be empty, take the style's text colour.
void SetButtonState(const Button& button, const Ref<Text>& text, const Ref<Image>& icon, const UIButtonStyle& style);

/// Tells the tutorial's wrappers in a row which row it is.
void InitializeFunnelInfoIfNeeded(const Component& row, int index, const std::string& elementId);

/// Both ends are included.
template <class T>
bool Contains(const std::pair<T, T>& range, const std::type_identity_t<T>& value) {
    return range.first <= value && value <= range.second;
}

/// The first item of each key, in order.
template <class Items, class KeySelector>
auto DistinctBy(const Items& items, KeySelector keyOf) {
    std::vector<typename Items::value_type> distinct;
    std::unordered_set<std::decay_t<decltype(std::invoke(keyOf, *items.begin()))>> seen;
    for (const auto& item : items) {
        if (seen.insert(std::invoke(keyOf, item)).second) distinct.push_back(item);
    }
    return distinct;
}

}  // namespace UserInterfaceUtils

namespace CanvasGroupExtensions {

/// By default a visible group ignores its parent groups.
void SetVisible(CanvasGroup& group, bool visible, std::optional<bool> ignoreParentGroups = {});
bool IsVisible(const CanvasGroup& group);
/// Also whether it blocks the pointer.
void SetInteractable(CanvasGroup& group, bool interactable);

}  // namespace CanvasGroupExtensions

namespace SpriteExtensions {

/// A new texture of the sprite's pixels. The caller destroys it.
Ref<Texture> ToTexture2D(const Sprite& sprite);

}  // namespace SpriteExtensions

/// The label's text after each change; nothing at subscription.
Observable<std::string> ObserveTextChanged(const Ref<Text>& label);

/// Each click runs the stream that `start` gives, and the button is not interactable until that ends.
Subscription SubscribeToClick(const Ref<Button>& button, Function<Observable<Unit>()> start);

/// The same with handlers. A failure of another class than `Exception` is logged.
template <class Exception>
Subscription SubscribeToClick(const Ref<Button>& button, auto start, auto onNext, auto onError) {
    return SubscribeToClick(button, [=] {
        return start().Do(onNext).AsUnit().template Catch<Exception>([onError](const Exception& exception) {
            onError(exception);
            return Observable<Unit>::Empty();
        });
    });
}

}  // namespace paxhaven
