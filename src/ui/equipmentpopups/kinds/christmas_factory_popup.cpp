/*
 * Fills the popup of the seasonal factory on top of what the shared service popup sets up. The
 * base class is initialized first, then come the upgrades for stock capacity, flow and number of
 * trucks, and last the texts. The gift stock is bound to the factory and follows it, while the
 * income per gift comes from the contract configuration and is written once. The texts are built
 * by static functions that need nothing from the popup itself.
 */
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
        CreateTruckCountUpgrade();

        // The factory is captured by value, so the binding holds its own reference to it.
        _bindings.Show(_giftStock, [factory] {
            const Stock& gifts = factory->CurrentStock();
            return GiftStockText(gifts.Value(), gifts.Capacity());
        });
        _incomePerGift->SetText(IncomePerGiftText());
    }

    std::string_view OverMaximumName() const override { return "Christmas factory"; }

    /// "christmas_truck_assigned".
    void LogAssignment() const override {
        // Names the two gift services explicitly, so that contracts are reported for both the
        // elvish and the Santa variant.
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
        // Rounds down, so a gift still in the making is not counted: 7.9 gifts with room for 50
        // read as "7 / 50" and the icon.
        return fmt::format("{} / {} {}", Whole(std::floor(gifts)), Whole(capacity), ChristmasSpriteTag());
    }

    // The currency of the gifts is configurable, so its icon is looked up and not fixed to the
    // dollar.
    static std::string IncomePerGiftText() {
        const ContractGenerationConfig& config = ContractGeneration::Config();
        const Ptr<Currency> currency = CurrencyManager::GetCurrency(config.GiftCurrencyType());
        // The lookup may find no currency. The text then keeps the price and the gift icon and
        // just lacks the currency's icon.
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
