#pragma once

#include "engine/scene/behaviour.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"

namespace paxhaven {

class Stock;

/// What one or several buildings hold.
struct StockLevel {
    float Amount = 0, Capacity = 0;

    void Add(const Stock& stock);
    /// Under a fifth.
    bool IsLow() const { return Amount < Capacity * 0.2F; }
};

/// A stock as a text over a gauge.
class StockDisplay final : public Component {
    REFLECTED(StockDisplay, Component);

public:
    void Bind(PopupBindings& bindings, Function<StockLevel()> read, Function<std::string(StockLevel)> describe) const;

private:
    Ref<Text> _text;
    Ref<Image> _gauge;
};

}  // namespace paxhaven
