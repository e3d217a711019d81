/*
 * Wraps the backend client's calls for title data, experiments, statistics, currencies, the
 * catalogue and the inventory. Requests return at once and their answers come later, through
 * callbacks, a returned stream or a subject. Some calls also report their outcome to
 * BackendManager, others only log it or leave it to the caller. The lasting state in memory is the
 * collection of experiment variables, which GetExperiments fills and ABTestingBehaviour observes.
 */
#include "services/backend/backend_client_utils.h"

#include "economy/wallet/currency_manager.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/statics.h"
#include "engine/io/preferences.h"
#include "engine/locale/translations.h"
#include "engine/reactive/subject.h"
#include "engine/reflect/codec.h"
#include "engine/tasks/task.h"
#include "foundation/logging/logs.h"
#include "services/analytics/events/account_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_manager.h"

namespace paxhaven {

namespace {

constexpr char kDataVersion[] = "DataVersion";
constexpr char kSpecificVersions[] = "SpecificVersions";

Static<ReactiveCollection<ExperimentVariable>> abTestingVariables;

/// Sends the request now: its answer comes once, to those subscribed by then, and the stream stays open.
template <class T>
Observable<T> SentAtOnce(const Observable<T>& request) {
    const Subject<T> answer;
    request
        .Subscribe([answer](const T& value) { answer.OnNext(value); },
                   [answer](const Error& failure) { answer.OnError(failure); })
        .Detach();
    return answer;
}

/// The data is not kept between runs, so every key counts as changed.
Task<BackendData> ReadTitleData() {
    IBackendClient& client = IBackendClient::Instance();
    // Both marks are removed before the first read, so a failure on the way leaves no version
    // stored for data that did not arrive.
    Preferences::DeleteKey(kDataVersion);
    Preferences::DeleteKey(kSpecificVersions);
    // A missing key makes at() throw, which ends the task and reaches GetGameData's error handler
    // like a failed request.
    const std::string version = (co_await client.GetTitleData({kDataVersion})).at(kDataVersion);
    Log::Info("New DataVersion!");
    const std::string versions = (co_await client.GetTitleData({kSpecificVersions})).at(kSpecificVersions);

    std::vector<std::string> keys;
    // Only the names matter here: {"shop": 3, "fleet": 1} asks for shop and fleet, whatever their
    // numbers.
    for (const auto& entry : FromJson<OrderedMap<std::string, int>>(versions)) keys.push_back(entry.first);
    Log::Info(fmt::format("Number of data changes: {}", keys.size()));
    BackendData data;
    if (!keys.empty()) {
        data = co_await client.GetTitleData(keys);
        Preferences::SetString(kSpecificVersions, versions);
    }
    // Written last, once the data is here. With no keys listed it is still written, and the result
    // is empty.
    Preferences::SetString(kDataVersion, version);
    co_return data;
}

void LogProfile(const BackendProfile& profile) {
    // The event needs all of these, so an incomplete profile sends nothing. The last country code
    // is the one used: FR, DE sends DE. A missing total counts as 0.
    if (!profile.Created || !profile.Origination || profile.CountryCodes.empty() || profile.CountryCodes.back().empty())
        return;
    VelkorAnalytics::LogEvent(BackendInformationsEvent(profile.Created->ToUnixSeconds(), *profile.Origination,
                                                       profile.CountryCodes.back(), Translations::CurrentLanguage(),
                                                       profile.TotalValueToDateInUsd.value_or(0)));
}

}  // namespace

void BackendClientUtils::GetGameData(Function<void(const BackendData&)> onSuccess, Action onError) {
    const auto onData = [=](const BackendData& data) {
        // The caller gets the data before BackendManager hears of the success. Either callback may
        // be empty.
        if (onSuccess) onSuccess(data);
        BackendManager::OnBackendRequestSuccess();
    };
    BackendUtils::Send(ReadTitleData().ToObservable(), onData, [=](const BackendError& error) {
        if (onError) onError();
        BackendManager::OnBackendRequestError(error);
    });
}

ReactiveCollection<ExperimentVariable>& BackendClientUtils::ABTestingVariables() {
    return *abTestingVariables;
}

void BackendClientUtils::GetExperiments() {
    // Looks at the login as it is now and does not wait for one; a call made too early is logged
    // and dropped.
    if (!BackendManager::LoggedIn().Value()) return Log::Error("Backend error: must be logged in to call this method");
    const auto append = [](const std::vector<ExperimentVariable>& variables) {
        // Added one at a time, since observers react to each addition. The collection is not
        // cleared first.
        for (const ExperimentVariable& variable : variables) abTestingVariables->Add(variable);
        BackendManager::OnBackendRequestSuccess();
    };
    BackendUtils::Send(IBackendClient::Instance().GetTreatmentAssignment(), append,
                       &BackendManager::OnBackendRequestError);
}

// Calls onDone, if given, with true or false according to the answer. BackendManager is not told
// of either.
void BackendClientUtils::SetStatistic(const std::string& name, int value, Function<void(bool)> onDone) {
    BackendUtils::Send(
        IBackendClient::Instance().UpdateStatistic(name, value),
        [onDone] {
            if (onDone) onDone(true);
        },
        [onDone](const BackendError& error) {
            Log::Error("Backend failed to set statistic: " + error.Report);
            if (onDone) onDone(false);
        });
}

void BackendClientUtils::SendDollarsStatistic() {
    // The statistic is an int, so it counts thousands: 1,234,000 dollars are sent as 1234, and
    // balances up to about two trillion fit.
    SetStatistic("CurrentDollarsThousands",
                 ToInt(static_cast<double>(CurrencyManager::GetAmount(CurrencyType::Dollar) / 1000)));
}

void BackendClientUtils::SendPlayerProfileToAnalytics() {
    BackendUtils::Send(IBackendClient::Instance().GetPlayerProfile(), &LogProfile,
                       [](const BackendError& error) { Log::Error("GetPlayerProfile Error: " + error.Message); });
}

Observable<std::vector<TitleNewsItem>> BackendClientUtils::GetTitleNews(int count) {
    // The request leaves on this call even if nobody subscribes, and further subscribers do not
    // send it again.
    return SentAtOnce(IBackendClient::Instance().GetTitleNews(count));
}

Observable<std::vector<PlayerSegment>> BackendClientUtils::GetPlayerSegments() {
    return SentAtOnce(IBackendClient::Instance().GetPlayerSegments());
}

Observable<std::vector<CatalogItem>> BackendClientUtils::ListAvailableBundlesObservable() {
    return SentAtOnce(IBackendClient::Instance().GetCatalogItems());
}

Observable<BackendBundles> BackendClientUtils::ListAvailableBundles() {
    // Converts the answer of the one request already sent; it makes no second one.
    return ListAvailableBundlesObservable().Select(&BackendBundles::From);
}

// The subject gets the first item with this id, or nullopt if the catalogue has none. A failed
// read is only logged and the subject gets nothing, so a waiting caller must not take silence for
// a missing item.
void BackendClientUtils::GetSpecificCatalogItem(const std::string& itemId,
                                                Subject<std::optional<CatalogItem>> subject) {
    IBackendClient::Instance()
        .GetCatalogItems()
        .Subscribe(
            [itemId, subject](const std::vector<CatalogItem>& items) {
                const auto found = std::ranges::find(items, itemId, &CatalogItem::ItemId);
                subject.OnNext(found == items.end() ? std::nullopt : std::optional(*found));
            },
            [](const Error& failure) {
                Logs::Backend.Error().Write("The catalogue cannot be read: " + MessageOf(failure));
            })
        .Detach();
}

// The backend's codes for the two currencies it holds. For any other type the callers get nullopt
// and must not send a request.
std::optional<std::string> BackendClientUtils::GetCurrencyString(CurrencyType type) {
    switch (type) {
        case CurrencyType::Dollar: return "DL";
        case CurrencyType::HardCurrency: return "HC";
        default: return std::nullopt;
    }
}

void BackendClientUtils::ChangeCurrency(int amount, CurrencyType type) {
    const std::optional<std::string> code = GetCurrencyString(type);
    // Checked before the amount, so a currency without a code is logged even when the change is 0.
    if (!code) return BackendUtils::Log("The backend keeps no balance of " + ToString(type), true);
    if (amount == 0) return;
    IBackendClient& client = IBackendClient::Instance();
    // The sign picks the operation and the client gets a positive number: -30 subtracts 30, and 30
    // adds 30.
    const auto change =
        amount > 0 ? client.AddVirtualCurrency(*code, amount) : client.SubtractVirtualCurrency(*code, -amount);
    const auto onChanged = [=](int balance) {
        BackendManager::OnBackendRequestSuccess();
        Log::Info(fmt::format("Successfully {} {} {}, new balance: {}", amount > 0 ? "gave" : "removed",
                              std::abs(amount), *code, balance));
    };
    BackendUtils::Send(change, onChanged, &BackendManager::OnBackendRequestError);
}

// Reads the balances and sends the difference, as the client is used here only to add and
// subtract. With a target of 100, a balance of 130 gives -30, and no balance counts as 0 and gives
// 100.
void BackendClientUtils::SetCurrency(int target, CurrencyType type) {
    const std::optional<std::string> code = GetCurrencyString(type);
    const auto onBalances = [=](const std::map<std::string, int>& balances) {
        const auto current = code ? balances.find(*code) : balances.end();
        // A type without a code also comes through here, and ChangeCurrency logs and refuses it.
        ChangeCurrency(target - (current == balances.end() ? 0 : current->second), type);
        BackendManager::OnBackendRequestSuccess();
    };
    BackendUtils::Send(IBackendClient::Instance().GetVirtualCurrencies(), onBalances,
                       &BackendManager::OnBackendRequestError);
}

// Both callbacks are called without a check, so the caller must supply them.
void BackendClientUtils::GetPlayerInventory(Function<void(const std::vector<InventoryItem>&)> onSuccess,
                                            Function<void(const std::string&)> onFailure) {
    IBackendClient::Instance()
        .GetUserInventory()
        .Subscribe([onSuccess](const std::vector<InventoryItem>& items) { onSuccess(items); },
                   [onFailure](const Error& failure) { onFailure(MessageOf(failure)); })
        .Detach();
}

void BackendClientUtils::ConsumeInventoryItems(const InventoryItem& item,
                                               Function<void(const InventoryItem&)> onSuccess,
                                               Function<void(const InventoryItem&, const std::string&)> onFailure) {
    IBackendClient::Instance()
        .ConsumeItem(item.ItemInstanceId, item.RemainingUses.value_or(1))
        .Subscribe([item, onSuccess](int) { onSuccess(item); },
                   [item, onFailure](const Error& failure) { onFailure(item, MessageOf(failure)); })
        .Detach();
}

}  // namespace paxhaven
