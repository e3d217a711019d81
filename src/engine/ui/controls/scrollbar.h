#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/track.h"

namespace paxhaven {

/// Shows and sets a position from 0 to 1 by a handle that slides within its parent.
class Scrollbar : public Selectable, public IDragHandler {
    REFLECTED(Scrollbar, Selectable);

public:
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The part of the track that the handle covers.
    float Size() const { return _size; }
    void SetSize(float size);
    TrackDirection Direction() const { return _direction; }
    void SetDirection(TrackDirection direction);

    const Event<float>& OnValueChanged() const { return _onValueChanged; }

    void OnPointerDown(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    float HandleLength() const;
    float HandleStart() const;
    void PlaceHandle();

    float _value = 0;
    float _size = 0.2F;
    TrackDirection _direction = TrackDirection::BottomToTop;
    Ref<RectTransform> _handleRect;
    Event<float> _onValueChanged;

    /// From the handle's start to where it is held, as a fraction of the track.
    float _grip = 0;
};

}  // namespace paxhaven
