/*
 * Fills the detail pages of decorations and of what passengers queue at: desks, gates, police
 * controls and shops. QueuePopupInfo::Initialize sets up the rows that the queue kinds share, and
 * the check-in desk and the shop call it before they add their own figures. The check-in totals
 * are summed over the whole airport each time they are read. The shop instead watches a few
 * figures and rewrites all its own texts when one of them changes.
 */
#include "airport/buildables/buildable.h"
#include "airport/buildables/buildable_stat_extensions.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/buildables/terminal/equipment_with_queue.h"
#include "airport/buildables/terminal/shop.h"
#include "airport/builder/maintenance/equipment_displays.h"
#include "app/config/equipment/terminal_infos.h"
#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/text_builders.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_pax_services.h"
#include "ui/equipmentpopups/framework/detail_popup_info.h"
#include "ui/equipmentpopups/framework/popup_displays.h"

#include <tuple>

namespace paxhaven {

namespace {

/// For what has nothing to manage: the header alone.
class DecorationPopupInfo final : public DetailPopupInfo<Buildable> {
    // The base named here is the reflected one; the DetailPopupInfo template between the two is
    // passed over, as in the classes below.
    REFLECTED(DecorationPopupInfo, DetailPopupInfoBase);
};

/// Something that passengers queue at: its cost, its speed, its grade if it shows one, and the upgrade of its speed.
class QueuePopupInfo : public DetailPopupInfoBase {
    REFLECTED(QueuePopupInfo, DetailPopupInfoBase);

protected:
    void Initialize() override {
        // The result is dereferenced below, so a page of this kind must be opened on an
        // EquipmentWithQueue.
        const auto equipment = _buildable.As<EquipmentWithQueue>();
        _bindings.ShowDailyCost(_costDisplay, equipment);
        if (_performanceDisplay) _performanceDisplay->SetInfo(*equipment);
        for (const Ref<EquipmentSpeedDisplay>& display : _speedDisplays) display->InitSpeedDisplay(equipment);
        // The upgrade is dereferenced unchecked: a kind that uses this page must have one for its
        // passenger speed.
        CreateUpgrade(*equipment->Twin().EngineEquipmentPAXSpeed());
    }

private:
    Ref<EquipmentCostDisplay> _costDisplay;
    Ref<EquipmentPerformanceDisplay> _performanceDisplay;
    std::vector<Ref<EquipmentSpeedDisplay>> _speedDisplays;
};

// Adds nothing to the queue page; the template's arguments tie it to its kind of building.
class BoardingDeskPopupInfo final : public DetailPopupInfo<BoardingDesk, QueuePopupInfo> {
    REFLECTED(BoardingDeskPopupInfo, QueuePopupInfo);
};

class PoliceControlPopupInfo final : public DetailPopupInfo<PoliceControl, QueuePopupInfo> {
    REFLECTED(PoliceControlPopupInfo, QueuePopupInfo);
};

class SecurityGatePopupInfo final : public DetailPopupInfo<SecurityGate, QueuePopupInfo> {
    REFLECTED(SecurityGatePopupInfo, QueuePopupInfo);
};

class CheckInDeskPopupInfo final : public DetailPopupInfo<CheckInDesk, QueuePopupInfo> {
    REFLECTED(CheckInDeskPopupInfo, QueuePopupInfo);

    void Initialize() override {
        QueuePopupInfo::Initialize();
        // A self check-in takes no part in the speed with luggage, here as in TotalSpeed, so its
        // row is hidden.
        _generalSpeedWithLuggage->GetSceneObject().SetActive(!_buildable.As<SelfCheckIn>());
        _generalSpeedWithLuggage->InitSpeedDisplay(Shown());
        _bindings.Show(_totalAirportSpeed, [] { return TotalSpeed(false); });
        _bindings.Show(_totalAirportSpeedWithLuggage, [] { return TotalSpeed(true); });
    }

    // Adds up counters times speed at the present game time. A staffed desk with 2 counters at 30
    // and a self check-in with 4 at 20 give 2 * 30 + 4 * 20 = 140. With luggage only the staffed
    // desk counts, at its luggage speed: at 15 that gives 30. An airport without desks gives 0.
    static std::string TotalSpeed(bool withLuggage) {
        float speed = 0;
        for (const Ref<CheckInDesk>& desk : GameEngine::BuildableManager().All<CheckInDesk>()) {
            const auto counters = static_cast<float>(desk->Twin().ActionPoints().size());
            if (!withLuggage)
                speed += counters * desk->PAXSpeed(GameDate::Now());
            else if (!desk.As<SelfCheckIn>())
                speed += counters * desk->PAXSpeedWithLuggage(GameDate::Now());
        }
        return EquipmentSpeedDisplay::Describe(speed);
    }

