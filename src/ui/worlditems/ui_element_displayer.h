#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "foundation/helpers/geometry/rect_utils.h"

namespace paxhaven {

class Buildable;
class Canvas;
class Graphic;
class RectTransform;
class UIElementBuildableFocusHint;
class UIElementBuildableHoldFeedback;
class UIElementBuildableInteractiveMenu;
class UIElementBuildableName;
class UIElementEquipmentExpansionInteractiveMenu;

/// The canvas over the airport, with the elements of which there is only one. Until the game is ready it ignores
/// whoever asks for them.
class UIElementDisplayer final : public GameReadyBehaviourSingleton<UIElementDisplayer> {
    REFLECTED(UIElementDisplayer, BehaviourSingleton);

public:
    /// In pixels. A point behind the camera is far off the screen.
    static Vector2 WorldSpaceCoordinatesToScreenPosition(Vector3 worldPoint);

    void ShowBuildableInteractiveMenu(const Ref<Buildable>& refBuildable, bool enable, bool canRotate);
    void UpdateBuildableInteractiveMenu(bool canPlace);
    void ShowBuildableHoldCircle(bool enable);
    void UpdateBuildableHoldCircle(Vector3 worldSpaceCoordinates, float fillPercentage);
    /// The construction timers hide while it shows.
    void ShowEquipmentExpansionInteractiveMenu(bool enable);
    void UpdateEquipmentExpansionInteractiveMenu(Vector3 worldSpacePosition, bool canPlace);
    void UpdateEquipmentExpansionButtonActions(const Action& confirm, const Action& cancel);
    void ShowBuildableFocusHint(const Ref<Buildable>& buildable);
    /// Only if the hint is over that buildable.
    void HideBuildableFocusHint(const Ref<Buildable>& buildable);
    /// Where the rings over the building that a lesson asks for stand on the screen, in pixels, while they show: a tap
    /// there is meant for that building.
    std::optional<Rect> BuildableFocusHintRect() const;
    /// How close to the buttons of a placement another bubble may come, in the interface's units at the screen's usual
    /// scale: nearer, a button of another kind could still be taken for one of theirs, and it steps aside.
    static constexpr float kPlacementControlsMargin = 80;
    /// How wide the focus hint's widest ring is drawn, in the interface's units.
    static constexpr float kFocusRingSize = 320;
    /// Whether that part of the screen comes within that margin of the buttons that confirm, cancel or turn a
    /// placement, while they show, or meets the building being placed.
    bool CoversPlacementControls(const Rect& screenRect, float margin = kPlacementControlsMargin) const;
    /// What of the screen a bubble keeps out of so as to be clear of a placement, in pixels: the buttons that show,
    /// each row grown by that margin and left only over or under it, never beside it, where the bubble would read as
    /// one more of them; and the building being placed with a little air. Empty while no placement shows.
    std::vector<RectUtils::Obstacle> PlacementControlsAreas(float margin = kPlacementControlsMargin) const;
    /// Whether the buttons of a placement show.
    bool ShowsPlacementControls() const;
    /// The part of the screen, in pixels, between the HUD's top and bottom bars where they show, and else the screen's
    /// own edges: a bubble drawn under a bar could not be tapped where it shows.
    Rect ScreenLeftByHud() const;
    /// The buttons and cards of the HUD that hang below its top bar, as the round buttons down the right edge, the
    /// time skip's panel beside them and the event's buttons down the left, each where it is drawn, in pixels: a
    /// bubble under one could not be tapped where it peeks out, and moves clear of it.
    const std::vector<Rect>& HudButtonsBelowTopBar() const;
    /// What of the HUD's bottom bar rises above it over the airport, as the badge on a button's corner, each where it
    /// is drawn, in pixels.
    const std::vector<Rect>& HudBadgesAboveBottomBar() const;
    /// Whether that part of the screen lies partly under the header of a window that shows, as the Build menu's tabs,
    /// or under what hangs below it, as wide as it: a bubble there would peek out half hidden, as a works' timer from
    /// under those tabs.
    bool CoveredByWindow(const Rect& screenRect) const;
    /// Whether that part of the screen meets a panel that is opened out of the HUD over the airport, as the time skip's
    /// list or the Manage button's row: a thought that passed under it would peek out at its side, as between that list
    /// and the round buttons beside it, where it reads as a part of the HUD.
    bool CoveredByHudDropDown(const Rect& screenRect) const;
    /// The screen that the drawn parts of an element take, in pixels; empty when nothing of it is drawn.
    static std::optional<Rect> DrawnRect(const SceneObject& element);
    /// The box around a building's model as the camera sees its eight corners, in pixels.
    static Rect ScreenBoxOf(const Buildable& buildable);
    /// How high on the screen, in pixels, what a building's model draws lies between `left` and `right`: for each of
    /// its triangles that shows there, its lowest and highest point within those edges, as the tower's and its base's
    /// sides. Its paving, flat on the ground, is left out.
    static std::vector<Vector2> ScreenSpansOf(const Buildable& buildable, float left, float right);
    /// The highest of them, as a roof's far edge or a tree beside it; empty where nothing of the model shows there.
    static std::optional<float> ScreenTopBetween(const Buildable& buildable, float left, float right);
    /// Where the middle of the top of a building's model is on the screen, in pixels. The box's far corners stand
    /// higher, over the floor behind a deep building.
    static Vector2 ScreenTopOf(const Buildable& buildable);
    /// What is being placed, while its buttons show.
    Ref<Buildable> PlacedBuildable() const;

private:
    /// Whether that part of the screen meets the building that the placement's buttons are for.
    bool CoversPlacedBuildable(const Rect& screenRect) const;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameReady() override;

