#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/navigation/screen_stack_extensions.h"

namespace paxhaven {

/// Where toasts hang from: below the HUD's top bar, over the header of a window, where they hide no content, or below
/// the header of a scene, whose own header carries tabs that must stay readable.
class ToastPlace final : public UiBehaviour {
    REFLECTED(ToastPlace, UiBehaviour);

    enum class Spot { Homepage, OverWindow, BelowSceneHeader };

    void OnCreate() override {
        CombineLatest(
            ScreenStackExtensions::OpenedScreenCount(_screenStack, {ScreenLayer::Window, ScreenLayer::SubWindow}),
            ScreenStackExtensions::OpenedScreenCount(_screenStack, {ScreenLayer::Scene}))
            .Select([](int windows, int scenes) {
                // A window opened from a scene lies over it, header over header.
                if (windows > 0) return Spot::OverWindow;
                return scenes > 0 ? Spot::BelowSceneHeader : Spot::Homepage;
            })
            .DistinctUntilChanged()
            .Subscribe([this](Spot spot) { Place(spot); })
            .AddTo(this);
    }

    /// Windows and scenes are centred, so their headers lie at a fixed height above the middle of the screen.
    void Place(Spot spot) {
        RectTransform& place = GetRectTransform();
        const Vector2 anchor{0.5F, spot == Spot::Homepage ? 1 : 0.5F};
        place.SetAnchorMin(anchor);
        place.SetAnchorMax(anchor);
        place.SetAnchoredPosition(spot == Spot::Homepage     ? _overHomepage
                                  : spot == Spot::OverWindow ? _overWindow
                                                             : _belowSceneHeader);
    }

    Ref<ScreenStack> _screenStack;
    /// From the top of the screen.
    Vector2 _overHomepage{0, -176};
    /// From the middle of the screen.
    Vector2 _overWindow{0, 466}, _belowSceneHeader{0, 364};
};
REFLECT(ToastPlace, _screenStack, _overHomepage, _overWindow, _belowSceneHeader);

}  // namespace paxhaven
