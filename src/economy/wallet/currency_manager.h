#pragma once

#include "economy/wallet/currency.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/function.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_dictionary.h"

namespace paxhaven {

class CurrencySettings;
struct CurrencyRow;

/// The wallet: the balances of the airport in play, and the one road by which money moves. Every change is saved at
/// once. Amounts that are returned say by how much the balance really moved, which a limit can make less than asked.
class CurrencyManager {
public:
    /// The `packName` of a movement that no pack of the shop caused.
    static constexpr std::string_view kNoPack = "none";

    /// Puts every currency at its initial value.
    static void Initialize(const Ref<CurrencySettings>& settings);
    /// Skips the rows of unknown currencies, and writes nothing back.
    static void Restore(const std::vector<CurrencyRow>& rows);
    /// Replaces an entry of the same id.
    static Ptr<Currency> CreateCurrency(const Ref<CurrencyInfo>& info);
    /// Empty for an id that the settings do not list.
    static Ptr<Currency> GetOrCreateCurrency(const std::string& id);
    /// The balance stays. A currency that is new to the wallet joins it.
    static void SetRemoteCurrency(const Ref<CurrencyInfo>& info);
    static void UpdateEventCurrency(const EventCurrencyInfo& token);
    /// Tells every display its balance again.
    static void ForceUpdateCurrencies();
    /// The tutorial funnel in progress, which the analytics of an expense that overdraws a balance name. The tutorial
    /// sets it as it starts; until then no funnel is named.
    static void SetRunningFunnelId(Function<std::string()> runningFunnelId);

    /// By id.
    static const ReactiveDictionary<std::string, Ptr<Currency>>& Currencies();
    /// Euro and Ad give the hard currency. Throws InvalidOperationError for another kind that has no entry.
    static Ptr<Currency> GetCurrency(CurrencyType type);
    /// These four are empty when there is none.
    static Ptr<Currency> GetCurrency(const Ref<CurrencyInfo>& info) { return GetCurrency(info->Id()); }
    static Ptr<Currency> GetCurrency(const std::string& id);
    static Ref<CurrencyInfo> GetInfo(CurrencyType type);
    static Ref<CurrencyInfo> GetInfo(const std::string& id);
    static std::int64_t GetAmount(CurrencyType type) { return GetCurrency(type)->Value(); }
    static std::int64_t GetAmount(const Ref<CurrencyInfo>& info) { return GetCurrency(info)->Value(); }

    /// What costs nothing is affordable even in debt. A refusal is told to the player unless `notify` is false.
    static bool CanAfford(const Currency& currency, std::int64_t amount, bool notify);
    static bool CanAfford(const Ref<CurrencyInfo>& info, std::int64_t amount);
    static bool CanAfford(CurrencyType type, std::int64_t amount);
    static bool CanAfford(const CurrencyOperationInfo& price, bool notify);

    /// 0 for a currency without a rate.
    static std::int64_t ConvertToDollar(const Ref<CurrencyInfo>& info, std::int64_t amount);
    static std::int64_t ConvertToDollar(const CurrencyOperationInfo& amount);

    // These leave no record.
    static std::int64_t SetAmount(Currency& currency, std::int64_t value);
    static std::int64_t SetAmount(CurrencyType type, std::int64_t value);
    static std::int64_t AddAmount(Currency& currency, std::int64_t amount);
    static std::int64_t AddAmount(CurrencyType type, std::int64_t amount);
    static std::int64_t RemoveAmount(Currency& currency, std::int64_t amount);
    static std::int64_t RemoveAmount(const Ref<CurrencyInfo>& info, std::int64_t amount);
    /// Logs an error and gives 0 unless the text names a kind of the wallet.
    static std::int64_t TryAddAmount(std::string_view type, std::int64_t amount);
    /// For the hub, where no airport's clock runs.
    static void RemoveFromPlanetHub(CurrencyType type, std::int64_t amount);
    /// Turns the whole balance into dollars.
    static void Convert(CurrencyType type);

    // These record the operation.
    /// A negative value is removed. A currency may have its own way to add.
    static std::int64_t AddAmount(FinancialOperation operation, std::string_view packName = kNoPack);
    static std::int64_t AddAmount(FinancialOperationId id, CurrencyType type, std::int64_t amount,
                                  FinancialOperationCategory category, std::string_view packName = kNoPack);
    static std::int64_t AddHardCurrency(FinancialOperationId id, std::int64_t amount, std::string_view packName);
    /// With no check at all, whatever the sign of the value.
    static std::int64_t RemoveAmount(FinancialOperation operation, std::string_view packName = kNoPack);
    /// By the currency's own rules, if it has any. Ask CanAfford first.
    static std::int64_t Remove(FinancialOperation operation, std::string_view packName = kNoPack);
    /// Makes the operation's value negative. Without `fundsNeededToPay` it never refuses, and may run into debt.
    static bool Pay(FinancialOperation& operation, std::string_view notEnoughFundsError, bool fundsNeededToPay);
    /// Credits dollars, whatever currency the operation names.
    static void Earn(const FinancialOperation& operation, std::string_view packName = kNoPack);
    /// Only records: no balance changes.
    static void SaveOperation(const FinancialOperation& operation, std::string_view packName = kNoPack);
};

namespace FinancialOperationUtils {
/// Pays if the player can afford it, and otherwise tells them so.
bool TryExecute(const FinancialOperation& operation);
bool TryExecute(const FinancialOperationConfig& config);
}  // namespace FinancialOperationUtils

}  // namespace paxhaven
