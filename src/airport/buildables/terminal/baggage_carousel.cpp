#include "airport/buildables/terminal/baggage_carousel.h"

#include "engine/locale/format.h"
#include "simulation/core/game_engine.h"
#include "simulation/equipment/engine_baggage_carousel.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

REFLECT(BaggageCarousel);

void BaggageCarousel::Update() {
    // One that has not been put down yet has no belt speed.
    if (Twin().BeltSpeed()) Twin().UpdateBagsFlow(GameEngine::DeltaTime());
}

std::string BaggageCarousel::GetFormattedSpeed() const {
    return Format("{0} {1}/h", ToInt(RoundHalfToEven(Twin().BeltSpeed()->GetSpeed() * 60)),
                  TextIconSheetExtensions::ToSpriteTag(TextIconSheet::LuggageUnload));
}

bool BaggageCarousel::IsUsed() const {
    return EquipmentWithQueue::IsUsed() || Twin().Flight().Value();
}

void BaggageCarousel::AddToGameEngine() {
    EquipmentWithQueue::AddToGameEngine();
    // TODO(catch-up): ignore the belt during a catch-up, and afterwards spread the bags that show evenly over the loop.
    _belt = Twin().AvailableBagsOnBelt().Pairwise().Subscribe(
        [this](int previous, int current) { OnBagsOnBeltChanged(previous, current); });
}

void BaggageCarousel::OnBagsOnBeltChanged(int /*previous*/, int /*current*/) {
    // TODO(passengers): on a rise up to LuggageMaxVisualsOnBelt, a new belt bag from the luggage manager; on a fall
    // below it, the oldest goes. Also BaggageCarouselInfoPanel, which names the ramp of the twin's Flight.
}

bool BaggageCarousel::CanClose() {
    return IsUsed() ? Refuse(kUsedErrorKey) : EquipmentWithQueue::CanClose();
}

bool BaggageCarousel::TrySell() {
    return (IsClosed() || CanClose()) && EquipmentWithQueue::TrySell();
}

}  // namespace paxhaven
