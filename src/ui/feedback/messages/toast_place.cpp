#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/navigation/screen_displayer.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/navigation/screen_stack_extensions.h"

namespace paxhaven {

/// Where toasts hang from: below the HUD's top bar and the buttons under it, or over the header of a window, a popup or
/// a scene, where they hide no content.
class ToastPlace final : public UiBehaviour {
    REFLECTED(ToastPlace, UiBehaviour);

    enum class Spot { Homepage, OverWindow, OverPopup, OverHeaderlessPopup, OverSceneHeader };

    void OnCreate() override {
        CombineLatest(
            ScreenStackExtensions::OpenedScreenCount(_screenStack, {ScreenLayer::Window, ScreenLayer::SubWindow}),
            ScreenStackExtensions::OpenedScreenCount(_screenStack, {ScreenLayer::Popup}),
            ScreenStackExtensions::OpenedScreenCount(_screenStack, {ScreenLayer::Scene}))
            .Select([](int windows, int popups, int scenes) {
                // A popup lies over everything else; a window opened from a scene lies over it, header over header.
                if (popups > 0) return Spot::OverPopup;
                if (windows > 0) return Spot::OverWindow;
                return scenes > 0 ? Spot::OverSceneHeader : Spot::Homepage;
            })
            .Subscribe([this](Spot spot) { Place(spot); })
            .AddTo(this);
    }

    /// Windows and scenes are centred, so their headers lie at a fixed height above the middle of the screen. A toast
    /// takes the empty middle of a header, between its title and its buttons: below it, it would hide the first
    /// controls of the window and keep taps from them while it shows.
    void Place(Spot spot) {
        _popupHeader = spot == Spot::OverPopup ? TopPopupHeader() : nullptr;
        // A popup without a header, as a level-up's banner and its medal, keeps its top for itself: the toast goes to
        // the screen's top edge, over the HUD that the popup dims.
        if (spot == Spot::OverPopup && !_popupHeader) spot = Spot::OverHeaderlessPopup;
        RectTransform& place = GetRectTransform();
        const bool fromTop = spot == Spot::Homepage || spot == Spot::OverHeaderlessPopup;
        const Vector2 anchor{0.5F, fromTop ? 1 : 0.5F};
        place.SetAnchorMin(anchor);
        place.SetAnchorMax(anchor);
        place.SetAnchoredPosition(spot == Spot::Homepage              ? _overHomepage
                                  : spot == Spot::OverHeaderlessPopup ? _overHeaderlessPopup
                                  : spot == Spot::OverWindow          ? _overWindow
                                                                      : _overSceneHeader);
        if (_popupHeader) FollowPopupHeader();
    }

    /// A popup is as high as its content, so its header is found where it is, and followed while it pops in.
    void LateUpdate() override {
        if (_popupHeader) FollowPopupHeader();
    }

    /// The search for a popup's displayer goes over the whole scene, so it is kept while that popup lives.
    Ref<RectTransform> TopPopupHeader() {
        Ref<ScreenElement> top;
        for (const ElementInformation& entry : _screenStack->Elements()) {
            if (entry.Layer == BoxedEnum(ScreenLayer::Popup)) top = entry.Screen;
        }
        if (!top) return nullptr;
        if (top != _topPopup || !_topDisplayer) {
            _topPopup = top;
            _topDisplayer = nullptr;
            for (const Ref<ScreenDisplayer>& displayer : FindObjectsOfType<ScreenDisplayer>(Inactive::Include)) {
                if (displayer->Element() == top) {
                    _topDisplayer = displayer;
                    break;
                }
            }
        }
        if (!_topDisplayer) return nullptr;
        const Ref<SceneObject> header = _topDisplayer->GetSceneObject().Find("frame/header");
        return header ? RectTransform::Of(header) : nullptr;
    }

    /// The toast's top lies just under the header's, and its middle halfway between the end of the title and the
    /// header's buttons.
    void FollowPopupHeader() {
        const RectTransform& header = *_popupHeader;
        const Rect area = header.WorldRect();
        if (header.Size().y <= 0 || area.height <= 0) return;
        const float scale = area.height / header.Size().y;
        float left = area.x, right = area.x + area.width;
        const SceneObject& object = header.GetSceneObject();
        if (const Ref<SceneObject> title = object.Find("title")) {
            const Rect titleArea = RectTransform::Of(title)->WorldRect();
            const Ref<Text> text = title->GetComponent<Text>();
            left = titleArea.x + (text ? std::min(text->PreferredWidth() * scale, titleArea.width) : titleArea.width);
        }
        if (const Ref<SceneObject> close = object.Find("close"); close && close->ActiveInHierarchy())
            right = RectTransform::Of(close)->WorldRect().x;
        if (const Ref<SceneObject> tools = object.Find("tools"); tools && tools->ActiveInHierarchy()) {
            const Rect toolsArea = RectTransform::Of(tools)->WorldRect();
            if (toolsArea.width > 0) right = std::min(right, toolsArea.x);
        }
        RectTransform& place = GetRectTransform();
        const Vector2 point{(left + right) / 2, area.y + area.height - _popupHeaderInset * scale};
        place.SetPosition(place.Position() + Vector3(point - place.WorldRect().Center(), 0));
    }

    Ref<ScreenStack> _screenStack;
    /// From the top of the screen: below the HUD's top bar, its skip-time panel and its settings button.
    Vector2 _overHomepage{0, -212};
    /// From the top of the screen, above a popup that has no header.
    Vector2 _overHeaderlessPopup{0, -8};
    /// From the middle of the screen.
    Vector2 _overWindow{0, 466}, _overSceneHeader{0, 480};
    /// From the top of a popup's header down to the toast's.
    float _popupHeaderInset = 12;
    Ref<RectTransform> _popupHeader;
    Ref<ScreenElement> _topPopup;
    Ref<ScreenDisplayer> _topDisplayer;
};
REFLECT(ToastPlace, _screenStack, _overHomepage, _overHeaderlessPopup, _overWindow, _overSceneHeader,
        _popupHeaderInset);

}  // namespace paxhaven
