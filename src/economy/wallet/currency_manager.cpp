/*
 * Keeps every balance in one static Wallet and moves money by changing a Currency, writing its row
 * and, for recorded movements, calling SaveOperation. Initialize must come before Restore, because
 * it clears the entries and stores the settings that Restore uses to create missing ones. While
 * LightSimulation has a pending result, SetAmount changes the balance in memory without writing
 * its row, and SaveOperation gives the operation to that result instead of the table, the notices
 * and the analytics.
 */
#include "economy/wallet/currency_manager.h"

#include "economy/wallet/currency_behaviour.h"
#include "economy/wallet/currency_settings.h"
#include "economy/wallet/micro_info.h"
#include "engine/core/statics.h"
#include "foundation/helpers/numbers/saturating.h"
#include "foundation/logging/logs.h"
#include "save/tables/currency_table.h"
#include "save/tables/financial_operation_table.h"
#include "services/analytics/events/economy_events.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"
#include "ui/feedback/messages/micro_message_opener.h"

namespace paxhaven {

namespace {

struct Wallet {
    Ref<CurrencySettings> settings;
    // Keyed by the info's id, so lookups by type have to scan the values.
    ReactiveDictionary<std::string, Ptr<Currency>> currencies;
    Function<std::string()> runningFunnelId;
};

Static<Wallet> wallet;

// If two entries had the same type, the first in iteration order would win.
Ptr<Currency> FindOfType(CurrencyType type) {
    for (const auto& [id, currency] : wallet->currencies) {
        if (currency->Info()->Type() == type) return currency;
    }
    return nullptr;
}

Ref<CurrencyInfo> InfoOf(const Ptr<Currency>& currency) {
    return currency ? currency->Info() : nullptr;
}

// Reports but does not stop the expense. It must run before the balance changes, since it compares
// the present balance with the full price: 30 against 50 is reported, 50 against 50 is not. The
// currency must have an entry in the wallet.
void ReportIfOverdrawn(const FinancialOperation& expense) {
    if (CurrencyManager::GetAmount(expense.Currency) >= expense.Value) return;
    const std::string funnel = wallet->runningFunnelId ? wallet->runningFunnelId() : std::string();
    VelkorAnalytics::LogEvent(ExpenseOverflowEvent(expense.Id, expense.Currency->Id(), expense.Value, funnel));
}

}  // namespace

// Clearing first drops the balances of an earlier start. A null info in the list adds no entry,
// and of two infos with the same id the later one stays.
void CurrencyManager::Initialize(const Ref<CurrencySettings>& settings) {
    wallet->settings = settings;
    wallet->currencies.Clear();
    for (const Ref<CurrencyInfo>& info : settings->Currencies()) CreateCurrency(info);
}

void CurrencyManager::Restore(const std::vector<CurrencyRow>& rows) {
    for (const CurrencyRow& row : rows) {
        // Uses SetValue directly, because SetAmount would write each loaded row back to the table.
        if (const Ptr<Currency> currency = GetOrCreateCurrency(row.Id)) currency->SetValue(row.Value);
    }
}

// The null result for a null info is what lets GetOrCreateCurrency return empty for an id that the
// settings do not know.
Ptr<Currency> CurrencyManager::CreateCurrency(const Ref<CurrencyInfo>& info) {
    if (!info) return nullptr;
    const auto currency = Make<Currency>(info);
    wallet->currencies.Set(info->Id(), currency);
    return currency;
}

Ptr<Currency> CurrencyManager::GetOrCreateCurrency(const std::string& id) {
    const Ptr<Currency> currency = GetCurrency(id);
    return currency ? currency : CreateCurrency(wallet->settings->GetCurrencyWithId(id));
}

void CurrencyManager::SetRemoteCurrency(const Ref<CurrencyInfo>& info) {
    // Returning here matters: CreateCurrency would replace the entry with a new one and lose the
    // balance.
    if (const Ptr<Currency> currency = GetCurrency(info)) return currency->SetInfo(info);
    CreateCurrency(info);
}

// Changes the info in place and leaves the balance alone. The wallet must have an Event currency,
// or GetCurrency throws.
void CurrencyManager::UpdateEventCurrency(const EventCurrencyInfo& token) {
    GetCurrency(CurrencyType::Event)->Info()->UpdateLooks(token);
}

void CurrencyManager::ForceUpdateCurrencies() {
    for (const auto& [id, currency] : wallet->currencies) currency->SetValueAndForceNotify(currency->Value());
}

void CurrencyManager::SetRunningFunnelId(Function<std::string()> runningFunnelId) {
    wallet->runningFunnelId = std::move(runningFunnelId);
}

const ReactiveDictionary<std::string, Ptr<Currency>>& CurrencyManager::Currencies() {
    return wallet->currencies;
}

Ptr<Currency> CurrencyManager::GetCurrency(CurrencyType type) {
    // This branch does not throw: without a hard currency it returns null.
    if (type == CurrencyType::Euro || type == CurrencyType::Ad) return FindOfType(CurrencyType::HardCurrency);
    const Ptr<Currency> currency = FindOfType(type);
    if (!currency) throw InvalidOperationError("The wallet has no currency of type " + ToString(type));
    return currency;
}

Ptr<Currency> CurrencyManager::GetCurrency(const std::string& id) {
    return wallet->currencies.GetValueOrDefault(id);
}

// Neither throws nor redirects, unlike GetCurrency: Euro gives the hard currency there, but here
// it is empty unless an entry has that very type.
Ref<CurrencyInfo> CurrencyManager::GetInfo(CurrencyType type) {
    return InfoOf(FindOfType(type));
}

Ref<CurrencyInfo> CurrencyManager::GetInfo(const std::string& id) {
    return InfoOf(GetCurrency(id));
}

bool CurrencyManager::CanAfford(const Currency& currency, std::int64_t amount, bool notify) {
    // With a balance of -20, a price of 0 passes and a price of 10 is refused. A price equal to
    // the balance passes.
    if (amount <= 0 || currency.Value() >= amount) return true;
    if (notify) MicroMessageOpener::OpenNotEnoughCurrencyMicroMessage(*currency.Info());
    return false;
}

bool CurrencyManager::CanAfford(const Ref<CurrencyInfo>& info, std::int64_t amount) {
    return CanAfford(*GetCurrency(info), amount, true);
}

bool CurrencyManager::CanAfford(CurrencyType type, std::int64_t amount) {
    return CanAfford(*GetCurrency(type), amount, true);
}

bool CurrencyManager::CanAfford(const CurrencyOperationInfo& price, bool notify) {
    return CanAfford(*GetCurrency(price.Currency()), price.Value(), notify);
}

// The first rate with the same id decides: at a rate of 250, 4 units give 1,000 dollars. The
// product is taken in doubles, so it cannot overflow as an integer, but above 2^53 it may be
// rounded.
std::int64_t CurrencyManager::ConvertToDollar(const Ref<CurrencyInfo>& info, std::int64_t amount) {
    for (const CurrencyOperationInfo& rate : wallet->settings->SoftCurrencyConversion()) {
        if (rate.Currency()->Id() != info->Id()) continue;
        return ToInt64(static_cast<double>(amount) * static_cast<double>(rate.Value()));
    }
    return 0;
}

std::int64_t CurrencyManager::ConvertToDollar(const CurrencyOperationInfo& amount) {
    return ConvertToDollar(amount.Currency(), amount.Value());
}

// Reads the balance again after setting it, since a limit may have held it back: from 90 with an
// upper limit of 100, asking for 140 returns 10. The result is a distance, so removals also give a
// positive number.
std::int64_t CurrencyManager::SetAmount(Currency& currency, std::int64_t value) {
    const std::int64_t old = currency.Value();
    currency.SetValue(value);
    if (!LightSimulation::PendingResult()) Saved<CurrencyTable>().UpdateCurrency(currency.Save());
    return Saturating::Abs(Saturating::Subtract(currency.Value(), old));
}

std::int64_t CurrencyManager::SetAmount(CurrencyType type, std::int64_t value) {
    return SetAmount(*GetCurrency(type), value);
}

std::int64_t CurrencyManager::AddAmount(Currency& currency, std::int64_t amount) {
    // Saturating arithmetic stops at the int64 extremes, where a plain sum could overflow. A
    // negative amount lowers the balance.
    return SetAmount(currency, Saturating::Add(currency.Value(), amount));
}

std::int64_t CurrencyManager::AddAmount(CurrencyType type, std::int64_t amount) {
    return AddAmount(*GetCurrency(type), amount);
}

std::int64_t CurrencyManager::RemoveAmount(Currency& currency, std::int64_t amount) {
    return SetAmount(currency, Saturating::Subtract(currency.Value(), amount));
}

std::int64_t CurrencyManager::RemoveAmount(const Ref<CurrencyInfo>& info, std::int64_t amount) {
    return RemoveAmount(*GetCurrency(info), amount);
}

std::int64_t CurrencyManager::TryAddAmount(std::string_view type, std::int64_t amount) {
    // Two failures end in the same handler: value() throws when the text is no currency type, and
    // GetCurrency throws when the wallet lacks that type.
    try {
        return AddAmount(ParseEnum<CurrencyType>(type).value(), amount);
    } catch (const std::exception&) {
        Logs::Currencies.Error().Write("Unknown type currency type {}. Nothing was added.", type);
        return 0;
    }
}

// Writes the row itself instead of calling SetAmount, so that it can pass RefreshEngineDate::No.
// It does not look for a pending simulation result.
void CurrencyManager::RemoveFromPlanetHub(CurrencyType type, std::int64_t amount) {
    Currency& currency = *GetCurrency(type);
    currency.SetValue(Saturating::Subtract(currency.Value(), amount));
    Saved<CurrencyTable>().UpdateCurrency(currency.Save(), RefreshEngineDate::No);
}

void CurrencyManager::Convert(CurrencyType type) {
    Currency& currency = *GetCurrency(type);
    // The dollars must be credited before the balance is emptied, because the conversion reads
    // that balance. A currency without a rate yields 0 dollars and is emptied too.
    AddAmount(CurrencyType::Dollar, ConvertToDollar(currency.Info(), currency.Value()));
    SetAmount(currency, 0);
}

// Negative values leave first, so a custom add receives zero or more. With a custom add, nothing
// is recorded here. Otherwise the record holds the value asked for, even if a limit lets less
// through: at 90 of 100, adding 50 records 50 and returns 10.
std::int64_t CurrencyManager::AddAmount(FinancialOperation operation, std::string_view packName) {
    if (operation.Value < 0) return RemoveAmount(operation, packName);
    if (const auto& custom = operation.Currency->CustomAdd()) return custom->Execute(operation, packName);
    Currency& currency = *GetCurrency(operation.Currency);
    SaveOperation(operation, packName);
    return AddAmount(currency, operation.Value);
}

// Goes past CustomAdd and keeps the sign as given. The lookup comes first, so a type that makes it
// throw leaves no record behind.
std::int64_t CurrencyManager::AddAmount(FinancialOperationId id, CurrencyType type, std::int64_t amount,
                                        FinancialOperationCategory category, std::string_view packName) {
    Currency& currency = *GetCurrency(type);
    SaveOperation({id, currency.Info(), amount, category, true}, packName);
    return AddAmount(currency, amount);
}

std::int64_t CurrencyManager::AddHardCurrency(FinancialOperationId id, std::int64_t amount, std::string_view packName) {
    return AddAmount(id, CurrencyType::HardCurrency, amount, FinancialOperationCategory::Default, packName);
}

std::int64_t CurrencyManager::RemoveAmount(FinancialOperation operation, std::string_view packName) {
    Currency& currency = *GetCurrency(operation.Currency);
    // Forces the sign, so 50 and -50 are both recorded as -50 and both lower the balance by 50.
    // The returned amount is still positive.
    operation.Value = -Saturating::Abs(operation.Value);
    SaveOperation(operation, packName);
    return AddAmount(currency, operation.Value);
}

std::int64_t CurrencyManager::Remove(FinancialOperation operation, std::string_view packName) {
    if (operation.Value < 0) {
        Log::Error("Can't remove a negative amount!");
        return 0;
    }
    // Has to precede the removal, custom or not, to see the balance before the expense. The
    // currency's flag silences the report here, while Pay reports regardless of it.
    if (operation.Currency->LogExpenseOverflow()) ReportIfOverdrawn(operation);
    if (const auto& custom = operation.Currency->CustomRemove()) return custom->Execute(operation, packName);
    return RemoveAmount(operation, packName);
}

// Ignores CustomRemove. A refusal leaves the operation untouched. After a payment its value is
// negative, so the same object must not be paid again until the value is reset.
bool CurrencyManager::Pay(FinancialOperation& operation, std::string_view notEnoughFundsError, bool fundsNeededToPay) {
    // Without `fundsNeededToPay` CanAfford is not even called, so the player sees no message about
    // missing funds.
    if (fundsNeededToPay && !CanAfford(operation.Currency, operation.Value)) {
        Log::Info(notEnoughFundsError);
        return false;
    }
    ReportIfOverdrawn(operation);
    RemoveAmount(operation.Currency, operation.Value);
    if (SimulationResult* result = LightSimulation::PendingResult())
        result->Loss = Saturating::Add(result->Loss, operation.Value);
    // The sign turns only now because the removal and the Loss above need the positive price: for
    // 200, the balance is asked to fall by 200, Loss grows by 200 and the record says -200.
    operation.Value = -Saturating::Abs(operation.Value);
    SaveOperation(operation);
    return true;
}

// Income grows by the full value, even if a limit let the balance take less.
void CurrencyManager::Earn(const FinancialOperation& operation, std::string_view packName) {
    AddAmount(CurrencyType::Dollar, operation.Value);
    SaveOperation(operation, packName);
    if (SimulationResult* result = LightSimulation::PendingResult())
        result->Income = Saturating::Add(result->Income, operation.Value);
}

void CurrencyManager::SaveOperation(const FinancialOperation& operation, std::string_view packName) {
    // Leaves early, so a pending simulation gets the operation alone: no row, notice or analytics
    // event is made here, and `packName` goes unused.
    if (SimulationResult* result = LightSimulation::PendingResult()) return result->AddOperation(operation);
    Saved<FinancialOperationTable>().AddFinancialOperation(operation.Save());
    if (operation.Notify) MicroInfoManager::Notify(operation);
    operation.SendAnalytics(packName);
}

// CanAfford opens the message on refusal. Remove then applies the currency's own rules and works
// on a copy, so the caller's value keeps its sign, unlike with Pay.
bool FinancialOperationUtils::TryExecute(const FinancialOperation& operation) {
    if (!CurrencyManager::CanAfford(operation.Currency, operation.Value)) return false;
    CurrencyManager::Remove(operation);
    return true;
}

bool FinancialOperationUtils::TryExecute(const FinancialOperationConfig& config) {
    return TryExecute(FinancialOperation(config, FinancialOperationCategory::Default, true));
}

}  // namespace paxhaven
