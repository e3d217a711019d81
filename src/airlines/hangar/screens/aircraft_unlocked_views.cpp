/*
 * Fades or hides a graphic by whether the aircraft is unlocked.
 */
#include "airlines/hangar/screens/aircraft_unlocked_views.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/graphic.h"

namespace paxhaven {

REFLECT(AircraftUnlockedTransparencyView, _alpha, _invert);
REFLECT(AircraftUnlockedVisibilityView, _invert);

void AircraftUnlockedTransparencyView::Show(const IAircraftUnlocked& model) {
    // A locked aircraft gives false != false, so it takes _alpha; with _invert set it gives false
    // != true and stays opaque.
    GetComponent<Graphic>()->SetAlpha(model.AircraftUnlocked != _invert ? 1 : _alpha);
}

void AircraftUnlockedVisibilityView::Show(const IAircraftUnlocked& model) {
    GetComponent<Graphic>()->SetEnabled(model.AircraftUnlocked != _invert);
}

}  // namespace paxhaven
