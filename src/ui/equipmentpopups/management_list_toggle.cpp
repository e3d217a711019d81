#include "ui/equipmentpopups/management_list_toggle.h"

#include "app/startup/android_back_manager.h"
#include "app/startup/in_game_loading.h"
#include "engine/animation/transform_tweens.h"
#include "engine/animation/tween.h"
#include "engine/core/scheduler.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/ui_layout.h"
#include "engine/ui/rect_transform.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

namespace {

constexpr float kMaskAnimationDuration = 0.225F;
constexpr float kButtonScaleDuration = 0.08F;
constexpr float kButtonInitialScale = 1.05F;

/// The list that is open, if any: there is one on the HUD.
ManagementListToggle* openList = nullptr;

}  // namespace

// Escape shuts the open list before the back key's handler can take it for the homepage's own back, which asks to quit.
// After the text fields, which keep an Escape that was meant for them; and only while the back key works at all, so
// that a tutorial or a loading that turns it off keeps the list as it is.
const FrameHook ManagementListToggle::escapeHook(
    FramePhase::Input,
    [] {
        if (!openList || !Input::GetKeyDown(Key::Escape) || InGameLoading::InProgress().Value()) return;
        if (const Ref<AndroidBackManager>& back = AndroidBackManager::Instance(); back && !back->Enabled) return;
        Input::ConsumeKey(Key::Escape);
        openList->Close(true);
    },
    120);

REFLECT(ManagementListToggle, _containerCanvas, _containerMask, _buttons, _raycastBlocker);

void ManagementListToggle::OnStart() {
    SetMaskWidth(0);
    _raycastBlocker->GetComponent<Button>()->OnClick().Subscribe([this] { Close(true); }).AddTo(this);
    UIManager::Instance()->IsScreenOpened().WhereTrue().Subscribe([this] { Close(false); }).AddTo(this);
}

void ManagementListToggle::OnDestroy() {
    if (openList == this) openList = nullptr;
}

void ManagementListToggle::Switch(bool isOn, bool animate) {
    _animate = animate;
    SetOn(isOn);
    _animate = true;
}

void ManagementListToggle::SetMaskWidth(float width) {
    _containerMask->SetSizeDelta({std::round(width), _containerMask->SizeDelta().y});
    _containerCanvas->SetEnabled(width > 0);
}

void ManagementListToggle::OnValueChanged(bool isOn) {
    _slide.Kill();
    _raycastBlocker->SetEnabled(isOn);
    // Before it counts as open, or it would be shut with them.
    if (isOn) UIManager::Instance()->CloseAllUiPopups();
    _isOpened.SetValue(isOn);
    if (isOn) {
        openList = this;
    } else if (openList == this) {
        openList = nullptr;
    }
    // The row waits unseen under the list's disabled canvas, and may not have been laid out yet.
    if (isOn) UiLayout::RebuildNow(_buttons);
    const float width = isOn ? _buttons->Size().x : 0;
    if (!_animate) {
        // Opened at once, the buttons stand at their own size, also after an opening cut short.
        if (isOn) {
            for (SceneObject* button : _buttons->GetSceneObject().Children()) {
                Tween::KillAll(&button->GetTransform());
                button->GetTransform().SetLocalScale(Vector3(1));
            }
        }
        return SetMaskWidth(width);
    }

    _slide = Tween::Value(this, _containerMask->SizeDelta().x, width, kMaskAnimationDuration,
                          [this](float now) { SetMaskWidth(now); });
    if (!isOn) return;
    float turn = 0.11F;
    for (SceneObject* button : _buttons->GetSceneObject().Children()) {
        button->GetTransform().SetLocalScale(Vector3(kButtonInitialScale));
        TweenScale(button, 1, kButtonScaleDuration).SetDelay(turn++ * kButtonScaleDuration);
    }
}

}  // namespace paxhaven
