#include "engine/core/guid.h"
#include "engine/core/json.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/web_request.h"
#include "engine/locale/parse.h"
#include "platform/backend/backend_client.h"
#include "platform/local_service.h"

namespace paxhaven {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileUrl = "backend://files/";

BackendErrorException Refusal(BackendErrorCode code, const std::string& message) {
    return BackendErrorException({code, message, fmt::format("{} ({})", message, ToString(code))});
}

/// A local provider's token is the user's id, a dot and a random part.
std::string IdentityOf(const BackendCredential& credential) {
    if (credential.Secret.empty()) throw Refusal(BackendErrorCode::InvalidParams, "The credential is empty");
    return ToString(credential.Provider) + ':' + Split(credential.Secret, '.').front();
}

BackendData Pick(const Json& data, const std::vector<std::string>& keys) {
    BackendData picked;
    for (const std::string& key : keys) {
        if (data.contains(key)) picked[key] = data[key].is_string() ? data[key].get<std::string>() : data[key].dump();
    }
    return picked;
}

/// Keeps identities.json, and a folder for each player. What is the same for all is in content/remote/title.yaml.
class LocalBackend final : public IBackendClient, LocalService {
    Error Failure(ServiceCondition condition) const override {
        return std::make_exception_ptr(condition == ServiceCondition::Offline
                                           ? Refusal(BackendErrorCode::ConnectionError, HttpResponse::Offline().Error)
                                           : Refusal(BackendErrorCode::ServiceUnavailable, "Service unavailable"));
    }

    /// A request that reads or changes the account of the player who is logged in.
    template <class Work>
    auto WithAccount(std::string request, Work work) {
        return Answer(std::move(request), [this, work] {
            if (!IsLoggedIn()) throw Refusal(BackendErrorCode::NotAuthenticated, "Must be logged in");
            const Json before = ReadState(AccountFile());
            Json account = before;
            const auto result = work(account);
            if (account != before) WriteState(account, AccountFile());
            return result;
        });
    }

public:
    LocalBackend() : LocalService("backend") {}

    const LoginResult& CurrentLogin() const override { return _login; }

    Observable<LoginResult> Login(BackendCredential credential, bool createAccount) override {
        return Answer("Login", [=, this] {
            Json identities = ReadState("identities.json");
            Json& owner = identities[IdentityOf(credential)];
            const bool isNew = !owner.is_string();
            if (isNew && !createAccount) throw Refusal(BackendErrorCode::AccountNotFound, "User not found");
            if (isNew) owner = ToUpperAscii(ReplaceAll(NewGuid(), "-", "").substr(0, 16));
            const std::string id = owner;
            _login = {id, "E" + id, "player"};
            if (isNew) {
                WriteState({{"created", Now()}, {"origination", credential.Provider}}, AccountFile());
                WriteState(identities, "identities.json");
            }
            return _login;
        });
    }

    Observable<Unit> Link(BackendCredential credential, bool force) override {
        return WithAccount("Link", [=, this](Json&) {
            Json identities = ReadState("identities.json");
            Json& owner = identities[IdentityOf(credential)];
            if (owner.is_string() && owner != _login.PlayerId && !force) {
                throw Refusal(BackendErrorCode::LinkedAccountAlreadyClaimed, "Linked to another account");
            }
            owner = _login.PlayerId;
            WriteState(identities, "identities.json");
            return Unit();
        });
    }

    Observable<DateTime> GetTime() override { return Answer("GetTime", &WallClock::UtcNow); }

    Observable<BackendData> GetUserData(std::vector<std::string> keys) override {
        return WithAccount("GetUserData", [=](Json& account) { return Pick(account.value("data", Json()), keys); });
    }

    Observable<Unit> UpdateUserData(std::string key, std::string value) override {
        return Store("UpdateUserData", "data", key, value);
    }

    Observable<Unit> UpdateStatistic(std::string name, int value) override {
        return Store("UpdateStatistic", "statistics", name, value);
    }

    Observable<BackendData> GetTitleData(std::vector<std::string> keys) override {
        return Answer("GetTitleData", [=] { return Pick(Title("data"), keys); });
    }

    Observable<std::vector<TitleNewsItem>> GetTitleNews(int count) override {
        return Answer("GetTitleNews", [count] {
            std::vector<TitleNewsItem> news;
            for (const Json& item : Title("news")) {
                if (std::ssize(news) >= count) break;
                BackendData fields = Pick(item, {"id", "title", "body", "date"});
                news.push_back({fields["id"], fields["title"], fields["body"],
                                ParseDateTime(fields["date"]).value_or(DateTime())});
            }
            return news;
        });
    }

    Observable<std::vector<ExperimentVariable>> GetTreatmentAssignment() override {
        return Answer("GetTreatmentAssignment", [] { return TitlePairs<ExperimentVariable>("experiments"); });
    }

    Observable<std::vector<PlayerSegment>> GetPlayerSegments() override {
        return Answer("GetPlayerSegments", [] { return TitlePairs<PlayerSegment>("segments"); });
    }

