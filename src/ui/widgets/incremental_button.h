#pragma once

#include "engine/assets/asset.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"

namespace paxhaven {

/// The size of a step until the button has been held that long.
struct IncrementThreshold {
    REFLECTED(IncrementThreshold);

    float HoldTime = 0;
    float IncrementValue = 0;
};

class IncrementalButtonSettings final : public Asset {
    REFLECTED(IncrementalButtonSettings, Asset);
    friend class IncrementalButton;

    void CheckContent(ContentCheck& check) const override;

    float _tickInterval = 0.25F;
    float _delayOnStartHolding = 0.5F;
    bool _setToMaxOnLastThreshold = false;
    float _defaultMaxValue = 0;
    std::vector<IncrementThreshold> _thresholds;
};

/// Steps once when its Button is pressed, then in ever larger steps while it is held.
class IncrementalButton final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
    REFLECTED(IncrementalButton, Behaviour);

public:
    Observable<float> OnIncrement() const { return _onIncrement; }
    /// Gives Max when the last threshold is passed, if the settings say so.
    Observable<float> OnMaxReached() const { return _onMaxReached; }
    float Max() const { return _maxValue.value_or(_settings->_defaultMaxValue); }
    void SetMax(float value) { _maxValue = value; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { _holding.Dispose(); }

private:
    void OnDisable() override { _holding.Dispose(); }
    void Step();

    Ref<IncrementalButtonSettings> _settings;
    std::optional<float> _maxValue;
    float _timer = 0;
    std::size_t _thresholdIndex = 0;
    Subject<float> _onIncrement, _onMaxReached;
    Subscription _holding;
};

}  // namespace paxhaven
