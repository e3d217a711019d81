#pragma once

#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Image;
class Text;

/// Asks before it orders a quantity of fuel.
class FuelOrderPopup final : public UIPopup {
    REFLECTED(FuelOrderPopup, UIPopup);

public:
    /// Before it opens. The delay is in real seconds.
    void SetNewOrder(int quantity, std::int64_t delay, int price);
    void CreateOrder();

private:
    void OpenActions() override;
    void CloseActions() override { SetNewOrder(0, 0, 0); }

    Ref<Text> _airportCapacity, _quantityOrdered, _deliveryTime;
    Ref<Image> _capacitySlider;
    std::int64_t _delivery = 0;
    int _price = 0, _quantity = 0;
};

}  // namespace paxhaven
