/*
 * Fits canvases to the screen's shape and safe area, restarts particle effects, and holds back a
 * behaviour's start until its condition is met.
 */
#include "ui/shell/shell_components.h"

#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace paxhaven {

REFLECT(ScreenScaleAdapterManager, _scalers);
REFLECT(OverrideSafeArea);
REFLECT(UIParticleEffect, METHOD(Show), METHOD(Hide), METHOD(ShowOnce));
REFLECT(DelayedBehaviour);

void ScreenScaleAdapterManager::OnCreate() {
    // A desktop window can change its shape at any time.
    ObserveEveryValueChanged(&Screen::Aspect)
        .Subscribe([this](float aspect) {
            // A match of 0 scales by width alone, 1 by height alone, and 0.5 weighs both.
            const float match = aspect <= AspectNormal ? 0 : aspect < AspectWideScreen ? 0.5F : 1;
            for (const Ref<CanvasScaler>& scaler : _scalers) scaler->SetMatchWidthOrHeight(match);
        })
        .AddTo(this);
}

void OverrideSafeArea::OnStart() {
    const float unsafePixels = static_cast<float>(Screen::Width()) - Screen::SafeArea().width;
    RectTransform& rect = GetRectTransform();
    // With 2400 pixels, a safe width of 2200 and a scale factor of 2, the offset is 200 / 2 / 2 =
    // 50 canvas units.
    rect.SetOffsetMax({unsafePixels / 2 / Canvas::Of(this)->ScaleFactor(), rect.OffsetMax().y});
}

void UIParticleEffect::Show() {
    SetEnabled(true);
    System()->Play();
}

void UIParticleEffect::Hide() {
    System()->Stop();
    System()->Clear();
    SetEnabled(false);
}

void UIParticleEffect::ShowOnce() {
    if (System()->Settings().loop || System()->IsPlaying()) return;
    Hide();
    Show();
}

Task<> DelayedBehaviour::StartWhenReady() {
    // Disabled until DelayedStart has run. The condition is first tested one frame later, even if
    // it already holds.
    SetEnabled(false);
    do {
        co_await NextFrame();
    } while (!WaitCondition());
    DelayedStart();
    SetEnabled(true);
}

}  // namespace paxhaven
