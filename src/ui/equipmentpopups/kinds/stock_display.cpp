/*
 * Sums the stocks of several buildings into one level, and binds a text and a gauge to a function
 * that reads that level.
 */
#include "ui/equipmentpopups/kinds/stock_display.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "simulation/equipment/stock.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"

namespace paxhaven {

REFLECT(StockDisplay, _text, _gauge);

// Stocks of 30 out of 100 and 50 out of 300 add up to 80 out of 400.
void StockLevel::Add(const Stock& stock) {
    Amount += stock.Value();
    Capacity += stock.Capacity();
}

void StockDisplay::Bind(PopupBindings& bindings, Function<StockLevel()> read,
                        Function<std::string(StockLevel)> describe) const {
    bindings.Show(_text, [read, describe] { return describe(read()); });
    bindings.Fill(_gauge, [read] { return read().Amount; }, [read] { return read().Capacity; });
}

}  // namespace paxhaven
