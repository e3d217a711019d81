#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class RectTransform;

/// Scales its object down about its pivot, set at its left edge, so that its right edge keeps `_spacing` clear of the
/// left edge of `_next`, as the homepage's balances before the satisfaction badges and the clock: a balance of many
/// digits makes the whole row a little smaller rather than slide under them. It is never made larger than it is
/// authored. Fitted after each layout, before the frame is drawn.
class FitLeftOf final : public Behaviour {
    REFLECTED(FitLeftOf, Behaviour);

public:
    /// Fits every one that is enabled.
    static void FitAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit();

    Ref<RectTransform> _next;
    float _spacing = 24;
};

}  // namespace paxhaven
