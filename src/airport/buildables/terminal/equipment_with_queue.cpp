/*
 * Answers for queueing equipment out of its engine twin: speeds and occupancy are read through
 * Twin() at each call, and none is cached here. Moving, selling and stashing are refused while the
 * twin has current passengers, before the base class has its say.
 */
#include "airport/buildables/terminal/equipment_with_queue.h"

#include "simulation/equipment/engine_equipment_with_queue.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

REFLECT(EquipmentWithQueue);

EngineEquipmentWithQueue& EquipmentWithQueue::Twin() const {
    return dynamic_cast<EngineEquipmentWithQueue&>(*GetEngineBuildable());
}

float EquipmentWithQueue::PAXSpeed(std::int64_t time) const {
    return Twin().PAXSpeed(time);
}

float EquipmentWithQueue::PAXSpeedWithLuggage(std::int64_t time) const {
    // At a modifier of 0.5, a speed of 3 a minute falls to 3 / 1.5 = 2.
    return PAXSpeed(time) / (1 + Info().SpeedModifierWithLuggage());
}

std::string EquipmentWithQueue::GetFormattedSpeed() const {
    // Counts one point at least: 2 a minute gives 2 * 3 * 60 = 360 an hour at three points, and
    // 120 at none.
    const auto points = static_cast<float>(std::max<std::size_t>(Twin().ActionPoints().size(), 1));
    return fmt::format("{} {}/h", ToInt(RoundHalfAway(PAXSpeed(GameDate::Now()) * points * 60)),
                       TextIconSheetExtensions::ToSpriteTag(TextIconSheet::Pax));
}

bool EquipmentWithQueue::IsUsed() const {
    return !Twin().CurrentPassengers().empty();
}

void EquipmentWithQueue::AddToGameEngine() {
    Equipment::AddToGameEngine();
    Twin().SetAverageValues();
}

bool EquipmentWithQueue::IsMovable() {
    return IsUsed() ? Refuse(kUsedErrorKey) : Equipment::IsMovable();
}

bool EquipmentWithQueue::TrySell() {
    if (IsUsed()) return Refuse(kUsedErrorKey);
    return (MustBeClosedToSell() || Equipment::CanClose()) && Equipment::TrySell();
}

bool EquipmentWithQueue::CanStash() {
    if (IsUsed()) return Refuse(kUsedErrorKey);
    return Equipment::CanClose() && Equipment::CanStash();
}

}  // namespace paxhaven
