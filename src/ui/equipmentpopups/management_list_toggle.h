#pragma once

#include "engine/animation/tween.h"
#include "engine/reactive/reactive_property.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class Canvas;
class FrameHook;
class Image;
class RectTransform;

/// Slides the HUD's list of management buttons open and shut.
class ManagementListToggle final : public BaseToggle {
    REFLECTED(ManagementListToggle, BaseToggle);

public:
    void Open(bool animate) { Switch(true, animate); }
    void Close(bool animate) { Switch(false, animate); }
    const ReadOnlyReactiveProperty<bool>& IsOpened() const { return _isOpened; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnValueChanged(bool isOn) override;
    void Switch(bool isOn, bool animate);
    void SetMaskWidth(float width);

    Ref<Canvas> _containerCanvas;
    Ref<RectTransform> _containerMask;
    /// A row, whose children are the buttons. The mask opens to its width.
    Ref<RectTransform> _buttons;
    /// A tap anywhere else shuts the list.
    Ref<Image> _raycastBlocker;

    bool _animate = true;
    ReactiveProperty<bool> _isOpened;
    Tween _slide;

    static const FrameHook escapeHook;
};

}  // namespace paxhaven
