#pragma once

#include "ui/shell/screen_components.h"

namespace paxhaven {

class Buildable;
class MicroUIConfig;
class Text;

/// A price or a gain that fades in, then drifts up and fades out, and returns to its pool.
class MicroInformationBuilderBubble final : public UIElement {
    REFLECTED(MicroInformationBuilderBubble, UIElement);

public:
    void Initialize() override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    void SetContent(const Buildable& buildable);
    void SetContent(Vector3 worldPosition, std::int64_t amount);
    /// The part of the screen, in pixels, that it takes from where it fades in to where it has drifted when it is gone;
    /// empty while it does not show. It is placed once, its whole way clear of the bubbles that stand over the airport
    /// where it can be, beside them or over them, and does not follow the airport.
    const std::optional<Rect>& Way() const { return _way; }

private:
    /// Where it is drawn now on its way, in pixels, or would be while it is hidden; empty while it does not show.
    std::optional<Rect> OnScreen() const;
    /// Not drawn while a window or its header covers a part of its way, where it would float half hidden, nor while
    /// it would lie over a bubble that stands over the airport, as one that came into its way as the camera moved.
    void LateUpdate() override;
    void Show(const std::string& text, Vector3 worldPosition);
    void Hide();

    Ref<CanvasGroup> _canvasGroup;
    Ref<MicroUIConfig> _config;
    Ref<Text> _text;
    std::optional<Rect> _way;
    /// Where it was drawn as it faded in, and its position then, in pixels.
    Rect _start;
    Vector2 _startPosition{0};
};

/// The coin that jumps out of a shop for each customer.
class UIElementMoneyEarningFeedback final : public CanvasUIElement {
    REFLECTED(UIElementMoneyEarningFeedback, CanvasUIElement);

public:
    static constexpr float TweenAnimationDuration = 0.8F;

    void Initialize() override;
    void LaunchAnimation(std::int64_t moneyEarned);

private:
    Ref<Text> earningText;
    Color _opaqueColor = Color::White();
    Vector3 _punchScale{1.2F, 1.2F, 1};
};

}  // namespace paxhaven
