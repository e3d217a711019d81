#pragma once

#include "engine/animation/gradient.h"
#include "engine/scene/component.h"

namespace paxhaven {

class EngineShop;
class Equipment;
class Image;
class Text;

/// What a building costs or earns in a day.
class EquipmentCostDisplay final : public Component {
    REFLECTED(EquipmentCostDisplay, Component);

public:
    void DisplayCostPerDay(const Equipment& equipment);
    void DisplayRepairCostPerDay(const Equipment& equipment);
    void DisplayRevenues(const EngineShop& shop);

private:
    void ShowCost(int dollars);

    Ref<Text> _equipmentCost;
    /// Optional: says from which level the cost is taken, while the player is below it.
    Ref<Text> _startNote;
};

/// The letter that a building earned in the last hour.
class EquipmentPerformanceDisplay final : public Component {
    REFLECTED(EquipmentPerformanceDisplay, Component);

public:
    void SetInfo(const Equipment& equipment);
    void SetNoPerformance() { Show("-", _transparentColor); }

private:
    void Show(const std::string& letter, Color color);

    Ref<Text> _performance;
    Ref<Image> _performanceBorder;
    /// From E to the best.
    Gradient _performanceGradient;
    Color _transparentColor{1, 1, 1, 0.5F};
};

}  // namespace paxhaven
