#include <array>
#include <optional>

#include "engine/animation/ui_tweens.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"

namespace paxhaven {

/// A coin that pops up, stays while a gauge fills, and sinks again. Content binds StartEffect to what gives the
/// gauge's duration, as the event aircraft's round clock does.
class UIPaxClickerEffect final : public Behaviour {
    REFLECTED(UIPaxClickerEffect, Behaviour);

    void OnStart() override { KeepRestPosition(); }

    void StartEffect(float gaugeDuration) {
        // A call that comes before the start, as from a hook that starts beside it, still finds the coin at rest.
        KeepRestPosition();
        const Ref<RectTransform> icon = &_currencyIcon->GetRectTransform();
        const Ref<Graphic> coin = _currencyIcon;
        const Vector2 start = *_baseIconPos - Vector2(0, icon->Size().y / 2);
        for (const Ref<Object>& running : std::array<Ref<Object>, 3>{icon, coin, _gaugeIcon}) Tween::KillAll(running);
        _gaugeIcon->SetFillAmount(0);
        _gaugeIcon->SetColor(_gaugeColor);
        coin->SetColor({1, 1, 1, 0});
        icon->SetAnchoredPosition(start);

        TweenAnchoredPosition(icon, *_baseIconPos, 0.3F).SetEase(Ease::OutBack);
        TweenAlpha(coin, 1, 0.2F);
        // The gauge is a clock: it fills evenly, so that half of it is half of the time.
        TweenFillAmount(_gaugeIcon, 1, gaugeDuration)
            .SetEase(Ease::Linear)
            .SetDelay(0.2F)
            .SetLink(this)
            .OnComplete([=, this] {
                _gaugeIcon->SetFillAmount(0);
                TweenAnchoredPosition(icon, start, 0.3F).SetEase(Ease::InBack);
                TweenAlpha(coin, 0, 0.2F);
            });
    }

    void KeepRestPosition() {
        if (!_baseIconPos) _baseIconPos = _currencyIcon->GetRectTransform().AnchoredPosition();
    }

    Ref<Image> _currencyIcon, _gaugeIcon;
    Color _gaugeColor;
    std::optional<Vector2> _baseIconPos;
};
REFLECT(UIPaxClickerEffect, _currencyIcon, _gaugeIcon, _gaugeColor, METHOD(StartEffect));

}  // namespace paxhaven
