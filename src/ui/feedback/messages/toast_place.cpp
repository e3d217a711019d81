#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/navigation/screen_stack_extensions.h"

namespace paxhaven {

/// Where toasts hang from: below the HUD's top bar and the buttons under it, or over the header of a window or a scene,
/// where they hide no content.
class ToastPlace final : public UiBehaviour {
    REFLECTED(ToastPlace, UiBehaviour);

    enum class Spot { Homepage, OverWindow, OverSceneHeader };

    void OnCreate() override {
        CombineLatest(
            ScreenStackExtensions::OpenedScreenCount(_screenStack, {ScreenLayer::Window, ScreenLayer::SubWindow}),
            ScreenStackExtensions::OpenedScreenCount(_screenStack, {ScreenLayer::Scene}))
            .Select([](int windows, int scenes) {
                // A window opened from a scene lies over it, header over header.
                if (windows > 0) return Spot::OverWindow;
                return scenes > 0 ? Spot::OverSceneHeader : Spot::Homepage;
            })
            .DistinctUntilChanged()
            .Subscribe([this](Spot spot) { Place(spot); })
            .AddTo(this);
    }

    /// Windows and scenes are centred, so their headers lie at a fixed height above the middle of the screen. A toast
    /// takes the empty middle of a header, between its title and its buttons: below it, it would hide the first
    /// controls of the window and keep taps from them while it shows.
    void Place(Spot spot) {
        RectTransform& place = GetRectTransform();
        const Vector2 anchor{0.5F, spot == Spot::Homepage ? 1 : 0.5F};
        place.SetAnchorMin(anchor);
        place.SetAnchorMax(anchor);
        place.SetAnchoredPosition(spot == Spot::Homepage     ? _overHomepage
                                  : spot == Spot::OverWindow ? _overWindow
                                                             : _overSceneHeader);
    }

    Ref<ScreenStack> _screenStack;
    /// From the top of the screen: below the HUD's top bar, its skip-time panel and its settings button.
    Vector2 _overHomepage{0, -212};
    /// From the middle of the screen.
    Vector2 _overWindow{0, 466}, _overSceneHeader{0, 480};
};
REFLECT(ToastPlace, _screenStack, _overHomepage, _overWindow, _overSceneHeader);

}  // namespace paxhaven