    Observable<BackendProfile> GetPlayerProfile() override {
        return WithAccount("GetPlayerProfile", [](Json& account) {
            return BackendProfile{DateTime::FromUnixSeconds(account.value("created", Now())),
                                  account.value("origination", IdentityProvider::AndroidDevice),
                                  {Title("country").get<std::string>()},
                                  std::nullopt};
        });
    }

    Observable<ServerFunctionResult> ExecuteFunction(ServerFunctionRequest request) override {
        return WithAccount("ExecuteFunction", [=](Json&) -> ServerFunctionResult {
            // TODO(shop): serve "CouponRedeem" and "PurchaseBonusV2", with the catalogue and the inventory.
            throw Refusal(BackendErrorCode::InvalidParams, "No function is called " + request.FunctionName);
        });
    }

    Observable<Unit> WritePlayerEvent(std::string name, AnalyticsParameters parameters) override {
        Json body = Json::object();
        for (const auto& [key, value] : parameters) {
            if (body.contains(key)) throw std::invalid_argument("The parameter " + key + " is given twice");
            value.WriteTo(body[key]);
        }
        return WithAccount("WritePlayerEvent", [=, this](Json&) {
            AppendRecord(Folder() / _login.PlayerId / "events.jsonl", {{"event", name}, {"body", body}});
            return Unit();
        });
    }

    Observable<std::map<std::string, BackendFile>> GetFiles() override {
        return WithAccount("GetFiles", [](Json& account) {
            std::map<std::string, BackendFile> files;
            const Json dates = account.value("files", Json::object());
            for (const auto& [name, date] : dates.items()) {
                files[name] = {std::string(kFileUrl) + name, DateTime::FromUnixMilliseconds(date)};
            }
            return files;
        });
    }

    Observable<std::string> InitiateFileUpload(std::string name) override {
        return WithAccount("InitiateFileUpload", [=, this](Json&) {
            const std::string url = fmt::format("backend://uploads/{}", ++_uploadCount);
            if (!_uploads.emplace(name, Upload{url, {}}).second) {
                throw Refusal(BackendErrorCode::EntityFileOperationPending, "Another upload is pending");
            }
            return url;
        });
    }

    Observable<Unit> PutFile(std::string uploadUrl, std::string bytes) override {
        return Answer("PutFile", [this, uploadUrl, bytes = std::move(bytes)] {
            const auto upload = std::ranges::find(_uploads, uploadUrl, [](auto& each) { return each.second.url; });
            if (upload == _uploads.end()) throw Refusal(BackendErrorCode::InvalidParams, "The upload was aborted");
            upload->second.bytes = bytes;
            return Unit();
        });
    }

    Observable<Unit> FinalizeFileUpload(std::string name) override {
        return WithAccount("FinalizeFileUpload", [=, this](Json& account) {
            const auto upload = _uploads.extract(name);
            if (!upload || !upload.mapped().bytes)
                throw Refusal(BackendErrorCode::InvalidParams, "Nothing was uploaded");
            WriteFileAtomically(PathOf(name), *upload.mapped().bytes);
            account["files"][name] = WallClock::UtcNow().ToUnixMilliseconds();
            return Unit();
        });
    }

    Observable<Unit> AbortFileUpload(std::string name) override {
        return WithAccount("AbortFileUpload", [=, this](Json&) {
            _uploads.erase(name);
            return Unit();
        });
    }

    Observable<std::string> GetFile(std::string downloadUrl) override {
        return WithAccount("GetFile",
                           [=, this](Json&) { return ReadFile(PathOf(downloadUrl.substr(kFileUrl.size()))); });
    }

    Observable<Unit> DeleteFile(std::string name) override {
        return WithAccount("DeleteFile", [=, this](Json& account) {
            if (account.contains("files")) account["files"].erase(name);
            fs::remove(PathOf(name));
            return Unit();
        });
    }

private:
    struct Upload {
        std::string url;
        std::optional<std::string> bytes;
    };

    static std::int64_t Now() { return WallClock::UtcNow().ToUnixSeconds(); }
    static Json Title(const char* section) { return ReadPublished("title.yaml").value(section, Json()); }

    template <class Pair>
    static std::vector<Pair> TitlePairs(const char* section) {
        const Json map = Title(section);
        std::vector<Pair> pairs;
        for (const auto& [key, value] : map.items()) pairs.push_back({key, Pick(map, {key})[key]});
        return pairs;
    }

    Observable<Unit> Store(std::string request, std::string section, std::string key, Json value) {
        return WithAccount(std::move(request), [=](Json& account) {
            account[section][key] = value;
            return Unit();
        });
    }

    std::string AccountFile() const { return _login.PlayerId + "/account.json"; }
    fs::path PathOf(const std::string& name) const { return Folder() / _login.PlayerId / "files" / EscapeUrl(name); }

    LoginResult _login;
    std::map<std::string, Upload> _uploads;
    int _uploadCount = 0;
};

Static<LocalBackend> backend;

}  // namespace

IBackendClient& IBackendClient::Instance() {
    return *backend;
}

}  // namespace paxhaven
