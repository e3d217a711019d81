#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/reactive/observable.h"
#include "platform/analytics/analytics_value.h"

namespace paxhaven {

ENUM(BackendErrorCode, Unknown = 1, ConnectionError = 2, InvalidParams = 1000, AccountNotFound = 1001,
     LinkedAccountAlreadyClaimed = 1012, InvalidGoogleToken = 1026, NotAuthenticated = 1074, ServiceUnavailable = 1123,
     LinkedIdentifierAlreadyClaimed = 1184, EntityFileOperationPending = 1350);

struct BackendError {
    BackendErrorCode Code = BackendErrorCode::Unknown;
    std::string Message;
    /// The message with the details that the service gave.
    std::string Report;
};

/// How every request to the backend fails.
struct BackendErrorException final : std::runtime_error {
    explicit BackendErrorException(BackendError error) : std::runtime_error(error.Report), Error(std::move(error)) {}
    BackendError Error;
};

/// Who vouches for a player. The numbers are reported to the analytics.
ENUM(IdentityProvider, GameCenter = 3, Google = 5, Facebook = 9, IOSDevice = 10, AndroidDevice = 11, OpenIdConnect = 18,
     Apple = 19, GooglePlayGames = 21);

struct BackendCredential {
    IdentityProvider Provider;
    /// A token, a code or an id. Never log it.
    std::string Secret;
    /// For OpenID Connect only.
    std::string ConnectionId = {};
};

struct LoginResult {
    std::string PlayerId, EntityId, EntityType;
};

struct BackendFile {
    std::string DownloadUrl;
    DateTime LastModified;
};

struct BackendProfile {
    std::optional<DateTime> Created;
    std::optional<IdentityProvider> Origination;
    /// One for each known location, the latest last. An unknown country is empty.
    std::vector<std::string> CountryCodes;
    std::optional<std::uint32_t> TotalValueToDateInUsd;
};

struct PlayerSegment {
    std::string Id, Name;
};

struct ExperimentVariable {
    std::string Name, Value;
    bool operator==(const ExperimentVariable&) const = default;
};

struct TitleNewsItem {
    std::string NewsId, Title, Body;
    DateTime Timestamp;
};

using BackendData = std::map<std::string, std::string>;

struct ServerFunctionRequest {
    std::string FunctionName;
    BackendData FunctionParameter;
};

struct ServerFunctionResult {
    std::string FunctionName, FunctionResult;
    int ExecutionTimeMilliseconds = 0;
};

/// An item of the title's catalogue. A bundle holds other items, which a purchase puts in the inventory.
struct CatalogItem {
    std::string ItemId, ItemClass, DisplayName;
    std::optional<std::vector<std::string>> BundledItems;
    std::vector<std::string> Tags;
    /// A JSON object of texts, or empty.
    std::string CustomData;
};

/// One item in a player's inventory.
struct InventoryItem {
    std::string ItemId, ItemInstanceId, ItemClass;
    std::optional<int> RemainingUses;
};

/// The players' accounts and what is kept for them. Each subscription to a request sends it, for the player who is
/// logged in; it answers once on a later frame, or fails with BackendErrorException. Leaving does not take it back.
class IBackendClient {
public:
    static IBackendClient& Instance();
    virtual ~IBackendClient() = default;

    /// All empty before the first login.
    virtual const LoginResult& CurrentLogin() const = 0;
    bool IsLoggedIn() const { return !CurrentLogin().PlayerId.empty(); }

    virtual Observable<LoginResult> Login(BackendCredential credential, bool createAccount) = 0;
    /// `force` takes the identity away from another account.
    virtual Observable<Unit> Link(BackendCredential credential, bool force) = 0;

    virtual Observable<DateTime> GetTime() = 0;
    virtual Observable<BackendData> GetUserData(std::vector<std::string> keys) = 0;
    virtual Observable<Unit> UpdateUserData(std::string key, std::string value) = 0;
    virtual Observable<BackendData> GetTitleData(std::vector<std::string> keys) = 0;
    virtual Observable<std::vector<TitleNewsItem>> GetTitleNews(int count) = 0;
    virtual Observable<std::vector<ExperimentVariable>> GetTreatmentAssignment() = 0;
    virtual Observable<std::vector<PlayerSegment>> GetPlayerSegments() = 0;
    virtual Observable<BackendProfile> GetPlayerProfile() = 0;
    virtual Observable<Unit> UpdateStatistic(std::string name, int value) = 0;
    /// A function that refuses fails with BackendErrorException, whose message ends with the reason.
    virtual Observable<ServerFunctionResult> ExecuteFunction(ServerFunctionRequest request) = 0;

    virtual Observable<std::vector<CatalogItem>> GetCatalogItems() = 0;
    /// What the server has put in the player's inventory: redeemed coupons, and the contents of what the store has
    /// sold to this device.
    virtual Observable<std::vector<InventoryItem>> GetUserInventory() = 0;
    /// Takes `count` uses of the instance and gives how many remain; fails for an instance that has fewer.
    virtual Observable<int> ConsumeItem(std::string itemInstanceId, int count) = 0;
    /// The player's balance of each of the backend's own currencies, by code, with those that have none left out.
    virtual Observable<std::map<std::string, int>> GetVirtualCurrencies() = 0;
    /// Both give the new balance, which may fall below zero; they fail for an amount below 1.
    virtual Observable<int> AddVirtualCurrency(std::string code, int amount) = 0;
    virtual Observable<int> SubtractVirtualCurrency(std::string code, int amount) = 0;
    /// Throws std::invalid_argument when two parameters have one name.
    virtual Observable<Unit> WritePlayerEvent(std::string name, AnalyticsParameters body) = 0;

    /// The player's files, by name.
    virtual Observable<std::map<std::string, BackendFile>> GetFiles() = 0;
    /// Gives the URL for PutFile. The old file stays until the upload is finalised.
    virtual Observable<std::string> InitiateFileUpload(std::string name) = 0;
    virtual Observable<Unit> PutFile(std::string uploadUrl, std::string bytes) = 0;
    virtual Observable<Unit> FinalizeFileUpload(std::string name) = 0;
    virtual Observable<Unit> AbortFileUpload(std::string name) = 0;
    virtual Observable<std::string> GetFile(std::string downloadUrl) = 0;
    virtual Observable<Unit> DeleteFile(std::string name) = 0;
};

}  // namespace paxhaven
