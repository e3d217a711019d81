#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airport/buildables/services/service_buildings.h"
#include "economy/wallet/currency.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/service_ids.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "ui/equipmentpopups/framework/detail_popup_info.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"
#include "ui/equipmentpopups/kinds/service_popup_info.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

namespace {

using namespace PopupTexts;

/// The seasonal factory: its gifts, what each earns, and the carts that take them to the aircraft. Its carts have one
/// level for the whole airport, which the vehicle depots raise.
class ChristmasFactoryPopupInfo final : public DetailPopupInfo<ChristmasFactory, ServicePopupInfo> {
    REFLECTED(ChristmasFactoryPopupInfo, ServicePopupInfo);

    void Initialize() override {
        ServicePopupInfo::Initialize();
        const Ref<ChristmasFactory> factory = Shown();
        CreateUpgrade(*factory->CurrentStock().CapacityUpgrade());
        CreateUpgrade(*factory->Twin().Flow());

        _bindings.Show(_giftStock, [factory] {
            const Stock& gifts = factory->CurrentStock();
            return GiftStockText(gifts.Value(), gifts.Capacity());
        });
        // A level that lowers the carts' number below those it has is a fault of the levels' settings.
        _bindings.Watch([factory] { return factory->MaxTrucks(); },
                        [this, factory] {
                            if (factory->MaxTrucks() >= factory->AssignedVehicleCount()) {
                                return InitTrucksAssignCount();
                            }
                            Log::Error(fmt::format(
                                "Too many trucks are being added to Christmas factory {} ! (count {} "
                                "should be lower), max trucks : {}",
                                factory->BuildableId(), factory->AssignedVehicleCount(), factory->MaxTrucks()));
                        });
        _incomePerGift->SetText(IncomePerGiftText());
    }

    /// Over its maximum the counter is left as it is; the watch of the maximum says why.
    void RefreshTrucksAssignCount() override {
        const Ref<ChristmasFactory> factory = Shown();
        if (factory->MaxTrucks() >= factory->AssignedVehicleCount()) InitTrucksAssignCount();
    }

    /// "christmas_truck_assigned".
    void LogAssignment() const override {
        SendAssignmentEvent(
            "christmas", "truck",
            ContractsByHaul("christmas", {ServiceIds::ChristmasServiceElvishId, ServiceIds::ChristmasServiceSantaId}));
    }

public:
    static std::string ChristmasSpriteTag() {
        return TextIconSheetExtensions::ToSpriteTag(TextIconSheet::ChristmasFactory);
    }

    /// Whole gifts over the capacity, in no colour: the factory fills as it can.
    static std::string GiftStockText(float gifts, float capacity) {
        return fmt::format("{} / {} {}", Whole(std::floor(gifts)), Whole(capacity), ChristmasSpriteTag());
    }

    static std::string IncomePerGiftText() {
        const ContractGenerationConfig& config = ContractGeneration::Config();
        const Ptr<Currency> currency = CurrencyManager::GetCurrency(config.GiftCurrencyType());
        const std::string currencyTag =
            currency ? TextIconSheetExtensions::ToSpriteTag(currency->Info()->SpriteAtlasIndex()) : std::string();
        return fmt::format("+{}{}/{}", config.GiftPrice(), currencyTag, ChristmasSpriteTag());
    }

private:
    Ref<Text> _giftStock, _incomePerGift;
};

REFLECT(ChristmasFactoryPopupInfo, _giftStock, _incomePerGift);

}  // namespace

}  // namespace paxhaven
