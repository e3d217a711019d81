#pragma once

#include "engine/animation/tween.h"
#include "ui/shell/screen_components.h"

namespace paxhaven {

class Buildable;
class UIElementDisplayer;

/// An element that stays over a point of the airport for as long as it is visible.
class FloatingElement : public CanvasUIElement {
    REFLECTED(FloatingElement, CanvasUIElement);

public:
    void SetVisible(bool visible) override;
    /// Also while it has stepped aside.
    bool IsVisible() const override;
    /// Where its point of the airport is on the screen, in pixels. Empty once its object is gone.
    std::optional<Vector2> Anchor() const;
    /// How far it stands from that point, on the screen, so as to keep clear of its neighbours. It is drawn there from
    /// now on, and back on its point once it is hidden.
    void SetShift(Vector2 shift);
    /// Shifts elements that would be drawn over one another: the one lowest on the screen, nearest the camera, stands
    /// on its point, or as far above it as it lifts itself, and each further one rises above those that it would cover,
    /// as a column over a queue. A building's bubble that would stand over another building that has one, as the tick
    /// of a bench in front of another, comes down onto its own building first, so that each is read as the bubble of
    /// the building under it. Two drawn as the buttons of a placement, as two ticks, keep those buttons' air between
    /// them even where they would not touch. Those that give way rise above all the others, and one that the room
    /// under the HUD's top bar leaves no place for is not drawn until there is. The parts of the screen that are
    /// `taken` for a moment, in pixels, as by a price that floats up from a building, move none of them: one that
    /// gives way is not drawn while it would meet one, and the others stand where they are, as such a price keeps
    /// clear of them on its own (`Standing`).
    static void KeepApart(const std::vector<FloatingElement*>& elements, const std::vector<Rect>& taken = {});
    /// Where the bubbles over the airport that do not give way are drawn now, each with the whole reach of its bounce,
    /// in pixels: what a price that floats up from the airport keeps clear of, and one that steps aside from the
    /// buttons of a placement, `except` itself.
    static std::vector<Rect> Standing(const FloatingElement* except = nullptr);
    /// How close to the buttons of a placement it may come, in pixels, before it steps aside for them.
    virtual float PlacementControlsMargin() const;

protected:
    /// Whether it makes way for the others, and stays unseen while they leave it no room, as a passing thought may.
    virtual bool GivesWay() const { return false; }
    /// The buttons of a placement must not be covered, nor mistaken for one of its own: it moves the shortest way clear
    /// of them and of what is placed, keeping that margin from them, over or under their row rather than beside them in
    /// it, within the part of the screen that the HUD leaves, and is not drawn while there is no room for it.
    virtual bool StepsAsideFromPlacementControls() const { return true; }
    /// A bubble drawn as one of those buttons would be taken for it anywhere on the screen: it is not drawn at all
    /// while they show.
    virtual bool LooksLikePlacementControl() const { return false; }
    /// Whether it tells of its point only, as an aircraft's delay, and reads as nobody's away from it: while its point
    /// lies under a bar of the HUD or off the screen it is not drawn, rather than lifted clear of the bar on its own.
    virtual bool KeepsToItsPoint() const { return false; }
    /// Empty once its object is gone, which ends it.
    virtual std::optional<Vector3> GetTargetWorldPosition() const = 0;
    /// Where the building that it speaks for is drawn, in pixels; empty for a bubble of no building.
    virtual std::optional<Rect> SubjectOnScreen() const { return std::nullopt; }
    /// How far below and above where it is drawn now a bounce of its own takes it, in pixels.
    virtual Vector2 BounceReach() const { return Vector2(0); }
    /// Where it is drawn now, in pixels; empty while nothing of it shows.
    virtual std::optional<Rect> DrawnOnScreen() const;
    /// How far it rises, in pixels, from where it would be drawn on its point, `onPoint`, to stand clear of what it
    /// should not lie over, as the models of the buildings around its own; the others then keep apart from it there.
    virtual float Lift(const Rect& /*onPoint*/) const { return 0; }
    /// Runs as it is shown, and then in every frame. False ends it.
    virtual bool RefreshContent() { return true; }

private:
    void LateUpdate() final;
    /// A pooled one goes back to its controller.
    void End();
    void StepAsideIfInTheWay();
    /// Not drawn half under a window: while a part of it is covered, none of it shows. One that gives way, as a
    /// passing thought, keeps out of sight too while it comes within a little air of a button or card that hangs below
    /// the HUD's top bar, as the live event's card or the calendar's round button, or of a badge that rises above its
    /// bottom bar: half under one, or against it, it reads as drawn over the HUD.
    void HideUnderWindow();
    /// Whether that part of the screen comes within a little air of one of the HUD's buttons below its top bar, or of a
    /// badge above its bottom bar.
    static bool NearHudButton(const UIElementDisplayer& displayer, const Rect& drawn);
    /// Unseen, still counted as visible, while its column has no room for it.
    void SetCrowdedOut(bool crowdedOut);
    /// Unseen, still counted as visible, while its point is out of the view that the HUD leaves.
    void SetOutOfSight(bool outOfSight);
    /// Unseen, still counted as visible, while a window or its header covers a part of it, or while it is a passing
    /// thought by a button of the HUD.
    void SetUnderWindow(bool underWindow);
    /// Drawn unless it has stepped aside, is crowded out, out of sight or under a window.
    void RefreshDrawn();
    /// Drawn over its point and shift, and moved into the part of the screen that the HUD leaves while it would be
    /// drawn on the screen: a bubble under a bar of buttons could not be tapped where it peeks out, nor one cut by the
    /// screen's left or right edge.
    void PlaceOver(Vector2 anchor);
    /// How far it moves, drawn there, to be clear of the HUD's bars, and unless it gives way of the buttons that hang
    /// below its top bar too, as one that asks for a tap must; a passing thought stays on its point and is not drawn
    /// while it comes near one.
    Vector2 IntoScreenLeftByHud(const Rect& drawn) const;
    /// All that it covers as it bounces, from where it is drawn at `drawn`.
    Rect WithBounce(const Rect& drawn) const;
    /// The air, in pixels, that it keeps from the HUD's buttons as it moves out beside them: one drawn as a round
    /// button, as a tick, keeps twice the air that the HUD's own column of round buttons keeps between them, so that
    /// beside them it reads as no button of theirs.
    float HudButtonsAir() const;