    Ref<Transform> _rectTransform;
    Ref<Canvas> _canvas;
    /// Not there where no HUD is: the whole screen is then left to the bubbles.
    Ref<RectTransform> _hudTopBar, _hudBottomBar;
    /// What such a panel shows only while it is open; the panel that holds it is what covers the airport.
    std::vector<Ref<SceneObject>> _hudDropDowns;
    Ref<UIElementBuildableInteractiveMenu> _buildableInteractiveMenuTemplate, _interactiveMenu;
    Ref<UIElementBuildableHoldFeedback> _playerHoldBuildableCircleFillTemplate, _holdCircle;
    Ref<UIElementEquipmentExpansionInteractiveMenu> _equipmentExpansionInteractiveMenuTemplate, _expansionMenu;
    Ref<UIElementBuildableName> _buildableNameTemplate;
    Ref<UIElementBuildableFocusHint> _buildableFocusHintTemplate, _focusHint;
    bool _initialized = false;
    /// The headers of the windows that show and all under each, in pixels, searched for once a frame.
    mutable std::vector<Rect> _underWindows;
    mutable std::int64_t _underWindowFrame = -1;
    /// The HUD's buttons below its top bar, searched for once a frame.
    mutable std::vector<Rect> _hudButtons;
    mutable std::int64_t _hudButtonsFrame = -1;
    /// What rises above the HUD's bottom bar, searched for once a frame.
    mutable std::vector<Rect> _hudBadges;
    mutable std::int64_t _hudBadgesFrame = -1;
    /// The parts of a bar of the HUD, each with the graphics of it and of all under it that are switched on, found
    /// again only once the interface has changed: their places and colours are read in each frame.
    struct BarParts {
        std::uint64_t at = 0;
        std::vector<std::pair<Ref<SceneObject>, std::vector<Ref<Graphic>>>> parts;
    };
    static const BarParts& PartsOf(const RectTransform& bar, BarParts& parts);
    mutable BarParts _topBarParts, _bottomBarParts;
};

}  // namespace paxhaven
