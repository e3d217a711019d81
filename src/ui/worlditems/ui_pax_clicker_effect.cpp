#include "engine/animation/ui_tweens.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"

namespace paxhaven {

/// A coin that pops up, stays while a gauge fills, and sinks again. Content binds StartEffect to a control.
class UIPaxClickerEffect final : public Behaviour {
    REFLECTED(UIPaxClickerEffect, Behaviour);

    void OnStart() override { _baseIconPos = _currencyIcon->GetRectTransform().AnchoredPosition(); }

    void StartEffect(float gaugeDuration) {
        const Ref<RectTransform> icon = &_currencyIcon->GetRectTransform();
        const Ref<Graphic> coin = _currencyIcon;
        const Vector2 start = _baseIconPos - Vector2(0, icon->Size().y / 2);
        for (const Ref<Object>& running : std::array<Ref<Object>, 3>{icon, coin, _gaugeIcon}) Tween::KillAll(running);
        _gaugeIcon->SetFillAmount(0);
        _gaugeIcon->SetColor(_gaugeColor);
        coin->SetColor({1, 1, 1, 0});
        icon->SetAnchoredPosition(start);

        TweenAnchoredPosition(icon, _baseIconPos, 0.3F).SetEase(Ease::OutBack);
        TweenAlpha(coin, 1, 0.2F);
        TweenFillAmount(_gaugeIcon, 1, gaugeDuration).SetDelay(0.2F).SetLink(this).OnComplete([=, this] {
            _gaugeIcon->SetFillAmount(0);
            TweenAnchoredPosition(icon, start, 0.3F).SetEase(Ease::InBack);
            TweenAlpha(coin, 0, 0.2F);
        });
    }

    Ref<Image> _currencyIcon, _gaugeIcon;
    Color _gaugeColor;
    Vector2 _baseIconPos{0};
};
REFLECT(UIPaxClickerEffect, _currencyIcon, _gaugeIcon, _gaugeColor, METHOD(StartEffect));

}  // namespace paxhaven
