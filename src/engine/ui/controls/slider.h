#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/track.h"

namespace paxhaven {

/// A value between two limits. It sets the anchors of its fill and its handle within their parents.
class Slider : public Selectable, public IDragHandler {
    REFLECTED(Slider, Selectable);

public:
    float Value() const { return _value; }
    /// Clamps, and rounds if the slider takes whole numbers. NaN is the minimum.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_minValue, _maxValue, fraction)); }

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);
    const Ref<RectTransform>& FillRect() const { return _fillRect; }
    const Ref<RectTransform>& HandleRect() const { return _handleRect; }

    const Event<float>& OnValueChanged() const { return _onValueChanged; }
    /// The present value, then every change.
    Observable<float> OnValueChangedAsObservable() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void MoveTo(Vector2 screenPoint);

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    TrackDirection _direction = TrackDirection::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    Event<float> _onValueChanged;
};

}  // namespace paxhaven
