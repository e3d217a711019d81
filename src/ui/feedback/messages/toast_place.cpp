#include "engine/reflect/reflect.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/navigation/screen_stack_extensions.h"

namespace paxhaven {

/// Where toasts hang from: below the HUD's top bar, or over the header of a window, where they hide no content.
class ToastPlace final : public UiBehaviour {
    REFLECTED(ToastPlace, UiBehaviour);

    void OnCreate() override {
        ScreenStackExtensions::OpenedScreenCount(_screenStack,
                                                 {ScreenLayer::Window, ScreenLayer::SubWindow, ScreenLayer::Scene})
            .Select([](int windows) { return windows > 0; })
            .DistinctUntilChanged()
            .Subscribe([this](bool overWindow) { Place(overWindow); })
            .AddTo(this);
    }

    /// Windows are centred, so their headers lie at a fixed height above the middle of the screen.
    void Place(bool overWindow) {
        RectTransform& place = GetRectTransform();
        const Vector2 anchor{0.5F, overWindow ? 0.5F : 1};
        place.SetAnchorMin(anchor);
        place.SetAnchorMax(anchor);
        place.SetAnchoredPosition(overWindow ? _overWindow : _overHomepage);
    }

    Ref<ScreenStack> _screenStack;
    /// From the top of the screen.
    Vector2 _overHomepage{0, -176};
    /// From the middle of the screen.
    Vector2 _overWindow{0, 466};
};
REFLECT(ToastPlace, _screenStack, _overHomepage, _overWindow);

}  // namespace paxhaven
