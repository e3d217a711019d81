/*
 * Publishes amounts of money, each with its currency and an icon, and renders such an amount as
 * coloured text. The Notify overloads feed one another: an operation is split into currency, value
 * and icon name, these become a CurrencyMicroInfo, and the last step drops zeros and publishes on
 * one shared subject. Listeners reach that same subject through OnFinancialOperation.
 */
#include "economy/wallet/micro_info.h"

#include "app/config/config_images.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/statics.h"
#include "engine/locale/format.h"
#include "engine/reactive/subject.h"

namespace paxhaven {

namespace {

Static<Subject<CurrencyMicroInfo>> announced;

// An id without a picture of its own, Undefined included, gets SP_Icon_NoIcon, so the name is
// never empty.
std::string_view IconNameOf(FinancialOperationId id) {
    using enum FinancialOperationId;
    switch (id) {
        case FuelOrder:
        case GarbageCleanOrder: return "SP_Icon_Fuel_Unit";
        case AirlineUnlock: return "SP_Icon_AirlinesProfile";
        case Expansion:
        case Upgrade: return "SP_Icon_Upgrade";
        case Dismantling:
        case VehicleSale: return "SP_Icon_Sell";
        case SpeedUp: return "SP_Icon_SpeedUp";
        case AircraftCharges:
        case GeneralAviation: return "SP_Icon_AircraftCharges";
        case PaxCharges: return "SP_Icon_PaxCharges";
        case ContractSlotUnlock: return "SP_Icon_SlotPlanning";
        case ContractShopRefresh: return "SP_Icon_NewContractRefreshTime";
        case GeneralAviationParking: return "SP_Icon_Parking";
        case VehiclePurchase: return "SP_Icon_AddFuelTruck";
        case VehicleDepotSlotPurchase: return "SP_Icon_VehicleDepot_Service";
        case ShopSales: return "SP_Icon_IncomePAX";
        case BuildablePurchase: return "SP_Icon_Delivery";
        case BusinessAngelBank: return "SP_Icon_BusinessAngel";
        case Repairs: return "SP_Icon_Repair";
        case LiveryObjectiveReward: return "SP_Icon_Skin";
        case HardCurrencyShopPurchase:
        case TokensShopPurchase:
        case SoftCurrencyShopPurchase:
        case WorkersShopPurchase:
        case PackShopPurchase:
        case RecurringReward:
        case SkipTimeShopPurchase: return "SP_Icon_Shop";
        case AirportUnlock: return "SP_Picto_Airport";
        case AutoPlanning: return "SP_Icon_AutoPlanningWheel";
        default: return "SP_Icon_NoIcon";
    }
}

}  // namespace

Ref<Sprite> CurrencyMicroInfo::GetIcon(FinancialOperationId id) {
    return UiIconNamed(IconNameOf(id));
}

std::string CurrencyMicroInfo::GetText() const {
    // Only the plus is added by hand, since a negative number brings its own minus: 250 is white
    // and reads +250, -250 is red and reads -250. Currency must be set, because its sprite index
    // ends the text.
    return Format("<color={0}>{1}{2:n0}</color><sprite={3} tint=1>", Amount < 0 ? "#FF0C0C" : "#FFFFFF",
                  Amount < 0 ? "" : "+", Amount, Currency->SpriteAtlasIndex());
}

Observable<CurrencyMicroInfo> MicroInfoManager::OnFinancialOperation() {
    return *announced;
}

void MicroInfoManager::Notify(const CurrencyMicroInfo& info) {
    // The other overloads end here, so this one test covers them too.
    if (info.Amount != 0) announced->OnNext(info);
}

// The operation's own Notify flag is not read, so a caller that honours it has to test it first.
void MicroInfoManager::Notify(const FinancialOperation& operation) {
    Notify(operation.Currency, operation.Value, IconNameOf(operation.Id));
}

void MicroInfoManager::Notify(const Ref<CurrencyInfo>& currency, std::int64_t amount, std::string_view iconName) {
    Notify(CurrencyMicroInfo(currency, amount, UiIconNamed(iconName)));
}

}  // namespace paxhaven
