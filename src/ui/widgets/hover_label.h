#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"

namespace paxhaven {

class RectTransform;

/// Shows a short label beside a button that shows only an icon, while the mouse rests over the button with no button
/// of its own held, as a player with a mouse expects on a desktop. A finger never brings it up, nor does a press: it
/// goes at once, and comes back only once the mouse has moved and rested again.
class HoverLabel final : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
    REFLECTED(HoverLabel, Behaviour);

public:
    /// Where a label of the kit stands, and its arrow.
    struct Placement {
        Vector2 anchorMin, anchorMax, pivot, position;
        Placement Mirrored() const;
    };

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    /// Whether the label shows now.
    bool Shown() const;
    /// Whether the mouse has rested over the button long enough for a label. Without a label of its own, it serves a
    /// component beside it that shows one it owns.
    bool Rested() const { return _rested; }

private:
    void OnDisable() override;
    void Update() override;
    void Show(bool shown);
    /// Where the content places it, or on the far side of the button where it would cover the bar at the top of a
    /// window that shows, with its close and back buttons, or the row of tabs of its own window, or with
    /// `_aboveWhereCut` run past the screen's foot; as placed still where the far side is no better.
    void PlaceInTheClear();
    /// Whether the label, where it stands now, covers a window's bar or tabs or, `asPlaced` by the content, is cut by
    /// the screen's foot that `_aboveWhereCut` looks out for, or else by either end of the screen.
    bool InTheWay(const RectTransform& label, bool asPlaced) const;

    /// The label, a `ui/kit/tooltip` that starts hidden; none where a component beside it reads `Rested`.
    Ref<SceneObject> _label;
    /// How long the mouse rests over the button before the label shows, in seconds.
    float _delay = 0.4F;
    /// For a label placed below the button: one that the screen's foot would cut shows above it instead.
    bool _aboveWhereCut = false;
    /// As the content placed the label and its arrow, once it has first shown.
    std::optional<std::pair<Placement, Placement>> _asPlaced;
    /// Since when the mouse has rested over it with no button held, on the player's clock.
    std::optional<double> _restingSince;
    bool _over = false;
    /// Whether the mouse has moved over the button since it came over it or last pressed.
    bool _moved = false;
    /// Where the mouse was in the last frame.
    std::optional<Vector2> _lastMouse;
    bool _rested = false;
};

}  // namespace paxhaven
