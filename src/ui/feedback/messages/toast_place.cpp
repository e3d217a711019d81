#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "app/startup/in_game_loading.h"
#include "engine/core/time.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/interface_changes.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "progression/tutorial/dialog_panel.h"
#include "progression/tutorial/ftue_controller.h"
#include "ui/feedback/messages/generic_feedback_popup.h"
#include "ui/framework/navigation/screen_displayer.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/navigation/screen_stack_extensions.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"
#include "ui/shell/window_header.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {

/// Where toasts hang from: below the HUD's top bar and the buttons under it, or just above the button of its bottom bar
/// whose tap it answers; over a window, a popup or a scene, next to the control whose tap it answers, or below its
/// header, its tabs and the first row of its content, or anywhere in its body where that covers nothing, or right below
/// the header over that first row where the content leaves no other room, or over a list's rows below the headings of
/// its columns, which read as a part of the header; below a popup as small as a question, or as full as a licence's
/// congratulations; or under the buttons of a popup that has no header. Over a window that lists rows, as the offers or
/// the missions, at the foot of its list, at their usual size, at one place whatever the screen's size. A toast never
/// stands in a window's or a popup's header, nor covers the HUD's level, currencies and clock, nor over the airport's
/// view the tutorial's speaker.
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

    /// Windows and scenes are centred, so their headers lie at a fixed height above the middle of the screen until the
    /// header itself is found. A toast hangs from just below the header, over the top of the window's body: the header
    /// holds the window's title, its tabs and its close button, which the player reads and taps while the toast shows.
    void Place(Spot spot) {
        // A bar at the bottom of the screen, as the selected building's, leaves the HUD's top bar in sight, and the
        // toast below it, as over the homepage.
        if (spot == Spot::OverPopup && IsBarAtTheBottom(TopPopup())) spot = Spot::Homepage;
        // A panel that opens inside a window, as the planning's contracts to plan, is a part of that window.
        if (spot == Spot::OverPopup && IsPartOfWindow(TopPopup())) spot = Spot::OverWindow;
        _spot = spot;
        _headerSearches = 0;
        _header = spot == Spot::OverPopup  ? TopPopupHeader()
                  : spot == Spot::Homepage ? nullptr
                                           : FrontmostWindowHeader();
        // A popup without a header, as a level-up's banner with its medal above it and its button below, keeps its
        // middle and its top for itself, and dims the HUD whose currencies show above it: the toast goes under the
        // popup's buttons, above the screen's bottom edge.
        if (spot == Spot::OverPopup && !_header) _spot = spot = Spot::OverHeaderlessPopup;
        RectTransform& place = GetRectTransform();
        place.SetLocalScale(Vector3(1, 1, 1));
        const Vector2 anchor{0.5F, spot == Spot::Homepage ? 1 : spot == Spot::OverHeaderlessPopup ? 0 : 0.5F};
        place.SetAnchorMin(anchor);
        place.SetAnchorMax(anchor);
        place.SetAnchoredPosition(spot == Spot::Homepage              ? _overHomepage
                                  : spot == Spot::OverHeaderlessPopup ? Vector2{0, _bottomMargin + _lowestToastHeight}
                                  : spot == Spot::OverWindow          ? _overWindow
                                                                      : _overSceneHeader);
        if (_header) FollowHeader();
        if (spot == Spot::OverHeaderlessPopup) FitUnderPopup();
    }

    Ref<ScreenElement> TopPopup() const {
        Ref<ScreenElement> top;
        for (const ElementInformation& entry : _screenStack->Elements()) {
            if (entry.Layer == BoxedEnum(ScreenLayer::Popup)) top = entry.Screen;
        }
        return top;
    }

    bool IsBarAtTheBottom(const Ref<ScreenElement>& popup) const {
        return popup && std::ranges::find(_barsAtTheBottom, popup) != _barsAtTheBottom.end();
    }

    bool IsPartOfWindow(const Ref<ScreenElement>& popup) const {
        return popup && std::ranges::find(_partsOfWindows, popup) != _partsOfWindows.end();
    }

    /// Whether the frontmost window is a list under the headings of its columns.
    bool IsHeadedList() const {
        const Ref<ScreenElement> top = FrontmostWindow();
        return top && std::ranges::find(_headedLists, top) != _headedLists.end();
    }

    /// The window or sub-window in front of the others, under any popup; none over the airport's view.
    Ref<ScreenElement> FrontmostWindow() const {
        Ref<ScreenElement> top;
        for (const ElementInformation& entry : _screenStack->Elements()) {
            if (entry.Layer == BoxedEnum(ScreenLayer::Window) || entry.Layer == BoxedEnum(ScreenLayer::SubWindow))
                top = entry.Screen;
        }
        return top;
    }

    /// Below a popup's or a window's buttons the toasts fade where they stand: a notice of a building opened with the
    /// level it brought rose, as it faded, across the level-up's Collect, and neither could be read.
    void LateUpdate() override {
        NoteAnsweredControl();
        PutAwayUnderTappedPopup();
        PutAwayWithItsWindow();
        _belowFrame = false;
        Arrange();
        LetToastsRise(_belowFrame ? 0 : RoomToRise());
    }

    /// How far the toasts may rise as they fade, in their own units: as far as leaves them as clear of what stands
    /// above them as they stand, a row, a header or the HUD's top bar, or the room kept below a header where they stand
    /// further off. The answer of a sign-in, right under the settings' Player ID row, rose over that row as it faded,
    /// and both were half seen. What the toasts already stand over is no bar to their rise.
    float RoomToRise() const {
        constexpr float kFree = std::numeric_limits<float>::infinity();
        const RectTransform& place = GetRectTransform();
        const std::optional<std::pair<Rect, float>> laidOut = ScreenAndUnit();
        const float toastUnit = place.LossyScale().y;
        if (!laidOut || toastUnit <= 0 || ShownToasts().empty()) return kFree;
        const auto& [screen, unit] = *laidOut;
        const Vector2 at = place.WorldRect().Center();
        const float width = ShownToastWidth() * place.LocalScale().x;
        const float from = at.x - width / 2, to = at.x + width / 2;
        // The nearest edge above the toasts' top, of what is drawn or tapped across their width.
        float nearest = kFree;
        const auto consider = [&](const Rect& box) {
            if (box.width <= 0 || box.height <= 0 || box.x >= to || box.Max().x <= from) return;
            if (box.y >= at.y - 0.5F) nearest = std::min(nearest, box.y);
        };
        if (_header && Canvas::Shows(&_header->GetSceneObject())) consider(_header->WorldRect());
        for (const Canvas* canvas : Canvas::All()) {
            if (!canvas->IsRoot() || !canvas->Enabled() || !Canvas::Shows(&canvas->GetSceneObject())) continue;
            for (const Ref<Graphic>& graphic : canvas->GetSceneObject().GetComponentsInChildren<Graphic>()) {
                const SceneObject& object = graphic->GetSceneObject();
                const RectTransform& rect = *RectTransform::Of(&object);
                // Only what lies above the toasts, across them, nearer than what is found already, is looked at closer.
                const Rect whole = rect.WorldRect();
                if (whole.y < at.y - 0.5F || whole.y >= nearest || whole.x >= to || whole.Max().x <= from) continue;
                // Not a backdrop, a window's body or a column, which hold the toasts rather than stand above them.
                if (whole.width >= screen.width / 2 || whole.height >= screen.height / 2) continue;
                if (object.IsChildOf(&GetSceneObject()) || !Canvas::Shows(&object) || IsFadedOut(object)) continue;
                const Ref<Text> text = object.GetComponent<Text>();
                if ((text && text->GetText().empty()) || graphic->GetColor().a <= 0) continue;
                consider(CoveredBy(rect, text.Get()));
            }
        }
        if (nearest == kFree) return kFree;
        const float gap = nearest - at.y;
        return std::max(gap - std::min(gap, _belowHeader * unit), 0.0F) / toastUnit;
    }

    /// A popup is as high as its content, so its header is found where it is, and followed while it pops in; a toast
    /// that comes later is fitted to the header as it shows.
    void Arrange() {
        if (_spot == Spot::OverHeaderlessPopup) {
            // A popup may show its header a few frames after it opens, as it pops in.
            if (_headerSearches < _headerSearchFrames) {
                ++_headerSearches;
                if (TopPopupHeader()) return Place(Spot::OverPopup);
            }
            FitToastsInto(std::nullopt, 1);
            FitUnderPopup();
            return;
        }
        // A window or a scene may be laid out a few frames after it opens.
        const bool windowed = _spot == Spot::OverWindow || _spot == Spot::OverSceneHeader;
        if (!_header && windowed && _headerSearches < _headerSearchFrames) {
            ++_headerSearches;
            _header = FrontmostWindowHeader();
        }
        // Only a toast below a header may answer a control in one of the columns under it.
        if (_header) {
            FollowHeader();
        } else {
            FitToastsInto(std::nullopt, 1);
            if (windowed) KeepOffSpeakerOverWindow();
        }
        if (_spot == Spot::Homepage && !AboveAnsweredInHudBar()) KeepClearOfSpeaker();
    }

    /// Over a window or a scene that shows no header, as the builder's catalogue under the airport's view, the toasts
    /// keep off the tutorial's speaker along the height they hang at, shrunk if need be: a notice stood over her card.
    void KeepOffSpeakerOverWindow() {
        RectTransform& place = GetRectTransform();
        const Vector2 base = _spot == Spot::OverWindow ? _overWindow : _overSceneHeader;
        if (place.AnchoredPosition() != base) place.SetAnchoredPosition(base);
        if (place.LocalScale().x != 1) place.SetLocalScale(Vector3(1, 1, 1));
        const std::optional<std::pair<Vector2, float>> beside = BesideSpeaker(place.WorldRect().Center(), 1);
        if (!beside) return;
        place.SetLocalScale(Vector3(beside->second, beside->second, 1));
        place.SetPosition(place.Position() + Vector3(beside->first - place.WorldRect().Center(), 0));
    }

    /// Over the airport's view the answer to a tap on a button of the HUD's bottom bar, as the shop's refusal while a
    /// lesson runs, stands just above that button, where the player's eye is, as far to a side as keeps it on the
    /// screen: at the top of the screen, far from the finger, a player tapped the button again and again and took the
    /// refusal for nothing at all. Where the tutorial's speaker stands there, it goes to its usual place.
    bool AboveAnsweredInHudBar() {
        const Ref<UIManager>& ui = UIManager::Instance();
        const Ref<RectTransform> bar = ui ? ui->HudBottomBar() : nullptr;
        if (!_answered || !bar || !_answered->IsChildOf(&bar->GetSceneObject()) || !Canvas::Shows(_answered.Get()))
            return false;
        const std::optional<std::pair<Rect, float>> laidOut = ScreenAndUnit();
        if (!laidOut) return false;
        const auto& [screen, unit] = *laidOut;
        RectTransform& place = GetRectTransform();
        const Rect control = RectTransform::Of(_answered.Get())->WorldRect();
        const float width = ShownToastWidth() * place.LocalScale().x,
                    height = ShownToastHeight() * place.LocalScale().y;
        const float margin = _speakerMargin * unit;
        const float left = screen.x + margin + width / 2, right = screen.Max().x - margin - width / 2;
        const Vector2 at{left <= right ? std::clamp(control.Center().x, left, right) : screen.Center().x,
                         control.Max().y + _aboveControl * unit + height};
        if (at.y > screen.Max().y) return false;
        const Rect toasts{at.x - width / 2 - margin, at.y - height - margin, width + 2 * margin, height + 2 * margin};
        if (std::ranges::any_of(SpeakerParts(), [&](const Rect& part) { return part.Overlaps(toasts); })) return false;
        place.SetPosition(place.Position() + Vector3(at - place.WorldRect().Center(), 0));
        return true;
    }

    /// The screen's rectangle the toasts hang in, and the world size of one of its layout units; none before it is laid
    /// out.
    std::optional<std::pair<Rect, float>> ScreenAndUnit() const {
        const SceneObject* parent = GetSceneObject().Parent();
        const Ref<RectTransform> screenPlace = parent ? RectTransform::Of(parent) : nullptr;
        if (!screenPlace || screenPlace->Size().y <= 0) return std::nullopt;
        const Rect screen = screenPlace->WorldRect();
        const float unit = screen.height / screenPlace->Size().y;
        if (unit <= 0) return std::nullopt;
        return std::pair{screen, unit};
    }

    /// Over the airport's view the toasts keep clear of the tutorial's speaker, her card and her nameplate, as where
    /// she stands at the top of the screen while the control she points at lies low: along their usual height, as near
    /// to their usual place as that leaves them clear of her, or else just below her. A notice of a shop just opened
    /// touched her nameplate.
    void KeepClearOfSpeaker() {
        RectTransform& place = GetRectTransform();
        const Ref<FTUEController>& tutorial = FTUEController::Instance();
        std::vector<Rect> parts;
        if (tutorial && tutorial->Dialog() && !ShownToasts().empty()) parts = tutorial->Dialog()->ShownParts();
        if (parts.empty()) {
            if (place.AnchoredPosition() != _overHomepage) place.SetAnchoredPosition(_overHomepage);
            return;
        }
        const std::optional<std::pair<Rect, float>> laidOut = ScreenAndUnit();
        if (!laidOut) return;
        const auto& [screen, unit] = *laidOut;
        const Vector2 home = place.AnchoredPosition() == _overHomepage
                                 ? place.WorldRect().Center()
                                 : place.WorldRect().Center() + (_overHomepage - place.AnchoredPosition()) * unit;
        const float width = ShownToastWidth() * place.LocalScale().x,
                    height = ShownToastHeight() * place.LocalScale().y;
        const float margin = _speakerMargin * unit, step = _clearStep * unit;
        const auto clear = [&](Vector2 at) {
            const Rect toasts{at.x - width / 2 - margin, at.y - height - margin, width + 2 * margin,
                              height + 2 * margin};
            return std::ranges::none_of(parts, [&](const Rect& part) { return part.Overlaps(toasts); });
        };
        std::optional<Vector2> point;
        if (clear(home)) point = home;
        const float left = screen.x + margin + width / 2, right = screen.Max().x - margin - width / 2;
        for (float away = step; !point && (home.x - away >= left || home.x + away <= right); away += step) {
            if (home.x + away <= right && clear({home.x + away, home.y}))
                point = Vector2{home.x + away, home.y};
            else if (home.x - away >= left && clear({home.x - away, home.y}))
                point = Vector2{home.x - away, home.y};
        }
        if (!point) {
            float lowest = home.y;
            for (const Rect& part : parts) lowest = std::min(lowest, part.y);
            const Vector2 below{home.x, lowest - margin};
            if (below.y - height >= screen.y + _bottomMargin * unit) point = below;
        }
        const Vector2 at = point.value_or(home);
        place.SetPosition(place.Position() + Vector3(at - place.WorldRect().Center(), 0));
    }

    /// The search for a screen's object goes over the whole scene, so it is kept while that screen lives. A popup is
    /// shown by a displayer of its element, or is a screen of the interface's own, as the contract's popup.
    Ref<RectTransform> TopPopupHeader() {
        Ref<ScreenElement> top;
        for (const ElementInformation& entry : _screenStack->Elements()) {
            if (entry.Layer == BoxedEnum(ScreenLayer::Popup)) top = entry.Screen;
        }
        if (!top) return nullptr;
        if (top != _topScreen || !_topPopup) {
            _topScreen = top;
            _topPopup = nullptr;
            for (const Ref<ScreenDisplayer>& displayer : FindObjectsOfType<ScreenDisplayer>(Inactive::Include)) {
                if (displayer->Element() == top) {
                    _topPopup = Ref<SceneObject>(&displayer->GetSceneObject());
                    break;
                }
            }
            for (const Ref<UIScreen>& screen : FindObjectsOfType<UIScreen>(Inactive::Include)) {
                if (_topPopup) break;
                if (screen->Element() == top) _topPopup = Ref<SceneObject>(&screen->GetSceneObject());
            }
        }
        if (!_topPopup) return nullptr;
        const SceneObject* header = FindWindowHeader(*_topPopup);
        return header ? RectTransform::Of(header) : nullptr;
    }

    /// The object of the outermost canvas that draws this one, as a window's own.
    static const SceneObject* RootCanvasOf(const SceneObject& object) {
        const SceneObject* root = nullptr;
        for (const Canvas* canvas = Canvas::Of(object); canvas;
             canvas = Canvas::Of(canvas->GetSceneObject().Parent())) {
            root = &canvas->GetSceneObject();
            if (canvas->IsRoot()) break;
        }
        return root;
    }

    /// A toast that comes right after a tap answers the control tapped, and is shown next to it until a tap on another;
    /// one that comes by itself, after a tap on the HUD or on a screen that closed, or once the player has tapped on,
    /// goes to its usual place. Right after is within a few frames, or within a moment for an answer that takes a few
    /// frames of work, or as the loading overlay that the tap put up goes, as a sign-in's, which says so on the button
    /// tapped.
    void NoteAnsweredControl() {
        std::vector<Ref<RectTransform>> shown = ShownToasts();
        const bool arrived = std::ranges::any_of(shown, [&](const Ref<RectTransform>& toast) {
            return std::ranges::find(_shownBefore, toast) == _shownBefore.end();
        });
        const std::int64_t click = EventSystem::LastClickFrame();
        if (click != _seenClick) {
            _seenClick = click;
            _seenClickTime = Time::UnscaledNow();
            _shownBeforeClick = _shownBefore;
        }
        const bool withinAMoment = JustClicked();
        // A tap whose work puts up the loading overlay, as a sign-in that links an account and sends the save, is
        // answered when that work ends, however long it took on this machine.
        const bool working = InGameLoading::InProgress().Value();
        if (working && !_wasWorking) _workingClick = withinAMoment ? click : -1;
        if (!working && _wasWorking) _workEnded = Time::UnscaledNow();
        _wasWorking = working;
        std::erase_if(_arrivedOver,
                      [&](const ArrivedOver& entry) { return std::ranges::find(shown, entry.first) == shown.end(); });
        for (const Ref<RectTransform>& toast : shown)
            if (std::ranges::find(_shownBefore, toast) == _shownBefore.end())
                _arrivedOver.emplace_back(toast, FrontmostWindow());
        if (arrived) {
            const bool afterItsWork =
                click >= 0 && click == _workingClick &&
                (working || Time::UnscaledNow() - _workEnded <= static_cast<double>(_answerSeconds));
            const bool justTapped = withinAMoment || afterItsWork;
            _answered = justTapped ? EventSystem::LastClicked() : nullptr;
            _answeredClick = click;
            _untapped = !justTapped;
            if (_answered) NoteRaisedIn(*_answered, shown);
        }
        // The same control tapped again gets the same answer, from the toast that shows already.
        if (click != _answeredClick && EventSystem::LastClicked() == _answered) _answeredClick = click;
        if (shown.empty() || click != _answeredClick) _answered = nullptr;
        _shownBefore = std::move(shown);
    }

    /// The toasts that a tap on a control in a window brought, and that window, as one tab of the missions: they go
    /// with it, put away as soon as another window takes its place or covers it, as the next tab does. A notice
    /// of the main missions' reward lay across the daily gift of the next tab. A window closed to the airport's view,
    /// or a popup that opens over it by itself, leaves them to their time.
    void NoteRaisedIn(const SceneObject& control, const std::vector<Ref<RectTransform>>& shown) {
        _raisedIn = nullptr;
        _raisedToasts.clear();
        for (const SceneObject* at = &control; at; at = at->Parent()) {
            const Ref<UIScreen> screen = at->GetComponent<UIScreen>();
            if (!screen || !screen->Element()) continue;
            if (screen->GetLayer() != ScreenLayer::Window && screen->GetLayer() != ScreenLayer::SubWindow) return;
            _raisedIn = screen->Element();
            break;
        }
        if (!_raisedIn) return;
        for (const Ref<RectTransform>& toast : shown)
            if (std::ranges::find(_shownBefore, toast) == _shownBefore.end()) _raisedToasts.push_back(toast);
    }

    /// Whether the last click came within a few frames, or within a moment.
    bool JustClicked() const {
        const std::int64_t click = EventSystem::LastClickFrame();
        return click >= 0 && (click >= Time::FrameCount() - _answerFrames ||
                              Time::UnscaledNow() - _seenClickTime <= static_cast<double>(_answerSeconds));
    }

    /// The toasts that came over a window and showed before a tap that opens a popup over that window, as the next
    /// contract's from the list of offers, are put away as it opens: they spoke of what lies under it. A notice of a
    /// contract just signed stood over the next one's terms, beside its button to sign, as if that one were signed.
    /// What the tap itself brings, toasts of another window, and a popup that opens by itself, as a level-up's, are
    /// left to their time.
    void PutAwayUnderTappedPopup() {
        const Ref<ScreenElement> top = TopPopup();
        const bool opened = top && top != _popupBefore && !IsBarAtTheBottom(top) && !IsPartOfWindow(top);
        _popupBefore = top;
        const Ref<ScreenElement> window = FrontmostWindow();
        if (!opened || !window || !JustClicked()) return;
        for (const Ref<RectTransform>& toast : std::exchange(_shownBeforeClick, {})) {
            const auto over = std::ranges::find(_arrivedOver, toast, &ArrivedOver::first);
            if (toast && over != _arrivedOver.end() && over->second == window && IsToastShown(toast->GetSceneObject()))
                PutAwayToast(toast);
        }
    }

    void PutAwayWithItsWindow() {
        std::erase_if(_raisedToasts,
                      [](const Ref<RectTransform>& toast) { return !toast || !IsToastShown(toast->GetSceneObject()); });
        if (_raisedToasts.empty() || _spot == Spot::Homepage) {
            _raisedIn = nullptr;
            _raisedToasts.clear();
        }
        if (!_raisedIn || _spot != Spot::OverWindow || _raisedIn->IsVisible().Value()) return;
        for (const Ref<RectTransform>& toast : std::exchange(_raisedToasts, {})) PutAwayToast(toast);
        _raisedIn = nullptr;
    }

    /// Where the lists that the toasts stand over have scrolled to, each list's content in its view.
    std::vector<std::pair<Ref<ScrollRect>, Vector2>> ScrolledUnder(const Rect& toasts) const {
        std::vector<std::pair<Ref<ScrollRect>, Vector2>> lists;
        for (const Canvas* canvas : Canvas::All()) {
            if (!canvas->IsRoot() || !canvas->Enabled() || !Canvas::Shows(&canvas->GetSceneObject())) continue;
            for (const Ref<ScrollRect>& list : canvas->GetSceneObject().GetComponentsInChildren<ScrollRect>()) {
                const RectTransform* view = RectTransform::Of(&list->GetSceneObject());
                if (!list->Content() || !view || !Canvas::Shows(&list->GetSceneObject())) continue;
                if (view->WorldRect().Overlaps(toasts)) lists.emplace_back(list, list->Content()->AnchoredPosition());
            }
        }
        return lists;
    }

    /// Toasts over a list that the player scrolls stay where they stand, rather than follow the rows that move under
    /// them, unclipped by the list, or look for another place as they go by: a mission's reward climbed with the rows
    /// as the list was wheeled. They stand there until the window, the toasts or the control they answer change, or
    /// the lists stand again where they stood before they moved.
    std::optional<Vector2> HeldOverScroll(const Rect& header) {
        const RectTransform& place = GetRectTransform();
        const std::vector<Ref<RectTransform>> shown = ShownToasts();
        // With no toast to place, no list is looked at: the search goes over every canvas.
        if (shown.empty()) {
            _lists.clear();
            _held.reset();
            return std::nullopt;
        }
        const Vector2 at = place.WorldRect().Center();
        const float width = ShownToastWidth() * place.LocalScale().x;
        const float height = ShownToastHeight() * place.LocalScale().y;
        const auto moved = [](const std::vector<ListAt>& from, const std::vector<ListAt>& to) {
            return std::ranges::any_of(to, [&](const ListAt& list) {
                const auto before = std::ranges::find(from, list.first, &ListAt::first);
                return before != from.end() && glm::length(before->second - list.second) > 0.5F;
            });
        };
        std::vector<ListAt> before =
            std::exchange(_lists, ScrolledUnder(Rect{at.x - width / 2, at.y - height, width, height}));
        HeldPlace key{header, _answered, shown, place.LocalScale().x};
        if (_held && _held->header == key.header && _held->answered == key.answered && _held->toasts == key.toasts &&
            _held->scale == key.scale) {
            // Lists back where they stood before they moved were not scrolled, as the offers' list, whose rows move
            // for the frame in which it binds a signed contract's row anew: the toasts go where they belong again,
            // where they stayed over that signed row for as long as they showed.
            if (moved(_held->lists, _lists)) return _held->point;
            _held.reset();
            return std::nullopt;
        }
        _held.reset();
        if (!moved(before, _lists)) return std::nullopt;
        key.point = at;
        key.lists = std::move(before);
        _held = std::move(key);
        return _held->point;
    }

    /// Below the header, its row of tabs and the first row of the window's content, its middle under the header's;
    /// or, for the toast that answers a tap on a control in the window's body, just below that control, or above it
    /// where the window ends below it: what the player reads first in a window, its title, its tabs, the headings of
    /// its columns or sections, stays in sight, and the answer shows where the player looks. A toast wider than the
    /// header, over a narrow popup, is made smaller until it fits rather than stand out on either side.
    void FollowHeader() {
        const RectTransform& header = *_header;
        const Rect area = header.WorldRect();
        if (header.Size().y <= 0 || area.height <= 0 || area.width <= 0) return;  // not laid out yet
        const float scale = area.height / header.Size().y;
        RectTransform& place = GetRectTransform();
        const std::optional<Rect> column = ColumnOfAnswered(header, scale);
        FitToastsInto(column, scale);
        const float width = std::max(ShownToastWidth(), 1.0F);
        const float fit = std::clamp((area.width - 2 * _headerMargin * scale) / width, _smallestScale, 1.0F);
        _fit = fit;
        float shownAt = fit;
        const float top = std::min(area.y, BottomOfTabsBelow(header, scale));
        Vector2 point{area.Center().x, top - _belowHeader * scale};
        if (const std::optional<Vector2> near = NextToAnswered(header, top, scale, width * fit, column)) {
            // Above a control at the window's foot, the last thing in it, the notice moves only to a place that covers
            // nothing, or under the window; otherwise it stays by the control as it is.
            const bool below = near->y < RectTransform::Of(_answered.Get())->WorldRect().y;
            point = ClearOfContent(header, top, scale, width * fit, *near, column,
                                   below ? Otherwise::Least : Otherwise::BelowWindow);
            shownAt *= _clearFit;
        } else {
            if (!_shownBefore.empty()) {
                point.y = BottomOfFirstRow(header, top, scale) - _belowHeader * scale;
                // Over a popup, as a contract's, whose terms fill its body, or a scene, the notice keeps to its place
                // unless a place near it covers none of their words and pictures; over a popup whose body has no such
                // place, as a licence's congratulations with its badge right under the header, it hangs below the
                // popup where the room down to the screen's edge takes it.
                point = ClearOfContent(header, top, scale, width * fit, point, {},
                                       _spot == Spot::OverWindow  ? Otherwise::OverFirstRow
                                       : _spot == Spot::OverPopup ? Otherwise::BelowPopup
                                                                  : Otherwise::Stay);
                shownAt *= _clearFit;
            }
            if (_spot == Spot::OverPopup)
                if (const std::optional<Vector2> below = BelowSmallPopup(header, point, width * fit)) {
                    shownAt = 1;
                    point = *below;
                }
        }
        const std::optional<std::pair<Vector2, float>> off =
            _spot == Spot::OverWindow ? AtTheListsFoot(area) : std::nullopt;
        if (off) std::tie(point, shownAt) = *off;
        // A notice that answers no tap, as the one that says why Escape is off, covers no control of the window or the
        // scene in front, wherever it was to stand: over a window whose rows fill its body every place is a row that
        // opens, and the notice stood over one the player was about to tap; over the settings, moved along its
        // height off her card, it stood over their Credits. It goes into the header's free room then.
        const bool untapped = (_spot == Spot::OverWindow || _spot == Spot::OverSceneHeader) && _untapped && !_answered;
        std::optional<std::pair<Vector2, float>> band;
        if (untapped && CoversFrontControl(header, point, shownAt)) band = InHeaderBand(header, scale);
        if (band) std::tie(point, shownAt) = *band;
        // Her words are what the player reads while the lesson runs: a notice over a scene, as the builder's, stood
        // over her card.
        if (const std::optional<std::pair<Vector2, float>> beside = BesideSpeaker(point, shownAt)) {
            std::tie(point, shownAt) = *beside;
            if (untapped && !band && CoversFrontControl(header, point, shownAt)) band = InHeaderBand(header, scale);
            if (band) std::tie(point, shownAt) = *band;
        }
        if (shownAt != place.LocalScale().x) place.SetLocalScale(Vector3(shownAt, shownAt, 1));
        if (const std::optional<Vector2> held = HeldOverScroll(area)) point = *held;
        place.SetPosition(place.Position() + Vector3(point - place.WorldRect().Center(), 0));
        // At a list's foot, in the header or below the window they fade where they stand, rather than rise over the
        // rows or into the balances.
        if (const SceneObject* frame = header.GetSceneObject().Parent())
            _belowFrame = off || band || point.y <= RectTransform::Of(frame)->WorldRect().y + 0.5F;
    }

    /// Whether the toasts, hung from `point` at `scale`, would lie over a control of the window in front, or of the
    /// scene whose header that is, a row that opens as much as a button.
    bool CoversFrontControl(const RectTransform& header, Vector2 point, float scale) {
        const SceneObject* frame = header.GetSceneObject().Parent();
        const SceneObject* window = _spot == Spot::OverWindow ? FrontmostWindowObject()
                                    : frame                   ? frame->Parent()
                                                              : nullptr;
        const float w = ShownToastWidth() * scale, h = ShownToastHeight() * scale;
        if (!window || w <= 0 || h <= 0) return false;
        const Rect toasts{point.x - w / 2, point.y - h, w, h};
        return std::ranges::any_of(window->GetComponentsInChildren<Selectable>(), [&](const Ref<Selectable>& control) {
            const SceneObject& object = control->GetSceneObject();
            if (!Canvas::Shows(&object) || IsFadedOut(object)) return false;
            const Rect box = RectTransform::Of(&object)->WorldRect();
            return box.width > 0 && box.height > 0 && box.Overlaps(toasts);
        });
    }

    /// Where the toasts hang from in the window's header, in the room that its title, its buttons and the tutorial's
    /// speaker leave in it, as large as that room takes, at most as large as over the body, never smaller than they
    /// may shrink below a header; none where that room is too small.
    std::optional<std::pair<Vector2, float>> InHeaderBand(const RectTransform& header, float scale) const {
        const Rect area = header.WorldRect();
        const float width = ShownToastWidth(), height = ShownToastHeight();
        const float margin = _headerMargin * scale;
        if (width <= 0 || height <= 0 || area.height <= 2 * margin) return std::nullopt;
        // What the band holds: its words and small pictures, as the title and its icon, and its buttons; and the
        // speaker, who may stand over it.
        std::vector<Rect> taken = SpeakerParts();
        for (const Ref<Graphic>& graphic : header.GetSceneObject().GetComponentsInChildren<Graphic>()) {
            const SceneObject& object = graphic->GetSceneObject();
            if (!Canvas::Shows(&object) || IsFadedOut(object) || graphic->GetColor().a <= 0) continue;
            const Ref<Text> text = object.GetComponent<Text>();
            if (text && text->GetText().empty()) continue;
            const Rect box = CoveredBy(*RectTransform::Of(&object), text.Get());
            if (box.width > 0 && box.height > 0 && (text || box.width < area.width / 2)) taken.push_back(box);
        }
        const float low = area.y + margin, high = area.Max().y - margin;
        const std::optional<std::pair<Vector2, float>> found =
            WidestClearStretch(Rect{area.x + margin, low, area.width - 2 * margin, high - low}, taken, margin, _fit);
        if (!found) return std::nullopt;
        return std::pair{Vector2{found->first.x, area.Center().y + height * found->second / 2}, found->second};
    }

    /// Where the toasts hang from in the widest stretch of `strip`, across its height, that none of `taken` meets, with
    /// `margin` kept from them: in the middle of the strip where that stretch holds them there, else in the middle of
    /// the stretch; as large as the stretch and the strip's height take, at most as large as `most`, never smaller than
    /// they may shrink below a header; none where that room is too small.
    std::optional<std::pair<Vector2, float>> WidestClearStretch(const Rect& strip, const std::vector<Rect>& taken,
                                                                float margin, float most) const {
        const float width = ShownToastWidth(), height = ShownToastHeight();
        if (width <= 0 || height <= 0 || strip.width <= 0 || strip.height <= 0) return std::nullopt;
        std::vector<std::pair<float, float>> blocked;
        for (const Rect& box : taken)
            if (box.y < strip.Max().y && box.Max().y > strip.y)
                blocked.emplace_back(box.x - margin, box.Max().x + margin);
        std::ranges::sort(blocked);
        float from = strip.x, bestFrom = 0, bestTo = 0;
        for (const auto& [start, end] : blocked) {
            if (start - from > bestTo - bestFrom) std::tie(bestFrom, bestTo) = std::pair{from, start};
            from = std::max(from, end);
        }
        if (strip.Max().x - from > bestTo - bestFrom) std::tie(bestFrom, bestTo) = std::pair{from, strip.Max().x};
        const float fit = std::min({most, (bestTo - bestFrom) / width, strip.height / height});
        if (fit < _smallestScale) return std::nullopt;
        const float half = width * fit / 2;
        const float x = std::clamp(strip.Center().x, bestFrom + half, bestTo - half);
        return std::pair{Vector2{x, strip.Max().y}, fit};
    }

    /// Where the toasts hang from, along the height they stand at, to keep off the tutorial's speaker, her card and
    /// her nameplate, which she taps and reads while they show; none where they meet none of it, or find no room.
    std::optional<std::pair<Vector2, float>> BesideSpeaker(Vector2 point, float scale) const {
        const std::vector<Rect> speaker = SpeakerParts();
        const std::optional<std::pair<Rect, float>> laidOut = ScreenAndUnit();
        const float w = ShownToastWidth() * scale, h = ShownToastHeight() * scale;
        if (speaker.empty() || !laidOut || w <= 0 || h <= 0) return std::nullopt;
        const Rect toasts{point.x - w / 2, point.y - h, w, h};
        if (std::ranges::none_of(speaker, [&](const Rect& part) { return part.Overlaps(toasts); })) return std::nullopt;
        const auto& [screen, unit] = *laidOut;
        const float margin = _speakerMargin * unit;
        const Rect strip{screen.x + margin, toasts.y, screen.width - 2 * margin, h};
        const std::optional<std::pair<Vector2, float>> found = WidestClearStretch(strip, speaker, margin, scale);
        if (!found) return std::nullopt;
        // Along the same top; a toast that shrinks to fit keeps its top where it was.
        return std::pair{Vector2{found->first.x, point.y}, found->second};
    }

    /// Whether the frontmost window lists rows that the player reads one after the other, as the offers or the
    /// missions.
    bool IsListWindow() const {
        const Ref<ScreenElement> top = FrontmostWindow();
        return top && std::ranges::find(_listWindows, top) != _listWindows.end();
    }

    /// The object of the frontmost window's screen, found again only when another window comes to the front.
    const SceneObject* FrontmostWindowObject() {
        const Ref<ScreenElement> top = FrontmostWindow();
        if (!top) return nullptr;
        if (top != _windowScreen || !_windowObject) {
            _windowScreen = top;
            _windowObject = nullptr;
            for (const Ref<UIScreen>& screen : FindObjectsOfType<UIScreen>(Inactive::Include))
                if (screen->Element() == top) {
                    _windowObject = Ref<SceneObject>(&screen->GetSceneObject());
                    break;
                }
        }
        return _windowObject.Get();
    }

    /// What the window's interface draws over it, as the balances above the windows, and the tutorial's speaker, that
    /// the toasts keep clear of off a window; not a veil or a backdrop as large as the screen.
    static std::vector<Rect> DrawnOverWindow(const SceneObject& window, const Rect& screen) {
        std::vector<Rect> drawn;
        const auto small = [&](const Rect& box) {
            return box.width > 0 && box.height > 0 && box.width < screen.width / 2 && box.height < screen.height / 2;
        };
        const SceneObject* root = RootCanvasOf(window);
        for (const SceneObject* at = &window; at && at != root && at->Parent(); at = at->Parent()) {
            const std::vector<SceneObject*>& layers = at->Parent()->Children();
            for (auto later = std::ranges::find(layers, at); later != layers.end(); ++later) {
                if (*later == at || !Canvas::Shows(*later)) continue;
                for (const Ref<Graphic>& graphic : (*later)->GetComponentsInChildren<Graphic>()) {
                    const SceneObject& object = graphic->GetSceneObject();
                    if (!Canvas::Shows(&object) || IsFadedOut(object)) continue;
                    if (const Rect box = RectTransform::Of(&object)->WorldRect(); small(box)) drawn.push_back(box);
                }
            }
        }
        for (const Rect& part : SpeakerParts()) drawn.push_back(part);
        return drawn;
    }

    /// Where the tutorial's speaker, her card and her nameplate show; nothing while she does not, as while the
    /// tutorial's layer steps aside for the settings: kept clear of there, a notice went over the settings' Credits.
    static std::vector<Rect> SpeakerParts() {
        const Ref<FTUEController>& tutorial = FTUEController::Instance();
        if (!tutorial || !tutorial->Dialog() || IsFadedOut(tutorial->Dialog()->GetSceneObject())) return {};
        return tutorial->Dialog()->ShownParts();
    }

    /// Over a window that lists rows, as the offers with the headings of their columns or the day's missions under
    /// their gift, the toasts stand at one place whatever the size of the screen: at the foot of the window's list,
    /// in the middle of the window, at their usual size, over the last of the rows that show, which the player reads
    /// last; a contract's notice below the header stood over the next offer's aircraft and time of day, and a
    /// mission's reward across the gift's gauge, just where the player reads next, while off the window, in the room
    /// that the screen left there, it stood small beside the balances in one window and far from the list in another.
    /// They rise from that foot only as far as covers none of the buttons of those rows, nor what is drawn over the
    /// window, as the tutorial's speaker. Found again every few frames, or when the window, the toasts or the speaker
    /// change.
    std::optional<std::pair<Vector2, float>> AtTheListsFoot(const Rect& header) {
        const SceneObject* window = IsListWindow() ? FrontmostWindowObject() : nullptr;
        const std::optional<std::pair<Rect, float>> laidOut = ScreenAndUnit();
        const float width = ShownToastWidth(), height = ShownToastHeight();
        if (!window || !laidOut || width <= 0 || height <= 0) return std::nullopt;
        const auto& [screen, unit] = *laidOut;
        // The window as drawn: its header and its body under it.
        Rect box = header;
        for (const SceneObject* part : window->Children()) {
            if (!Canvas::Shows(part)) continue;
            const Rect area = RectTransform::Of(part)->WorldRect();
            if (area.width <= 0 || area.height <= 0) continue;
            box = Rect::FromMinMax(glm::min(box.Min(), area.Min()), glm::max(box.Max(), area.Max()));
        }
        // The speaker's card grows and moves over a few frames as she comes, and is looked at again as it does.
        const FootKey key{box, width, height, SpeakerParts()};
        if (_footSearch && _footSearch->key == key && Time::FrameCount() - _footSearch->frame < _clearFrames)
            return _footSearch->found;
        _footSearch = {key, Time::FrameCount(), std::nullopt};
        // The list's view is the lowest that spans most of the window; its rows end above what the window shows under
        // them, as the offers' figures and their buttons to skip the wait.
        std::optional<Rect> list;
        for (const Ref<ScrollRect>& scroll : window->GetComponentsInChildren<ScrollRect>()) {
            if (!Canvas::Shows(&scroll->GetSceneObject())) continue;
            const Rect view = RectTransform::Of(&scroll->GetSceneObject())->WorldRect();
            if (view.width < box.width / 2 || view.height <= 0) continue;
            if (!list || view.y < list->y) list = view;
        }
        const float fit = std::min(_fit, 1.0F), w = width * fit, h = height * fit;
        const float margin = _headerMargin * unit, step = _clearStep * unit;
        // Their foot on the list's, off the edge of the window's body where it has no list.
        const float foot = (list ? list->y + _rowTouch * unit : box.y + margin) + h, ceiling = header.y - margin;
        if (foot > ceiling) return std::nullopt;
        const auto small = [&](const Rect& part) {
            return part.width > 0 && part.height > 0 && part.width < box.width / 2 && part.height < screen.height / 2;
        };
        std::vector<Rect> kept = DrawnOverWindow(*window, screen);
        for (const Ref<Selectable>& control : window->GetComponentsInChildren<Selectable>()) {
            const SceneObject& object = control->GetSceneObject();
            if (!Canvas::Shows(&object) || IsFadedOut(object)) continue;
            if (const Rect part = RectTransform::Of(&object)->WorldRect(); small(part)) kept.push_back(part);
        }
        const float x = box.Center().x;
        Vector2 point{x, foot};
        for (float y = foot; y <= ceiling + 0.5F; y += step) {
            const Rect toasts{x - w / 2 - margin, y - h - margin, w + 2 * margin, h + 2 * margin};
            if (std::ranges::none_of(kept, [&](const Rect& part) { return part.Overlaps(toasts); })) {
                point.y = y;
                break;
            }
        }
        return _footSearch->found = std::pair{point, fit};
    }

    /// What a graphic covers of the screen: its box, or for a line of text laid out wider than its words, as a title
    /// across a header, only as much of it as its words take.
    static Rect CoveredBy(const RectTransform& rect, const Text* text) {
        Rect box = rect.WorldRect();
        if (text) {
            const float words = text->PreferredWidth() * rect.LossyScale().x;
            if (words > 0 && words < box.width) {
                box.x += (box.width - words) * text->Alignment().x;
                box.width = words;
            }
        }
        return box;
    }

    /// Where the toasts go when no place near the one wanted covers none of the window's words and pictures: to the
    /// place in the body that covers the least, if it covers much less than the one wanted (`Least`); anywhere in the
    /// body that covers nothing, as the room under the planning's ramps, else right below the header over the first row
    /// of the body, as a window whose content fills its body leaves no other (`OverFirstRow`), or for a list under the
    /// headings of its columns, which read as a part of the header, over its rows where wanted, off their buttons:
    /// never into the header, whose title and close button the player reads and taps while a notice shows; or nowhere,
    /// the toasts staying where they were wanted (`Stay`). `BelowWindow`, for toasts above a control at the window's
    /// foot, takes only a place that covers nothing, then the room just below the window, under the control, and
    /// otherwise stays. `BelowPopup` takes the room below the popup, then stays.
    enum class Otherwise { Least, OverFirstRow, Stay, BelowWindow, BelowPopup };

    /// Where the toasts hang from to cover none of the window's content, its texts, pictures and buttons, as the rows
    /// of a list: `wanted` where the toasts hung from there cover none; otherwise the nearest such place within the
    /// column that holds the control answered, or where that column has none, in the body beside it, or for a control
    /// in no column within the window's body below its header and tabs, not far above or below `wanted` and never
    /// over the control; then a place in the column of the control, or in the body, that covers none of its words and
    /// pictures but some of its buttons; where there is none, as `otherwise` says. A reward's notice under its row's
    /// Collect button covered the next row's rewards, a signed contract's the aircraft and the time of day of the rows
    /// of a full list, support's address the credits' row, a licence's notice above the button to sign the contract's
    /// earnings, the coupon's answer the title of a card of the next level. Found again every few frames, or when the
    /// window, its content, the toasts or the control answered change.
    Vector2 ClearOfContent(const RectTransform& header, float top, float scale, float width, Vector2 wanted,
                           const std::optional<Rect>& column, Otherwise otherwise) {
        const float height = ShownToastHeight() * _fit;
        const Rect area = header.WorldRect();
        const SceneObject* frame = header.GetSceneObject().Parent();
        const SceneObject* window = frame ? frame->Parent() : nullptr;
        if (!window || height <= 0 || width <= 0) {
            _clearFit = 1;
            return wanted;
        }
        // What a toast should not cover: texts with words and pictures of the body, not the backgrounds of rows, cards
        // and columns, wider than half the window or taller than two rows; and its controls, as a row's button. A ring
        // that fills round, as the summary of a time away's gauge of the time left, is a picture however tall: a
        // notice of a perfect contract stood across the top of it.
        std::vector<Rect> content, controls;
        const auto shown = [&](const SceneObject& object) {
            return !object.IsChildOf(&header.GetSceneObject()) && Canvas::Shows(&object) && !IsFadedOut(object);
        };
        const auto small = [&](const Rect& box) {
            return box.width > 0 && box.height > 0 && box.width < area.width / 2 &&
                   box.height <= 2 * _tallestRow * scale;
        };
        // A header that the airport's windows share stands apart from the body of each, on the canvas of the
        // control answered.
        const SceneObject* body = window;
        if (const SceneObject* own = _answered ? RootCanvasOf(*_answered) : nullptr; own && !window->IsChildOf(own))
            if (!own->IsChildOf(window)) body = own;
        // Words that say what a toast says, as the account's line that a sign-in's answer repeats, are no loss under
        // it: it may stand over them, by the button it answers, rather than in the room of another column.
        std::vector<std::string> said;
        for (const SceneObject* toast : OwnShownToasts())
            for (const Ref<Text>& line : toast->GetComponentsInChildren<Text>())
                if (!line->GetText().empty()) said.push_back(line->GetText());
        // The words of one row, as a summary's label and the figure at its end, read as one line: the room between
        // them is theirs. A notice of a perfect contract stood in a figures card of the summary of a time away,
        // between "Airliners landed" and its count.
        struct Line {
            const SceneObject* row;
            Rect box;
            int words;
        };
        std::vector<Line> lines;
        for (const Ref<Graphic>& graphic : body->GetComponentsInChildren<Graphic>()) {
            const SceneObject& object = graphic->GetSceneObject();
            const Ref<Text> text = object.GetComponent<Text>();
            if ((text && text->GetText().empty()) || !shown(object)) continue;
            if (text && std::ranges::find(said, text->GetText()) != said.end()) continue;
            const Rect box = CoveredBy(*RectTransform::Of(&object), text.Get());
            const Ref<Image> image = text ? nullptr : object.GetComponent<Image>();
            if (small(box) || (image && image->FillsRadially() && box.width < area.width / 2 && box.height > 0))
                content.push_back(box);
            const SceneObject* row = object.Parent();
            if (!text || !small(box) || !row || !row->GetComponent<LayoutRow>()) continue;
            const auto line = std::ranges::find(lines, row, &Line::row);
            if (line == lines.end()) {
                lines.push_back({row, box, 1});
            } else {
                line->box =
                    Rect::FromMinMax(glm::min(line->box.Min(), box.Min()), glm::max(line->box.Max(), box.Max()));
                ++line->words;
            }
        }
        for (const Line& line : lines)
            if (line.words > 1 && line.box.height <= 2 * _tallestRow * scale) content.push_back(line.box);
        for (const Ref<Selectable>& control : body->GetComponentsInChildren<Selectable>()) {
            const SceneObject& object = control->GetSceneObject();
            if (!shown(object)) continue;
            if (const Rect box = RectTransform::Of(&object)->WorldRect(); small(box)) controls.push_back(box);
        }
        // Content that moves, as the offers' list's rows for a frame while it binds a signed contract's row anew, is
        // looked at once it stands still, the toasts staying where they stand meanwhile, for a few frames at most:
        // the list had left the place over its first row free for that frame, and the notice stood there over the
        // signed row until the next search, seconds later on a loaded machine.
        const bool still = content == _lastContent && controls == _lastControls;
        _lastContent = content;
        _lastControls = controls;
        ClearSearch key{area, wanted, width, height, _answered, static_cast<int>(_shownBefore.size()), otherwise};
        key.content = content;
        key.controls = controls;
        // A window laid out again, as after a resize, may move its content a few frames after its header.
        if (_clearSearch && *_clearSearch == key && Time::FrameCount() - _clearFrame < _clearFrames) return _clearPoint;
        const bool sameScreen = _clearSearch && _clearSearch->header == key.header &&
                                _clearSearch->answered == key.answered && _clearSearch->toasts == key.toasts &&
                                _clearSearch->otherwise == key.otherwise;
        if (sameScreen && !still && _clearHolds < _mostClearHolds) {
            ++_clearHolds;
            return _clearPoint;
        }
        _clearHolds = 0;
        _clearSearch = std::move(key);
        _clearFrame = Time::FrameCount();
        _clearPoint = wanted;
        _clearFit = 1;
        const float gap = _rowTouch * scale;
        const auto covered = [&](Vector2 at, const std::vector<Rect>& boxes) {
            const Rect toasts{at.x - width / 2 - gap, at.y - height - gap, width + 2 * gap, height + 2 * gap};
            float sum = 0;
            for (const Rect& box : boxes) {
                const float w = std::min(box.Max().x, toasts.Max().x) - std::max(box.x, toasts.x);
                const float h = std::min(box.Max().y, toasts.Max().y) - std::max(box.y, toasts.y);
                if (w > 0 && h > 0) sum += w * h;
            }
            return sum;
        };
        if (covered(wanted, content) <= 0 && covered(wanted, controls) <= 0) return wanted;

        const float margin = _headerMargin * scale, step = _clearStep * scale;
        const float bottom =
            _answered ? BottomOfWindow(header, *_answered, scale) : RectTransform::Of(frame)->WorldRect().y;
        const Rect within = column.value_or(area);
        float left = within.x + margin + width / 2, right = within.Max().x - margin - width / 2;
        // Toasts fitted to a column fill its width: they go down its middle.
        if (left > right) left = right = within.Center().x;
        // Across the window as far as it goes, yet never far above or below the control: a notice far from it reads
        // as the answer to something else.
        const float highest = std::min(top - _belowHeader * scale, wanted.y + _clearReach * scale);
        const float lowest = std::max(bottom + margin + height, wanted.y - _clearReach * scale);
        // The nearest place that covers nothing; or else the nearest that covers no words or pictures, only buttons;
        // or else the one that covers the least, if that is much less. Each place is tried against what lies at its
        // height.
        struct Place {
            Vector2 at;
            std::size_t row;
        };
        struct Row {
            std::vector<Rect> content, controls;
        };
        std::vector<Row> rows;
        std::vector<Place> places;
        const std::optional<Rect> answered =
            _answered ? std::optional(RectTransform::Of(_answered.Get())->WorldRect()) : std::nullopt;
        for (float y = highest; y >= lowest; y -= step) {
            const float low = y - height - gap, high = y + gap;
            Row& row = rows.emplace_back();
            for (const Rect& box : content)
                if (box.y < high && box.Max().y > low) row.content.push_back(box);
            for (const Rect& box : controls)
                if (box.y < high && box.Max().y > low) row.controls.push_back(box);
            const bool byAnswered = answered && answered->y < high && answered->Max().y > low;
            for (float x = left; x <= right; x += step) {
                const float from = x - width / 2 - gap, to = x + width / 2 + gap;
                if (!byAnswered || answered->x >= to || answered->Max().x <= from)
                    places.push_back({{x, y}, rows.size() - 1});
            }
        }
        // What lies at a place's height is over the toasts where it meets them across.
        const auto overAt = [&](const Place& place, const std::vector<Rect> Row::* what) {
            const float from = place.at.x - width / 2 - gap, to = place.at.x + width / 2 + gap;
            float sum = 0;
            for (const Rect& box : rows[place.row].*what) {
                const float w = std::min(box.Max().x, to) - std::max(box.x, from);
                if (w > 0)
                    sum += w * (std::min(box.Max().y, place.at.y + gap) - std::max(box.y, place.at.y - height - gap));
            }
            return sum;
        };
        const auto touchesAt = [&](const Place& place, const std::vector<Rect> Row::* what) {
            const float from = place.at.x - width / 2 - gap, to = place.at.x + width / 2 + gap;
            return std::ranges::any_of(rows[place.row].*what,
                                       [&](const Rect& box) { return box.x < to && box.Max().x > from; });
        };
        std::optional<Vector2> clear, free;
        float clearAway = 0, freeAway = 0;
        for (const Place& place : places) {
            const Vector2 apart = place.at - wanted;
            const float away = apart.x * apart.x + apart.y * apart.y;
            if ((free && away >= freeAway && clear && away >= clearAway) || touchesAt(place, &Row::content)) continue;
            if (!free || away < freeAway) {
                free = place.at;
                freeAway = away;
            }
            if ((!clear || away < clearAway) && !touchesAt(place, &Row::controls)) {
                clear = place.at;
                clearAway = away;
            }
        }
        const auto touches = [&](Vector2 at, const std::vector<Rect>& boxes) {
            const Rect toasts{at.x - width / 2 - gap, at.y - height - gap, width + 2 * gap, height + 2 * gap};
            return std::ranges::any_of(boxes, [&](const Rect& box) {
                return std::min(box.Max().x, toasts.Max().x) > std::max(box.x, toasts.x) &&
                       std::min(box.Max().y, toasts.Max().y) > std::max(box.y, toasts.y);
            });
        };
        if (clear) return _clearPoint = *clear;
        // Right above the control, or above the buttons stacked over it, where what lies there leaves the room, as
        // the account's line that a sign-in's answer repeats over its two buttons: at the button, rather than in
        // another column.
        if (_answered) {
            Rect stack = *answered;
            std::optional<Vector2> atButton;
            for (int climbs = 0; climbs <= _mostStacked && !atButton; ++climbs) {
                const Vector2 above{std::clamp(wanted.x, left, right), stack.Max().y + _belowHeader * scale + height};
                if (above.y > top - _belowHeader * scale) break;
                if (covered(above, content) <= 0 && covered(above, controls) <= 0) atButton = above;
                const auto over = std::ranges::find_if(controls, [&](const Rect& box) {
                    const bool level = box.x < stack.Max().x && box.Max().x > stack.x;
                    return level && box.y >= stack.Max().y && box.y - stack.Max().y <= 2 * _belowHeader * scale;
                });
                if (over == controls.end()) break;
                stack.height = over->Max().y - stack.y;
            }
            if (atButton) return _clearPoint = *atButton;
        }
        // A column as full as the settings' account column, under a sign-in's button, leaves no room for an answer
        // of three lines: the free room of a column right beside it, at the button's height, takes it, covering none
        // of either column's words, pictures or controls.
        if (column) {
            const std::vector<Rect> columns = ColumnsOfAnswered(header, scale);
            std::optional<Vector2> beside;
            for (std::size_t each = 1; each < columns.size(); ++each) {
                const Rect& other = columns[each];
                // Only a column right beside it: one further away reads as the answer to something else.
                const float apart = std::max(other.x - column->Max().x, column->x - other.Max().x);
                if (apart > _clearReach * scale) continue;
                float from = other.x + margin + width / 2, to = other.Max().x - margin - width / 2;
                if (from > to) from = to = other.Center().x;
                // Standing apart from the rows of that column as a notice stands apart from a header.
                const auto apartFromRows = [&](Vector2 at) {
                    for (const float dy :
                         {0.0F, (_belowHeader - _rowTouch) * scale, (_rowTouch - _belowHeader) * scale})
                        if (touches(at + Vector2{0, dy}, content) || touches(at + Vector2{0, dy}, controls))
                            return false;
                    return true;
                };
                for (float y = highest; y >= lowest; y -= step)
                    for (float x = from; x <= to; x += step) {
                        const Vector2 at{x, y};
                        if ((!beside || glm::length(at - wanted) < glm::length(*beside - wanted)) && apartFromRows(at))
                            beside = at;
                    }
            }
            if (beside) return _clearPoint = *beside;
        }
        if (otherwise == Otherwise::BelowWindow) {
            const std::optional<Vector2> under = BelowWindow(header, scale, width, height, bottom);
            return _clearPoint = under.value_or(wanted);
        }
        if (free) return _clearPoint = *free;
        if (otherwise == Otherwise::BelowPopup) {
            const std::optional<std::pair<Vector2, float>> below = BelowPopup(header, wanted.x, height);
            if (!below) return _clearPoint = wanted;
            _clearFit = below->second;
            return _clearPoint = below->first;
        }
        // A notice that came by itself over a scene whose columns fill its body, as the settings', keeps to its place
        // only where it covers none of their controls there: that Escape is off stood over the Music switch and the
        // Player ID's copy button. It goes to the nearest place in the body that covers nothing, else to the one that
        // covers no control and the fewest words and pictures.
        if (otherwise == Otherwise::Stay && !_answered && covered(wanted, controls) > 0) {
            std::optional<Vector2> offControls;
            float fewest = 0;
            for (float y = top - _belowHeader * scale; y >= bottom + margin + height; y -= step)
                for (float x = left; x <= right; x += step) {
                    const Vector2 at{x, y};
                    if (covered(at, controls) > 0) continue;
                    const float words = covered(at, content);
                    const bool nearer = offControls && glm::length(at - wanted) < glm::length(*offControls - wanted);
                    if (!offControls || words < fewest - 1 || (words <= fewest + 1 && nearer)) {
                        offControls = at;
                        fewest = words;
                    }
                }
            if (offControls) return _clearPoint = *offControls;
        }
        if (otherwise == Otherwise::Stay) return _clearPoint = wanted;
        if (otherwise == Otherwise::OverFirstRow) {
            // Anywhere in the body first, as the room under the planning's ramps, far as it may be from the place
            // wanted, before the row of headings.
            std::optional<Vector2> room;
            for (float y = top - _belowHeader * scale; y >= bottom + margin + height; y -= 2 * step)
                for (float x = left; x <= right; x += 2 * step) {
                    const Vector2 at{x, y};
                    if (room && glm::length(at - wanted) >= glm::length(*room - wanted)) continue;
                    if (covered(at, content) <= 0 && covered(at, controls) <= 0) room = at;
                }
            if (room) return _clearPoint = *room;
            // The headings of a list's columns, as the contracts' list's, are read with the title: the notice keeps to
            // the place wanted below them, over the list's first rows, as over a popup whose terms fill its body, and
            // moves along those rows only to cover none of their buttons. The gaps between the headings' words there
            // are narrower than the notice made as small as it may be. A row with buttons of its own, as a contract
            // just signed with its Details and Plan its flights, is the one the player reads and taps next: the notice
            // goes down over the rows below it, as the offers', where it hid the signed aircraft and its time of day.
            if (IsHeadedList()) {
                std::vector<std::pair<float, float>> rowsWithButtons;
                for (const Rect& control : controls) {
                    float low = control.y, high = control.Max().y;
                    for (const Rect& box : content)
                        if (box.y < control.Max().y && box.Max().y > control.y) {
                            low = std::min(low, box.y);
                            high = std::max(high, box.Max().y);
                        }
                    rowsWithButtons.emplace_back(low, high);
                }
                for (float y = wanted.y; y >= bottom + margin + height; y -= step) {
                    const float low = y - height - gap, high = y + gap;
                    if (std::ranges::none_of(rowsWithButtons,
                                             [&](const auto& row) { return row.first < high && row.second > low; }))
                        return _clearPoint = Vector2{wanted.x, y};
                }
                std::optional<Vector2> offButtons;
                for (float x = left; x <= right; x += step) {
                    const Vector2 at{x, wanted.y};
                    if (covered(at, controls) > 0) continue;
                    if (!offButtons || std::abs(x - wanted.x) < std::abs(offButtons->x - wanted.x)) offButtons = at;
                }
                return _clearPoint = offButtons.value_or(wanted);
            }
            // Right below the header and its tabs, over the first row of the body, as a table's headings, made
            // smaller where the room down to what follows that row, as the list's first offer, is lower than them.
            const float from = top - _belowHeader * scale, first = BottomOfFirstRow(header, top, scale);
            const float x = area.width > width + 2 * margin ? std::clamp(area.Center().x, area.x + margin + width / 2,
                                                                         area.Max().x - margin - width / 2)
                                                            : area.Center().x;
            float next = bottom;
            for (const Ref<Graphic>& graphic : body->GetComponentsInChildren<Graphic>()) {
                const SceneObject& object = graphic->GetSceneObject();
                if (!shown(object)) continue;
                const Rect box = RectTransform::Of(&object)->WorldRect();
                if (box.width <= 0 || box.height <= 0 || box.Max().y > first + 0.5F || box.Max().y >= top - 0.5F)
                    continue;
                if (box.x < x + width / 2 && box.Max().x > x - width / 2) next = std::max(next, box.Max().y);
            }
            const float fit = (from - next - gap) / height;
            const float smallest = _fit > 0 ? _smallestScale / _fit : 1;
            _clearFit = std::clamp(fit, std::min(smallest, 1.0F), 1.0F);
            return _clearPoint = Vector2{x, from};
        }
        // Further down the column than it looks near the control, the room under the last of its rows, as under a
        // building's last upgrade, before a place that covers some of them: a notice under a ramp's surface button hid
        // the figures of the upkeep's row below, which the player weighs next.
        if (otherwise == Otherwise::Least && answered)
            for (float y = wanted.y; y >= bottom + margin + height; y -= step) {
                std::optional<Vector2> room;
                for (float x = left; x <= right; x += step) {
                    const Vector2 at{x, y};
                    if (room && std::abs(x - wanted.x) >= std::abs(room->x - wanted.x)) continue;
                    if (covered(at, content) <= 0 && covered(at, controls) <= 0) room = at;
                }
                // Apart from the row above as from a header, the rows' cards reaching a little below their words.
                if (room)
                    return _clearPoint = {room->x, std::max(room->y - _belowHeader * scale, bottom + margin + height)};
            }
        const float before = covered(wanted, content) + covered(wanted, controls);
        Vector2 best = wanted;
        float least = before;
        for (const Place& place : places) {
            const float all = overAt(place, &Row::content) + overAt(place, &Row::controls);
            if (all < least - 1 || (all <= least + 1 && glm::length(place.at - wanted) < glm::length(best - wanted))) {
                best = place.at;
                least = all;
            }
        }
        // A place that covers nearly as much is not worth the jump away from the control.
        _clearPoint = least <= before * _clearGain ? best : wanted;
        return _clearPoint;
    }

    /// Where the toasts hang from to stand just below the window whose foot holds the control they answer, under that
    /// control and within the window's width, in the room between the window's bottom edge at `bottom` and the
    /// screen's, as the coupon's answer under its button, where above it the profile's cards and words leave no room.
    /// None where that room is lower than the toasts.
    std::optional<Vector2> BelowWindow(const RectTransform& header, float scale, float width, float height,
                                       float bottom) const {
        const SceneObject* frame = header.GetSceneObject().Parent();
        const SceneObject* parent = GetSceneObject().Parent();
        const RectTransform* screen = parent ? RectTransform::Of(parent) : nullptr;
        if (!_answered || !frame || !screen) return std::nullopt;
        // Below the frame and its padding, and above the HUD's bottom bar where it shows.
        const float gap = _belowHeader * scale;
        const float y = std::min(bottom, RectTransform::Of(frame)->WorldRect().y) - gap;
        float floor = screen->WorldRect().y;
        if (const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance())
            floor = std::max(floor, displayer->ScreenLeftByHud().y);
        if (y - height < floor + _bottomMargin * scale) return std::nullopt;
        const Rect area = header.WorldRect();
        const float half = std::min(width / 2, area.width / 2);
        const float x =
            std::clamp(RectTransform::Of(_answered.Get())->WorldRect().Center().x, area.x + half, area.Max().x - half);
        return Vector2{x, y};
    }

    /// A popup as small as a question holds its answers right under its header, where the toasts would cover them and
    /// take their taps: when the toasts hung from `point` would cover one of the popup's buttons, they hang below the
    /// popup instead, where the room down to the screen's bottom edge takes them whole. Nothing where it does not.
    std::optional<Vector2> BelowSmallPopup(const RectTransform& header, Vector2 point, float width) const {
        const SceneObject* frame = header.GetSceneObject().Parent();
        const SceneObject* parent = GetSceneObject().Parent();
        const Ref<RectTransform> screenPlace = parent ? RectTransform::Of(parent) : nullptr;
        if (!frame || !_topPopup || !screenPlace || screenPlace->Size().y <= 0) return std::nullopt;
        const Rect screen = screenPlace->WorldRect();
        const float unit = screen.height / screenPlace->Size().y;
        const float height = ShownToastHeight();
        if (unit <= 0 || height <= 0) return std::nullopt;
        const Rect toasts{point.x - width / 2, point.y - height, width, height};
        bool covers = false;
        for (const Ref<Button>& button : _topPopup->GetComponentsInChildren<Button>()) {
            const SceneObject& object = button->GetSceneObject();
            const Rect area = RectTransform::Of(&object)->WorldRect();
            // A backdrop that closes the popup on a tap spans the whole screen; the header's buttons stand above.
            if (area.width >= screen.width * 0.9F || object.IsChildOf(header.GetSceneObject())) continue;
            covers = covers || (Canvas::Shows(&object) && area.Overlaps(toasts));
        }
        if (!covers) return std::nullopt;
        const float bottom = RectTransform::Of(frame)->WorldRect().y - _bottomMargin * unit;
        if (bottom - height < screen.y + _bottomMargin * unit) return std::nullopt;
        return Vector2{point.x, bottom};
    }

    /// Where the toasts, `height` high on the screen, hang from to stand just below the popup whose header that is,
    /// apart from it as from a header, above the screen's bottom edge, and how much smaller they stand there to fit in
    /// that room, as below the summary of a time away on a wide screen, which leaves a strip lower than a notice. None
    /// where that room is lower than they are at their smallest.
    std::optional<std::pair<Vector2, float>> BelowPopup(const RectTransform& header, float x, float height) const {
        const SceneObject* frame = header.GetSceneObject().Parent();
        const SceneObject* parent = GetSceneObject().Parent();
        const Ref<RectTransform> screenPlace = parent ? RectTransform::Of(parent) : nullptr;
        if (!frame || !screenPlace || screenPlace->Size().y <= 0) return std::nullopt;
        const Rect screen = screenPlace->WorldRect();
        const float unit = screen.height / screenPlace->Size().y;
        const float top = RectTransform::Of(frame)->WorldRect().y - _belowHeader * unit;
        const float room = top - (screen.y + _bottomMargin * unit);
        if (height <= 0 || room <= 0) return std::nullopt;
        const float fit = std::min(room / height, 1.0F);
        if (fit * _fit < _smallestScale) return std::nullopt;
        return std::pair{Vector2{x, top}, fit};
    }

    /// Where the toasts hang from to stand just below the control they answer, or just above it where the window ends
    /// too soon below it, within the window, or within the column that holds the control, and below its header and
    /// tabs, where that control shows in the window's body.
    std::optional<Vector2> NextToAnswered(const RectTransform& header, float top, float scale, float width,
                                          const std::optional<Rect>& column) const {
        if (!_answered || !Canvas::Shows(_answered.Get()) || IsFadedOut(*_answered)) return std::nullopt;
        const RectTransform* control = RectTransform::Of(_answered.Get());
        if (!control) return std::nullopt;
        const Rect box = control->WorldRect();
        const Rect area = header.WorldRect();
        if (box.width <= 0 || box.Max().y > top + 1 || box.Max().x <= area.x || box.x >= area.Max().x)
            return std::nullopt;
        const float gap = _belowHeader * scale;
        const float height = ShownToastHeight() * _fit;
        // Below it first: a heading stands above what it heads, so that what lies below a control is the next one.
        float y = box.y - gap;
        if (y - height < BottomOfWindow(header, *_answered, scale) + gap) {
            y = box.Max().y + gap + height;
            if (y > top - gap) return std::nullopt;
        }
        const Rect within = column.value_or(area);
        const float margin = _headerMargin * scale;
        const float half = std::min(width / 2, within.width / 2 - margin);
        const float x = std::clamp(box.Center().x, within.x + margin + half, within.Max().x - margin - half);
        return Vector2{x, y};
    }

    /// The column of the window's body that holds the control the toasts answer, as one of the settings' cards beside
    /// the others: the nearest of the control's containers, narrower than the window but wide enough for a notice's
    /// lines, that stands beside another and, like it, is taller than a row (a strip of buttons at a window's side is
    /// no column). None for a control in no such column, or for toasts that answer no control.
    std::optional<Rect> ColumnOfAnswered(const RectTransform& header, float scale) const {
        const std::vector<Rect> columns = ColumnsOfAnswered(header, scale);
        return columns.empty() ? std::nullopt : std::optional(columns.front());
    }

    /// That column first, then the columns beside it, in their order; nothing where the control is in no column.
    std::vector<Rect> ColumnsOfAnswered(const RectTransform& header, float scale) const {
        if (!_answered || !Canvas::Shows(_answered.Get()) || IsFadedOut(*_answered)) return {};
        const Rect area = header.WorldRect();
        const float tallest = _tallestRow * scale;
        const auto isTall = [&](const SceneObject& object, Rect& box) {
            const RectTransform* rect = RectTransform::Of(&object);
            if (!rect || !object.ActiveInHierarchy()) return false;
            box = rect->WorldRect();
            return box.width > 0 && box.height > tallest;
        };
        for (const SceneObject* at = _answered.Get(); at && at->Parent(); at = at->Parent()) {
            Rect box;
            if (!isTall(*at, box) || box.width < _narrowestColumn * scale) continue;
            if (box.width >= area.width - 2 * _rowTouch * scale) return {};
            std::vector<Rect> columns{box};
            for (const SceneObject* sibling : at->Parent()->Children()) {
                Rect other;
                if (sibling == at || !isTall(*sibling, other)) continue;
                const bool beside = other.x >= box.Max().x || other.Max().x <= box.x;
                const bool level = other.y < box.Max().y && other.Max().y > box.y;
                if (beside && level) columns.push_back(other);
            }
            if (columns.size() > 1) return columns;
        }
        return {};
    }

    /// The toasts that answer a control in a column are made no wider than that column, their lines wrapped to fit,
    /// so that they cover none of the columns beside it; otherwise, and once they no longer answer it, each takes its
    /// own widest again.
    void FitToastsInto(const std::optional<Rect>& column, float scale) {
        // One put away takes its own width again before it shows next, wherever that is.
        for (const auto& [element, own] : _ownWidths)
            if (element && !IsToastShown(element->GetSceneObject()) && element->MaxWidth() != own)
                element->SetMaxWidth(own);
        const RectTransform& place = GetRectTransform();
        if (place.LocalScale().x <= 0) return;
        for (const SceneObject* child : OwnShownToasts()) {
            const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
            RectTransform* toast = RectTransform::Of(child);
            if (!element || !toast || toast->LossyScale().x <= 0) continue;
            auto own = std::ranges::find(_ownWidths, element, &std::pair<Ref<LayoutElement>, float>::first);
            if (own == _ownWidths.end()) own = _ownWidths.insert(_ownWidths.end(), {element, element->MaxWidth()});
            float widest = own->second;
            if (column) {
                const float unit = toast->LossyScale().x / place.LocalScale().x;
                const float room = (column->width - 2 * _headerMargin * scale) / unit;
                widest = widest < 0 ? room : std::min(widest, room);
            }
            if (widest == element->MaxWidth()) continue;
            element->SetMaxWidth(widest);
            UiLayout::RebuildNow(*toast);
        }
    }

    /// The bottom edge of the window that holds the control under that header: of the control's nearest container as
    /// wide as the header that stands right below it, as a window's body, or that holds it too, as a window's frame;
    /// or of the screen.
    float BottomOfWindow(const RectTransform& header, const SceneObject& control, float scale) const {
        const Rect area = header.WorldRect();
        const float slack = _rowTouch * scale;
        for (const SceneObject* at = control.Parent(); at; at = at->Parent()) {
            const RectTransform* box = RectTransform::Of(at);
            if (!box) continue;
            const Rect part = box->WorldRect();
            if (part.width < area.width - 2 * slack || part.height <= 0) continue;
            const bool body = std::abs(part.Max().y - area.y) <= slack;
            const bool frame = part.Max().y >= area.Max().y - slack && part.height > 2 * area.height;
            if (body || frame) return part.y;
        }
        const SceneObject* parent = GetSceneObject().Parent();
        const RectTransform* screen = parent ? RectTransform::Of(parent) : nullptr;
        return screen ? screen->WorldRect().y : 0;
    }

    /// The bottom edge of the first row of the window's content, the headings of its columns, its day tabs, the
    /// titles of its sections or its first cards, where that row starts right below `top`; otherwise `top`. A row is
    /// made of what is drawn or tapped beside the topmost such thing, and what touches those, each lower than a row
    /// may be: a list or a whole column is no row. The title of a section alone in its row, as the missions' "Main
    /// missions" over the first mission's card, reads as a part of the header: the first row is the one under it. A
    /// mission's reward stood below the title, over the top of the first card.
    float BottomOfFirstRow(const RectTransform& header, float top, float scale, bool belowTitle = true) const {
        const SceneObject* frame = header.GetSceneObject().Parent();
        const SceneObject* window = frame ? frame->Parent() : nullptr;
        if (!window) return top;
        const Rect area = header.WorldRect();
        std::vector<Rect> items;
        // Whether each of them is a text.
        std::vector<bool> words;
        const auto consider = [&](const SceneObject& object, bool text) {
            if (object.IsChildOf(&header.GetSceneObject()) || !Canvas::Shows(&object) || IsFadedOut(object)) return;
            const Rect box = RectTransform::Of(&object)->WorldRect();
            if (box.width <= 0 || box.height <= 0 || box.height > _tallestRow * scale) return;
            if (box.Max().y > top + 1 || box.Max().y < top - _firstRowReach * scale) return;
            if (box.Max().x <= area.x || box.x >= area.Max().x) return;
            items.push_back(box);
            words.push_back(text);
        };
        for (const Ref<Graphic>& graphic : window->GetComponentsInChildren<Graphic>()) {
            const Ref<Text> text = graphic->GetSceneObject().GetComponent<Text>();
            if (!text || !text->GetText().empty()) consider(graphic->GetSceneObject(), text != nullptr);
        }
        for (const Ref<Selectable>& control : window->GetComponentsInChildren<Selectable>())
            consider(control->GetSceneObject(), false);
        if (items.empty()) return top;
        float bottom = std::ranges::max_element(items, {}, [](const Rect& box) { return box.Max().y; })->y;
        // What starts above the row's bottom edge, or touches it, belongs to the row, and may lower it.
        for (bool grew = true; grew;) {
            grew = false;
            for (const Rect& box : items) {
                if (box.Max().y > bottom - _rowTouch * scale && box.y < bottom) {
                    bottom = box.y;
                    grew = true;
                }
            }
        }
        std::size_t inRow = 0;
        bool title = true;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].y < bottom - 0.5F) continue;
            ++inRow;
            title = title && words[i];
        }
        if (belowTitle && title && inRow == 1) return BottomOfFirstRow(header, bottom, scale, false);
        return bottom;
    }

    /// The bottom edge of the tabs that stand as a row of their own right under the header, at the top of the
    /// window's body, or the header's bottom edge where there are none. The header's own tabs, in its row, are left
    /// out, as are tabs further down the body. Tabs are a strip of grouped toggles, or toggles on their own in a row,
    /// as the shop's categories and the airport list's filters.
    float BottomOfTabsBelow(const RectTransform& header, float scale) const {
        const Rect area = header.WorldRect();
        float bottom = area.y;
        const SceneObject* frame = header.GetSceneObject().Parent();
        const SceneObject* window = frame ? frame->Parent() : nullptr;
        if (!window) return bottom;
        const auto consider = [&](const SceneObject& strip) {
            if (!Canvas::Shows(&strip) || IsFadedOut(strip)) return;
            const Rect box = RectTransform::Of(&strip)->WorldRect();
            if (box.width <= 0 || box.height <= 0) return;
            const float stripTop = box.y + box.height;
            const bool underHeader = stripTop <= area.y + 1 && stripTop >= area.y - _tabsRowReach * scale;
            const bool withinHeader = box.x < area.x + area.width && box.x + box.width > area.x;
            if (underHeader && withinHeader) bottom = std::min(bottom, box.y);
        };
        for (const Ref<SceneObject>& strip : TabStripsOf(*window)) {
            if (strip) consider(*strip);
        }
        return bottom;
    }

    /// The strips of grouped toggles and the toggles of a window, found again only once the interface has changed: a
    /// toast follows its header in every frame, and the search of the window's whole hierarchy for them took a tenth
    /// of a busy airport's frame.
    const std::vector<Ref<SceneObject>>& TabStripsOf(const SceneObject& window) const {
        if (_tabStrips.window == &window && _tabStrips.at == InterfaceChanges()) return _tabStrips.strips;
        _tabStrips = {Ref(const_cast<SceneObject*>(&window)), InterfaceChanges(), {}};
        for (const Ref<ToggleGroup>& tabs : window.GetComponentsInChildren<ToggleGroup>())
            _tabStrips.strips.emplace_back(&tabs->GetSceneObject());
        for (const Ref<Toggle>& tab : window.GetComponentsInChildren<Toggle>())
            _tabStrips.strips.emplace_back(&tab->GetSceneObject());
        return _tabStrips.strips;
    }

    /// Under a popup without a header the toasts hang below the popup's lowest button, clear of it, above the screen's
    /// bottom edge, made smaller where the room between the two is lower than they are: two notices of one moment under
    /// a level-up's button in a window 1080 high, rather than over the button, where they would take its taps.
    void FitUnderPopup() {
        const std::optional<std::pair<Rect, float>> laidOut = ScreenAndUnit();
        if (!laidOut) return;
        const auto& [screen, unit] = *laidOut;
        float ceiling = screen.y + screen.height;
        if (_topPopup) {
            for (const Ref<Button>& button : _topPopup->GetComponentsInChildren<Button>()) {
                const Rect area = RectTransform::Of(&button->GetSceneObject())->WorldRect();
                // A backdrop that closes the popup on a tap spans the whole screen.
                if (area.width >= screen.width * 0.9F) continue;
                ceiling = std::min(ceiling, area.y);
            }
        }
        RectTransform& place = GetRectTransform();
        const float tallest = std::max(ShownToastHeight(), _lowestToastHeight * unit);
        const float room = ceiling - screen.y - (_belowButtons + _bottomMargin) * unit;
        const float fit = std::clamp(room / tallest, _smallestUnderPopup, 1.0F);
        if (fit != place.LocalScale().x) place.SetLocalScale(Vector3(fit, fit, 1));
        const float top = std::max(ceiling - _belowButtons * unit, screen.y + _bottomMargin * unit + tallest * fit);
        const Vector2 point{screen.Center().x, top};
        place.SetPosition(place.Position() + Vector3(point - place.WorldRect().Center(), 0));
        _belowFrame = true;
    }

    /// The toasts that show now, each a child of this place that fades with a group of its own; the other children
    /// only make the popups that they open.
    std::vector<const SceneObject*> OwnShownToasts() const {
        std::vector<const SceneObject*> shown;
        for (const SceneObject* child : GetSceneObject().Children())
            if (IsToastShown(*child)) shown.push_back(child);
        return shown;
    }

    /// The width on the screen of the widest toast that shows, as it would be unscaled.
    float ShownToastWidth() const {
        const RectTransform& place = GetRectTransform();
        float widest = 0;
        for (const SceneObject* child : OwnShownToasts())
            widest = std::max(widest, RectTransform::Of(child)->WorldRect().width);
        return place.LocalScale().x > 0 ? widest / place.LocalScale().x : widest;
    }

    /// The height on the screen of the toasts that show, of every kind, one under the other, as it would be unscaled:
    /// from their own sizes, so that each place that holds some of them finds the same.
    float ShownToastHeight() const {
        const RectTransform& place = GetRectTransform();
        const float unit = place.LocalScale().y > 0 ? place.LossyScale().y / place.LocalScale().y : 0;
        const std::vector<Ref<RectTransform>> shown = ShownToasts();
        float height = shown.empty() ? 0 : kToastGap * static_cast<float>(shown.size() - 1);
        for (const Ref<RectTransform>& toast : shown) height += toast->Size().y;
        return height * unit;
    }

    Ref<ScreenStack> _screenStack;
    /// Popups that stand at the bottom of the screen as a bar, below which the homepage's top stays in sight.
    std::vector<Ref<ScreenElement>> _barsAtTheBottom;
    /// Popups that open inside a window, over which the toast goes where it goes over that window.
    std::vector<Ref<ScreenElement>> _partsOfWindows;
    /// Windows that list rows, as the offers and the missions, which the toasts keep off.
    std::vector<Ref<ScreenElement>> _listWindows;
    /// Windows whose list fills the body under a row of headings of its columns, which read as a part of the header.
    std::vector<Ref<ScreenElement>> _headedLists;
    /// From the top of the screen: below the HUD's top bar, its skip-time panel and its settings button.
    Vector2 _overHomepage{0, -212};
    /// From the middle of the screen: below where a window's or a scene's header ends, until that header is found.
    Vector2 _overWindow{0, 344}, _overSceneHeader{0, 344};
    /// From the bottom of a header down to the top of the toast.
    float _belowHeader = 12;
    /// Under a popup without a header: the room kept free below the toast and above it, under the popup's buttons, and
    /// the height of a toast of one line, kept free before the toast has been laid out; how far the toasts may shrink
    /// to fit there.
    float _bottomMargin = 8, _lowestToastHeight = 88, _smallestUnderPopup = 0.45F;
    /// Under a popup without a header: the room kept free between its lowest button and the toasts, so that a notice
    /// reads as a notice of its own and not as a part of the button, as a mission's reward under a level-up's Collect
    /// read as touching it 24 apart; two notices in a short room come closer first.
    float _belowButtons = 40;
    /// The room kept free on either side of a toast below a header, and how far a toast may shrink to fit there.
    float _headerMargin = 12, _smallestScale = 0.6F;
    /// How far below a header the top of a row of tabs may lie for the toast to go below that row.
    float _tabsRowReach = 48;
    /// How far below the header and its tabs the first row of the content may start for the toast to go below it,
    /// and the tallest that a text or a control of that row may be.
    float _firstRowReach = 96, _tallestRow = 120;
    /// How close below a row a thing may start to belong to it.
    float _rowTouch = 4;
    /// The room kept free between the toasts and the tutorial's speaker.
    float _speakerMargin = 20;
    /// Between a button of the HUD's bottom bar and the answer to its tap above it, clear of the badges on its top.
    float _aboveControl = 28;
    /// The narrowest column that a notice is fitted into, its lines wrapped.
    float _narrowestColumn = 320;
    /// For how many frames after a click a toast that shows answers it, or for how many seconds, whichever is longer.
    int _answerFrames = 4;
    float _answerSeconds = 0.5F;
    /// For how many frames after a window, a popup or a scene opens its header is looked for.
    int _headerSearchFrames = 30;
    Spot _spot = Spot::Homepage;
    /// Whether the toasts hang below the window or the popup, under its buttons, where they fade without rising.
    bool _belowFrame = false;
    int _headerSearches = 0;
    Ref<RectTransform> _header;
    /// The scale that fits the toasts into the header's width, at which places for them are looked for.
    float _fit = 1;
    /// The control that the toasts answer, and the toasts that showed in the last frame.
    Ref<SceneObject> _answered;
    std::int64_t _answeredClick = -1;
    /// Whether the toast that came last came with no tap before it, as the answer to a key.
    bool _untapped = false;
    /// The last click seen, and when it was first seen.
    std::int64_t _seenClick = -1;
    double _seenClickTime = 0;
    /// The toasts that showed before the last click, the frontmost window over which each shown toast came, and the
    /// popup on top in the last frame.
    std::vector<Ref<RectTransform>> _shownBeforeClick;
    using ArrivedOver = std::pair<Ref<RectTransform>, Ref<ScreenElement>>;
    std::vector<ArrivedOver> _arrivedOver;
    Ref<ScreenElement> _popupBefore;
    /// The click whose work showed the loading overlay, whether it shows, and when it last went.
    std::int64_t _workingClick = -1;
    bool _wasWorking = false;
    double _workEnded = 0;
    std::vector<Ref<RectTransform>> _shownBefore;
    /// The window whose control the toasts there answered, with them.
    Ref<ScreenElement> _raisedIn;
    std::vector<Ref<RectTransform>> _raisedToasts;
    /// The lists under the toasts, where each had scrolled to in the last frame; and where the toasts stand held
    /// since one scrolled, for which window, control, toasts and size.
    using ListAt = std::pair<Ref<ScrollRect>, Vector2>;
    std::vector<ListAt> _lists;
    struct HeldPlace {
        Rect header;
        Ref<SceneObject> answered;
        std::vector<Ref<RectTransform>> toasts;
        float scale = 1;
        Vector2 point;
        /// Where the lists under the toasts stood before one moved.
        std::vector<ListAt> lists;
    };
    std::optional<HeldPlace> _held;
    /// The widest each of its toasts may be by its own layout, before it was fitted into a column.
    std::vector<std::pair<Ref<LayoutElement>, float>> _ownWidths;
    Ref<ScreenElement> _topScreen;
    Ref<SceneObject> _topPopup;
    /// What the last search for a place clear of the window's content was made for, and what it found; the distance
    /// between two places it tries, how far above or below the place first wanted it looks, how much of what that
    /// place covers another may cover to be taken instead, and every how many frames it looks again.
    struct ClearSearch {
        Rect header;
        Vector2 wanted;
        float width = 0, height = 0;
        Ref<SceneObject> answered;
        int toasts = 0;
        Otherwise otherwise = Otherwise::Least;
        /// Where the content that the toasts keep clear of stood.
        std::vector<Rect> content, controls;
        bool operator==(const ClearSearch&) const = default;
    };
    std::optional<ClearSearch> _clearSearch;
    Vector2 _clearPoint;
    /// How much smaller than `_fit` the toasts stand at the place found, to keep within the room it has.
    float _clearFit = 1;
    float _clearStep = 12, _clearReach = 160, _clearGain = 0.5F;
    /// How many buttons stacked over the control answered the toasts may stand above.
    int _mostStacked = 2;
    std::int64_t _clearFrame = 0;
    int _clearFrames = 10;
    /// Where the content stood in the last frame; for how many frames in a row the search has waited for it to stand
    /// still, and for how many it may.
    std::vector<Rect> _lastContent, _lastControls;
    int _clearHolds = 0, _mostClearHolds = 3;
    /// The frontmost window's screen and its object.
    Ref<ScreenElement> _windowScreen;
    Ref<SceneObject> _windowObject;
    /// What the last search for a place at the foot of a list window was made for, when, and what it found.
    struct FootKey {
        Rect window;
        float width = 0, height = 0;
        std::vector<Rect> speaker;
        bool operator==(const FootKey&) const = default;
    };
    struct FootSearch {
        FootKey key;
        std::int64_t frame = 0;
        std::optional<std::pair<Vector2, float>> found;
    };
    std::optional<FootSearch> _footSearch;
    struct TabStrips {
        Ref<SceneObject> window;
        std::uint64_t at = 0;
        std::vector<Ref<SceneObject>> strips;
    };
    mutable TabStrips _tabStrips;
};
REFLECT(ToastPlace, _screenStack, OPTIONAL(_barsAtTheBottom), OPTIONAL(_partsOfWindows), OPTIONAL(_headedLists),
        OPTIONAL(_listWindows), _overHomepage, _overWindow, _overSceneHeader, _belowHeader, _bottomMargin,
        _lowestToastHeight, OPTIONAL(_smallestUnderPopup), _headerMargin, _smallestScale, OPTIONAL(_tabsRowReach),
        OPTIONAL(_firstRowReach), OPTIONAL(_tallestRow), OPTIONAL(_rowTouch), OPTIONAL(_narrowestColumn),
        OPTIONAL(_answerFrames), OPTIONAL(_answerSeconds));

}  // namespace paxhaven
