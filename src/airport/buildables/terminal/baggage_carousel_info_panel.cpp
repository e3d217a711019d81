/*
 * Shows a ramp's name over a baggage carousel while a flight is assigned to it. From enabling to
 * disabling, the panel follows the twin's flight, and each change runs Show, which looks up the
 * ramp and follows its name, so a renaming reaches the sign too.
 */
#include "airlines/flights/commercial_flight.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/terminal/baggage_carousel.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "simulation/equipment/engine_baggage_carousel.h"

namespace paxhaven {

/// The sign over a carousel that names the ramp whose bags are on it.
class BaggageCarouselInfoPanel final : public Behaviour {
    REFLECTED(BaggageCarouselInfoPanel, Behaviour);

    void OnEnable() override {
        GetComponentInParent<BaggageCarousel>()
            ->Twin()
            .Flight()
            .Subscribe([this](const Ptr<CommercialFlight>& flight) { Show(flight); })
            .AddToOnDisable(this);
    }

    void Show(const Ptr<CommercialFlight>& flight) {
        // Ended first, otherwise renaming the previous ramp would overwrite the text.
        _rampNameDisposable.Dispose();
        // No flight and an unknown ramp both give null, which hides the canvas.
        const Ref<Ramp> ramp = flight ? Ramp::Find(flight->RampUID()) : nullptr;
        _canvas->SetEnabled(static_cast<bool>(ramp));
        if (!ramp) return _rampName->SetText("");
        _rampNameDisposable =
            ramp->ObserveRampNameChanged().Subscribe([this](const std::string& name) { _rampName->SetText(name); });
    }

    Ref<Canvas> _canvas;
    Ref<Text> _rampName;
    Subscription _rampNameDisposable;
};
REFLECT(BaggageCarouselInfoPanel, _canvas, _rampName);

}  // namespace paxhaven
