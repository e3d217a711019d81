#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_rect.h"
#include "services/analytics/events/screen_events.h"
#include "services/analytics/velkor_analytics.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

/// Rolls a list slowly to its end while nobody touches the screen, and celebrates there once.
class AutoScroll final : public Behaviour {
    REFLECTED(AutoScroll, Behaviour);

public:
    Observable<Unit> ScrolledToBottom() const { return _particlePlayed.WhereTrue().AsUnit(); }

private:
    static constexpr float kSharePerSecond = 0.0125F;

    bool IsAtBottom() const { return _scrollView->VerticalNormalizedPosition() <= 0.001F; }

    // Late, so that a new list has been laid out by its second frame, in which it is first asked.
    void LateUpdate() override {
        if (!std::exchange(_isLaidOut, true)) return;
        _timer = Input::TouchCount() > 0 || IsAtBottom() ? 0 : _timer + Time::DeltaTime();
        if (_timer >= _timeAutoScroll)
            _scrollView->SetVerticalNormalizedPosition(_scrollView->VerticalNormalizedPosition() -
                                                       kSharePerSecond * Time::DeltaTime());
        if (!IsAtBottom() || _particlePlayed.Value()) return;
        _particlePlayed.SetValue(true);
        for (const Ref<ParticleSystem>& particles : _particleSystems) particles->Play();
    }

    void OnDisable() override {
        _timer = 0;
        _particlePlayed.SetValue(false);
    }

    Ref<ScrollRect> _scrollView;
    std::vector<Ref<ParticleSystem>> _particleSystems;
    float _timeAutoScroll = 5;

    /// Since the last touch.
    float _timer = 0;
    bool _isLaidOut = false;
    ReactiveProperty<bool> _particlePlayed;
};
REFLECT(AutoScroll, _scrollView, _particleSystems, _timeAutoScroll);

/// The credits are a screen of their own, so that the back key closes them first. The copy opens that screen as it is
/// made and closes it as it goes (its AwakeDestroyToScreenStack); it goes once it is disabled, or once the back key or
/// its close button has taken its screen away.
class OpenCreditsButton final : public BaseButton {
    REFLECTED(OpenCreditsButton, BaseButton);

    void OnClick() override {
        VelkorAnalytics::LogEvent(CreditsDisplayedEvent());
        const Ref<SceneObject> credits = Instantiate(_gameCredits, _holder);
        credits->AddComponent<DestroyOnDisable>();
        _screenElement->IsInStack().WhereFalse().Subscribe([credits] { Destroy(credits); }).AddTo(credits);
        credits->GetComponent<AutoScroll>()
            ->ScrolledToBottom()
            .Take(1)
            .Subscribe([] { VelkorAnalytics::LogEvent(CreditsScrolledToEndEvent()); })
            .AddTo(credits);
    }

    Ref<SceneObject> _gameCredits, _holder;
    Ref<ScreenElement> _screenElement;
};
REFLECT(OpenCreditsButton, _gameCredits, _holder, _screenElement);

}  // namespace paxhaven