    /// The air that the HUD's round buttons keep between them, in pixels, and that a passing thought keeps from them to
    /// be drawn at all.
    static constexpr float kHudButtonsAir = 8;
    /// Air between two bubbles, in pixels, so that two round buttons side by side read as two and each is tapped
    /// without aiming.
    static constexpr float kBubblesGap = 12;

    bool _steppedAside = false;
    bool _crowdedOut = false;
    bool _outOfSight = false;
    bool _underWindow = false;
    Vector2 _shift{0};
};

class BuildableElement : public FloatingElement {
    REFLECTED(BuildableElement, FloatingElement);

public:
    void Initialize() override { _associatedBuildable = nullptr; }
    void SetContent(const Ref<Buildable>& buildable) { _associatedBuildable = buildable; }
    const Ref<Buildable>& AssociatedBuildable() const { return _associatedBuildable; }

protected:
    std::optional<Vector3> GetTargetWorldPosition() const override;
    std::optional<Rect> SubjectOnScreen() const override;

private:
    Ref<Buildable> _associatedBuildable;
};

/// The picture of an element that asks for a tap. It bounces while it is active.
class BouncingIcon final : public UiBehaviour {
    REFLECTED(BouncingIcon, UiBehaviour);

public:
    /// How far below and above where it stands now its bounce takes it, in its canvas's units.
    Vector2 Reach() const;

private:
    /// It goes up and down between these heights over its point.
    static constexpr float kLowest = 20, kHighest = 40;

    void OnEnable() override;
    void OnDisable() override { _tweenSequence.Kill(); }

    Tween _tweenSequence;
};

}  // namespace paxhaven