    Ref<EquipmentSpeedDisplay> _generalSpeedWithLuggage;
    Ref<Text> _totalAirportSpeed, _totalAirportSpeedWithLuggage;
};

class ShopPopupInfo final : public DetailPopupInfo<Shop, QueuePopupInfo> {
    REFLECTED(ShopPopupInfo, QueuePopupInfo);

    void Initialize() override {
        QueuePopupInfo::Initialize();
        const auto shop = Shown();
        // Show reads more than these four figures. One that is not in the tuple is redrawn only
        // when one of the four changes, so a new text that must follow its figure needs that
        // figure here.
        _bindings.Watch(
            [shop] {
                const EngineShop& twin = shop->Twin();
                return std::tuple(twin.DailyCustomers.Value(), twin.DailyCashEarned.Value(),
                                  twin.UncollectedEarnings.Value(), twin.DailyCost());
            },
            [this, shop] { Show(shop->Twin()); });
    }

    void Show(const EngineShop& shop) {
        using Utils::DisplayDollarValue;
        const ShopInfo& info = shop.GetShopInfo();
        const std::int64_t sales = shop.DailyCashEarned.Value();
        _shopDailyCashEarned->SetText(DisplayDollarValue(sales));
        _shopIncomeByPax->SetText(BuildableStatExtensions::GetIncomeByPax(info));
        _paxLimit->SetText(std::to_string(info.PaxLimit()));
        // What the shop has earned from sales and from rent since its totals began.
        _totalRevenue->SetText(DisplayDollarValue(shop.TotalCashEarned.Value() + shop.TotalRentEarned.Value()));
        // Attractiveness is held as a fraction: 0.125 is shown as "12.50 %".
        _attractiveness->SetText(Format("{0:F2} %", info.Attractiveness() * 100));

        // The day's takings are what reached the wallet today: the coins tapped, each with its extra and perhaps for
        // some of yesterday's customers, and what a skip sold. Today's customers whose money waits in the till are not
        // in them yet.
        _customers->SetText(std::to_string(shop.DailyCustomers.Value()));
        _income->SetText(BuildableStatExtensions::GetIncomeByPax(info));
        _till->SetText(DisplayDollarValue(shop.UncollectedEarnings.Value()));
        _staff->SetText(std::to_string(info.StaffCount()));
        _sales->SetText(DisplayDollarValue(sales));
        _rent->SetText(DisplayDollarValue(shop.RentEarnings()));
        // This and the upkeep below split the daily cost: of 500 a day with a staff charge of 300,
        // 200 remain as upkeep.
        _charge->SetText(DisplayDollarValue(info.StaffCharge()));
        // The rest of the daily cost that the overview shows: the building's own upkeep and that of its upgrades.
        _upkeep->SetText(DisplayDollarValue(shop.DailyCost() - info.StaffCharge()));
        // Revenue before costs: sales of 900 and a rent of 100 show 1000, whatever the staff and
        // the upkeep take.
        _dailyRevenue->SetText(DisplayDollarValue(sales + shop.RentEarnings()));
    }

    Ref<Text> _shopDailyCashEarned, _shopIncomeByPax, _paxLimit, _totalRevenue, _attractiveness;
    Ref<Text> _customers, _income, _till, _staff, _sales, _rent, _charge, _upkeep, _dailyRevenue;
};

REFLECT(DecorationPopupInfo);
// The grade is optional, which is why Initialize tests it before use; the other fields are used
// untested.
REFLECT(QueuePopupInfo, _costDisplay, OPTIONAL(_performanceDisplay), _speedDisplays);
REFLECT(BoardingDeskPopupInfo);
REFLECT(PoliceControlPopupInfo);
REFLECT(SecurityGatePopupInfo);
REFLECT(CheckInDeskPopupInfo, _generalSpeedWithLuggage, _totalAirportSpeed, _totalAirportSpeedWithLuggage);
REFLECT(ShopPopupInfo, _shopDailyCashEarned, _shopIncomeByPax, _paxLimit, _totalRevenue, _attractiveness, _customers,
        _income, _till, _staff, _sales, _rent, _charge, _upkeep, _dailyRevenue);

}  // namespace

}  // namespace paxhaven
