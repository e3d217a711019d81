#pragma once

#include "airport/buildables/buildable_kind.h"
#include "airport/buildables/terminal/equipment_with_queue.h"

namespace paxhaven {

class EngineBaggageCarousel;
class LuggageObject;
struct BaggageCarouselRow;

/// Runs its twin's belt, and shows the bags that ride it.
class BaggageCarousel final : public BuildableKind<EngineBaggageCarousel, BaggageCarouselRow, EquipmentWithQueue> {
    REFLECTED(BaggageCarousel, EquipmentWithQueue);

public:
    /// Bags in an hour.
    std::string GetFormattedSpeed() const override;
    bool IsUsed() const override;
    void AddToGameEngine() override;
    bool TrySell() override;

private:
    void Update() override;
    bool CanClose() override;
    void ShowBags(int onBelt);

    Subscription _belt, _spread;
    /// From the oldest.
    std::vector<Ref<LuggageObject>> _bags;
};

}  // namespace paxhaven
