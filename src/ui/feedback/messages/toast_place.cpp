#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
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
        _spot = spot;
        _headerSearches = 0;
        _header = spot == Spot::OverPopup ? TopPopupHeader() : spot == Spot::Homepage ? nullptr : TopWindowHeader();
        // A popup without a header, as a level-up's banner and its medal, keeps its top for itself: the toast goes to
        // the screen's top edge, over the HUD that the popup dims.
        if (spot == Spot::OverPopup && !_header) spot = Spot::OverHeaderlessPopup;
        RectTransform& place = GetRectTransform();
        place.SetLocalScale(Vector3(1, 1, 1));
        const bool fromTop = spot == Spot::Homepage || spot == Spot::OverHeaderlessPopup;
        const Vector2 anchor{0.5F, fromTop ? 1 : 0.5F};
        place.SetAnchorMin(anchor);
        place.SetAnchorMax(anchor);
        place.SetAnchoredPosition(spot == Spot::Homepage              ? _overHomepage
                                  : spot == Spot::OverHeaderlessPopup ? _overHeaderlessPopup
                                  : spot == Spot::OverWindow          ? _overWindow
                                                                      : _overSceneHeader);
        if (_header) FollowHeader();
    }

    /// A popup is as high as its content, so its header is found where it is, and followed while it pops in; a toast
    /// that comes later is fitted to the header as it shows.
    void LateUpdate() override {
        // A window or a scene may be laid out a few frames after it opens.
        const bool windowed = _spot == Spot::OverWindow || _spot == Spot::OverSceneHeader;
        if (!_header && windowed && _headerSearches < _headerSearchFrames) {
            ++_headerSearches;
            _header = TopWindowHeader();
        }
        if (_header) FollowHeader();
    }

    /// The search for a screen's displayer goes over the whole scene, so it is kept while that screen lives.
    Ref<RectTransform> TopPopupHeader() {
        Ref<ScreenElement> top;
        for (const ElementInformation& entry : _screenStack->Elements()) {
            if (entry.Layer == BoxedEnum(ScreenLayer::Popup)) top = entry.Screen;
        }
        if (!top) return nullptr;
        if (top != _topScreen || !_topDisplayer) {
            _topScreen = top;
            _topDisplayer = nullptr;
            for (const Ref<ScreenDisplayer>& displayer : FindObjectsOfType<ScreenDisplayer>(Inactive::Include)) {
                if (displayer->Element() == top) {
                    _topDisplayer = displayer;
                    break;
                }
            }
        }
        if (!_topDisplayer) return nullptr;
        const SceneObject* header = FindHeader(_topDisplayer->GetSceneObject());
        return header ? RectTransform::Of(header) : nullptr;
    }

    /// Windows and scenes each draw on a canvas of their own, the frontmost sorted last: the header of the frontmost
    /// one that shows a window.
    static Ref<RectTransform> TopWindowHeader() {
        const SceneObject* found = nullptr;
        int order = 0;
        for (const Canvas* canvas : Canvas::All()) {
            if (!canvas->IsRoot() || !canvas->Enabled() || !Canvas::Shows(&canvas->GetSceneObject())) continue;
            if (found && canvas->SortingOrder() < order) continue;
            if (const SceneObject* header = FindHeader(canvas->GetSceneObject())) {
                found = header;
                order = canvas->SortingOrder();
            }
        }
        return found ? RectTransform::Of(found) : nullptr;
    }

    /// The header of the window kit that a screen is made of, where the screen holds its window deeper down.
    static const SceneObject* FindHeader(const SceneObject& object) {
        if (const Ref<SceneObject> header = object.Find("frame/header"); header && Canvas::Shows(header.Get()))
            return header.Get();
        for (const SceneObject* child : object.Children())
            if (child->ActiveInHierarchy())
                if (const SceneObject* header = FindHeader(*child)) return header;
        return nullptr;
    }

    /// The toast's top lies just under the header's, and its middle halfway between the end of the title and the
    /// header's buttons. A toast wider than that room, in a narrow window, is made smaller until it fits rather than
    /// cover the title or the buttons.
    void FollowHeader() {
        const RectTransform& header = *_header;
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
        if (right <= left) return;  // not laid out yet
        RectTransform& place = GetRectTransform();
        const float fit = std::clamp((right - left - 2 * _headerMargin * scale) / std::max(ShownToastWidth(), 1.0F),
                                     _smallestScale, 1.0F);
        if (fit != place.LocalScale().x) place.SetLocalScale(Vector3(fit, fit, 1));
        const Vector2 point{(left + right) / 2, area.y + area.height - _popupHeaderInset * scale};
        place.SetPosition(place.Position() + Vector3(point - place.WorldRect().Center(), 0));
    }

    /// The width on the screen of the widest toast that shows, as it would be unscaled.
    float ShownToastWidth() const {
        const RectTransform& place = GetRectTransform();
        float widest = 0;
        for (const SceneObject* child : GetSceneObject().Children()) {
            if (!child->ActiveInHierarchy()) continue;
            const Ref<Canvas> canvas = child->GetComponent<Canvas>();
            const Ref<CanvasGroup> group = child->GetComponent<CanvasGroup>();
            if ((canvas && !canvas->Enabled()) || (group && group->Alpha() <= 0)) continue;
            widest = std::max(widest, RectTransform::Of(child)->WorldRect().width);
        }
        return place.LocalScale().x > 0 ? widest / place.LocalScale().x : widest;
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
    /// The room kept free on either side of a toast over a header, and how far a toast may shrink to fit there.
    float _headerMargin = 12, _smallestScale = 0.6F;
    /// For how many frames after a window or a scene opens its header is looked for.
    int _headerSearchFrames = 30;
    Spot _spot = Spot::Homepage;
    int _headerSearches = 0;
    Ref<RectTransform> _header;
    Ref<ScreenElement> _topScreen;
    Ref<ScreenDisplayer> _topDisplayer;
};
REFLECT(ToastPlace, _screenStack, _overHomepage, _overHeaderlessPopup, _overWindow, _overSceneHeader, _popupHeaderInset,
        _headerMargin, _smallestScale);

}  // namespace paxhaven
