/*
 * Answers the backend's requests on the device from two sources: state files that it reads and
 * writes, and the published title.yaml. Login maps a credential to a player id and keeps it in
 * `_login`, from which the paths of the account, the files and the event log are built. Requests
 * about an account go through WithAccount, which loads account.json, lets the request change it in
 * memory and writes it back if it differs. An upload is held in memory from InitiateFileUpload
 * through PutFile until FinalizeFileUpload writes the file, or AbortFileUpload drops it. A refusal
 * is thrown inside the request's work as a BackendErrorException.
 */
#include <limits>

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
#include "platform/store/store.h"

namespace paxhaven {

namespace {

namespace fs = std::filesystem;

// GetFiles puts this before a file's name to make its URL, and GetFile cuts off the same number of
// characters to get the name back. The two must change together.
constexpr std::string_view kFileUrl = "backend://files/";

// Builds the exception but leaves throwing it to the caller, since Failure needs it as an
// exception_ptr. The code is added to the report alone: "Must be logged in" is reported as "Must
// be logged in (NotAuthenticated)". The message itself still ends with its own text, which the
// coupon refusals rely on to end with their reason.
BackendErrorException Refusal(BackendErrorCode code, const std::string& message) {
    return BackendErrorException({code, message, fmt::format("{} ({})", message, ToString(code))});
}

/// A local provider's token is the user's id, a dot and a random part.
std::string IdentityOf(const BackendCredential& credential) {
    if (credential.Secret.empty()) throw Refusal(BackendErrorCode::InvalidParams, "The credential is empty");
    // The random part is dropped, so "u17.9f3c" and "u17.02ab" from one provider lead to the same
    // account. The provider in front keeps equal user ids of two providers apart. A secret without
    // a dot counts whole.
    return ToString(credential.Provider) + ':' + Split(credential.Secret, '.').front();
}

// Keys that the data lacks are left out of the result, and data that is not an object, such as the
// null of an absent section, gives an empty map. A text is copied as it is; any other value
// becomes its JSON text, so the number 5 gives "5".
BackendData Pick(const Json& data, const std::vector<std::string>& keys) {
    BackendData picked;
    for (const std::string& key : keys) {
        if (data.contains(key)) picked[key] = data[key].is_string() ? data[key].get<std::string>() : data[key].dump();
    }
    return picked;
}

/// Keeps identities.json, and a folder for each player. What is the same for all is in content/remote/title.yaml.
class LocalBackend final : public IBackendClient, LocalService {
    // Offline has a code of its own; every other condition passed here is reported as
    // ServiceUnavailable. The error is returned as an exception_ptr of the same type that the
    // requests throw, so subscribers handle one kind of failure.
    Error Failure(ServiceCondition condition) const override {
        return std::make_exception_ptr(condition == ServiceCondition::Offline
                                           ? Refusal(BackendErrorCode::ConnectionError, HttpResponse::Offline().Error)
                                           : Refusal(BackendErrorCode::ServiceUnavailable, "Service unavailable"));
    }

    /// A request that reads or changes the account of the player who is logged in. What it changes is written at
    /// once, unless `later`: the account's files, items and purchases are the player's.
    template <class Work>
    auto WithAccount(std::string request, Work work, bool later = false) {
        // Work gets a copy of the account and may change it freely: when it throws, the write is
        // not reached and the stored account stays as it was. That covers account.json alone;
        // files, `_uploads` and identities.json are changed directly by the work and are not
        // rolled back.
        return Answer(std::move(request), [this, work, later] {
            // Comes before AccountFile is used, because the path starts with the player id, which
            // is empty before the first login.
            if (!IsLoggedIn()) throw Refusal(BackendErrorCode::NotAuthenticated, "Must be logged in");
            const Json before = ReadState(AccountFile());
            Json account = before;
            const auto result = work(account);
            // Comparing whole accounts lets a work function skip reporting whether it changed
            // anything. It also means that adding an empty key counts as a change and causes a
            // write.
            if (account == before) return result;
            if (later) {
                WriteStateLater(account, AccountFile());
            } else {
                WriteState(account, AccountFile());
            }
            return result;
        });
    }

public:
    LocalBackend() : LocalService("backend") {}

    const LoginResult& CurrentLogin() const override { return _login; }

    // The identity's owner is looked up in identities.json, and an unknown identity gets a new
    // account if `createAccount` allows it. A refusal is thrown before `_login` is set, so the
    // previous login stays in force.
    Observable<LoginResult> Login(BackendCredential credential, bool createAccount) override {
        return Answer("Login", [=, this] {
            Json identities = ReadState("identities.json");
            Json& owner = identities[IdentityOf(credential)];
            // Indexing adds a null entry for an unknown identity, so a text here means that the
            // identity has an owner. The added entry stays in this local copy unless the account
            // is created.
            const bool isNew = !owner.is_string();
            if (isNew && !createAccount) throw Refusal(BackendErrorCode::AccountNotFound, "User not found");
            // The first 16 characters of a GUID without its dashes, in capitals. An id of
            // 0A1B2C3D4E5F6071 gets the entity id E0A1B2C3D4E5F6071.
            if (isNew) owner = ToUpperAscii(ReplaceAll(NewGuid(), "-", "").substr(0, 16));
            const std::string id = owner;
            // Must be set before the new account is written below, since AccountFile takes the
            // folder from `_login`.
            _login = {id, "E" + id, "player"};
            // A start killed before they are written makes a new account: the player has nothing in it yet.
            if (isNew) {
                WriteStateLater({{"created", Now()}, {"origination", credential.Provider}}, AccountFile());
                WriteStateLater(identities, "identities.json");
            }
            return _login;
        });
    }

    // Goes through WithAccount for its login check; the account itself is untouched, so just
    // identities.json is written. Linking an identity that the player already owns succeeds
    // without `force`. With `force` the entry is overwritten, and the former owner's account file
    // is left alone.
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

    // Uses Answer directly, so the time can be asked for before a login, as can the title's data,
    // news and catalogue.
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
            // An absent news section is null, and looping over null runs no steps, so the result
            // is an empty list.
            for (const Json& item : Title("news")) {
                // std::ssize is signed, so a count of zero or below stops at once instead of being
                // compared as a huge unsigned number.
                if (std::ssize(news) >= count) break;
                // Pick leaves out what an item lacks, and indexing the map then supplies an empty
                // text. A date that cannot be parsed becomes the default DateTime.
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
            // `created` is kept in Unix seconds, while the dates of files are in milliseconds. An
            // account without the two entries reports the present time and AndroidDevice. The
            // country must be a text in title.yaml, because reading a null as a string throws.
            return BackendProfile{DateTime::FromUnixSeconds(account.value("created", Now())),
                                  account.value("origination", IdentityProvider::AndroidDevice),
                                  {Title("country").get<std::string>()},
                                  std::nullopt};
        });
    }

    Observable<ServerFunctionResult> ExecuteFunction(ServerFunctionRequest request) override {
        // The function's own name serves as the request's name. Since the work runs in
        // WithAccount, a function that refuses halfway leaves the stored account as it was, with
        // neither items given nor a coupon marked as used.
        return WithAccount(request.FunctionName, [=](Json& account) {
            // The steady clock does not jump when the device's time is set, so the duration cannot
            // turn negative.
            const auto started = std::chrono::steady_clock::now();
            std::string result;
            if (request.FunctionName == "CouponRedeem") {
                result = RedeemCoupon(account, Parameter(request, "code"));
            } else if (request.FunctionName == "PurchaseBonusV2") {
                result = PurchaseBonus(account, Parameter(request, "bundleId"));
            } else {
                throw Refusal(BackendErrorCode::InvalidParams, "No function is called " + request.FunctionName);
            }
            const auto took =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
            return ServerFunctionResult{request.FunctionName, result, static_cast<int>(took.count())};
        });
    }

    Observable<std::vector<CatalogItem>> GetCatalogItems() override {
        return Answer("GetCatalogItems", [] { return Catalog(); });
    }

    Observable<std::vector<InventoryItem>> GetUserInventory() override {
        return WithAccount("GetUserInventory", [](Json& account) {
            // Reading the inventory is the moment when store purchases are moved into the account.
            // If there are new ones, the account changes and WithAccount writes it before the
            // items are returned.
            ReceiveStorePurchases(account);
            std::vector<InventoryItem> items;
            for (const Json& each : account.value("inventory", Json::array())) {
                items.push_back({each.value("item", ""), each.value("instance", ""), each.value("class", ""),
                                 each.value("uses", 1)});
            }
            return items;
        });
    }

    // An instance with 3 uses gives 1 for a count of 2 and stays; a count of 3 gives 0 and removes
    // it; a count of 4 is refused. A count below 1 is refused too, as it would add uses.
    Observable<int> ConsumeItem(std::string instanceId, int count) override {
        return WithAccount("ConsumeItem", [=](Json& account) {
            Json& inventory = account["inventory"];
            for (auto each = inventory.begin(); each != inventory.end(); ++each) {
                if (each->value("instance", "") != instanceId) continue;
                const int left = each->value("uses", 1) - count;
                if (count < 1 || left < 0) throw Refusal(BackendErrorCode::InvalidParams, "Not enough uses left");
                if (left == 0) {
                    // Erasing invalidates the iterator, so the loop must be left right after it,
                    // as the return below does.
                    inventory.erase(each);
                } else {
                    (*each)["uses"] = left;
                }
                return left;
            }
            throw Refusal(BackendErrorCode::InvalidParams, "No such item instance");
        });
    }

    Observable<std::map<std::string, int>> GetVirtualCurrencies() override {
        return WithAccount("GetVirtualCurrencies", [](Json& account) {
            return account.value("currencies", Json::object()).get<std::map<std::string, int>>();
        });
    }

    Observable<int> AddVirtualCurrency(std::string code, int amount) override {
        return ChangeBalance("AddVirtualCurrency", std::move(code), amount, 1);
    }

    Observable<int> SubtractVirtualCurrency(std::string code, int amount) override {
        return ChangeBalance("SubtractVirtualCurrency", std::move(code), amount, -1);
    }

    Observable<Unit> WritePlayerEvent(std::string name, AnalyticsParameters parameters) override {
        Json body = Json::object();
        for (const auto& [key, value] : parameters) {
            // The body is built before the request is made, so a repeated name throws straight out
            // of this call and not through the observable.
            if (body.contains(key)) throw std::invalid_argument("The parameter " + key + " is given twice");
            value.WriteTo(body[key]);
        }
        return WithAccount("WritePlayerEvent", [=, this](Json&) {
            // Events are appended to a log beside account.json. The account does not change, so it
            // is not rewritten for each event.
            AppendRecord(Folder() / _login.PlayerId / "events.jsonl", {{"event", name}, {"body", body}});
            return Unit();
        });
    }

    Observable<std::map<std::string, BackendFile>> GetFiles() override {
        return WithAccount("GetFiles", [](Json& account) {
            std::map<std::string, BackendFile> files;
            // Kept in a named variable because items() refers to the object it is called on, which
            // must outlive the loop.
            const Json dates = account.value("files", Json::object());
            for (const auto& [name, date] : dates.items()) {
                files[name] = {std::string(kFileUrl) + name, DateTime::FromUnixMilliseconds(date)};
            }
            return files;
        });
    }

    Observable<std::string> InitiateFileUpload(std::string name) override {
        return WithAccount("InitiateFileUpload", [=, this](Json&) {
            // The counter gives each attempt a new URL, so the URL of an aborted upload does not
            // match a later upload of the same file.
            const std::string url = fmt::format("backend://uploads/{}", ++_uploadCount);
            // emplace leaves an existing entry alone, so a second start for the same name is
            // refused and the first upload keeps its URL and bytes.
            if (!_uploads.emplace(name, Upload{url, {}}).second) {
                throw Refusal(BackendErrorCode::EntityFileOperationPending, "Another upload is pending");
            }
            return url;
        });
    }

    // Finds the upload by its URL, not by the file's name, and does not check the login. Putting
    // again before the upload is finalised replaces the bytes. Nothing reaches the disk yet.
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
            // extract takes the entry out whatever follows. After a refusal for missing bytes, or
            // a failed write, the upload is no longer pending and must begin again with
            // InitiateFileUpload.
            const auto upload = _uploads.extract(name);
            if (!upload || !upload.mapped().bytes)
                throw Refusal(BackendErrorCode::InvalidParams, "Nothing was uploaded");
            // The file is written before its date is noted. If writing throws, WithAccount drops
            // the change, and the account does not list a file that was not stored.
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
            // Indexing without the check would add an empty "files" entry to an account that has
            // none, and so cause a write.
            if (account.contains("files")) account["files"].erase(name);
            // Removing a file that does not exist is no error for std::filesystem, so deleting
            // twice succeeds.
            fs::remove(PathOf(name));
            return Unit();
        });
    }

private:
    struct Upload {
        std::string url;
        // Unset until PutFile, which lets FinalizeFileUpload tell a file of zero bytes, which is
        // accepted, from one that was not put at all.
        std::optional<std::string> bytes;
    };

    static std::int64_t Now() { return WallClock::UtcNow().ToUnixSeconds(); }
    // A section that title.yaml lacks comes back as null, which the loops and Pick treat as empty.
    static Json Title(const char* section) { return ReadPublished("title.yaml").value(section, Json()); }

    template <class Pair>
    static std::vector<Pair> TitlePairs(const char* section) {
        const Json map = Title(section);
        std::vector<Pair> pairs;
        // Relies on Pair being an aggregate whose first two members are texts: the key fills the
        // first, and the value, turned into text by Pick, the second.
        for (const auto& [key, value] : map.items()) pairs.push_back({key, Pick(map, {key})[key]});
        return pairs;
    }

    // `sign` is 1 to add and -1 to subtract; the amount itself must be at least 1, so neither
    // request can do the other's work. A balance of 5 less 8 gives -3, which is allowed.
    Observable<int> ChangeBalance(std::string request, std::string code, int amount, int sign) {
        return WithAccount(std::move(request), [=](Json& account) {
            if (code.empty() || amount < 1) throw Refusal(BackendErrorCode::InvalidParams, "Invalid currency change");
            Json& balances = account["currencies"];
            if (!balances.is_object()) balances = Json::object();
            // Added in 64 bits, so the sum cannot wrap before the range check: 2147483640 plus 10
            // is 2147483650, above the largest int of 2147483647, and is refused.
            const std::int64_t changed = balances.value(code, std::int64_t{0}) + std::int64_t{sign} * amount;
            if (changed < std::numeric_limits<int>::min() || changed > std::numeric_limits<int>::max()) {
                throw Refusal(BackendErrorCode::InvalidParams, "The balance would overflow");
            }
            balances[code] = changed;
            return static_cast<int>(changed);
        });
    }

    /// The game's own data and statistics, which it tells again.
    Observable<Unit> Store(std::string request, std::string section, std::string key, Json value) {
        // Passes `later`, so the change goes through WriteStateLater. Storing the value that is
        // already there changes nothing and writes nothing.
        return WithAccount(
            std::move(request),
            [=](Json& account) {
                account[section][key] = value;
                return Unit();
            },
            true);
    }

    static std::string Parameter(const ServerFunctionRequest& request, const std::string& name) {
        const auto found = request.FunctionParameter.find(name);
        if (found == request.FunctionParameter.end()) {
            throw Refusal(BackendErrorCode::InvalidParams, "The parameter " + name + " is missing");
        }
        return found->second;
    }

    static std::vector<CatalogItem> Catalog() {
        std::vector<CatalogItem> items;
        for (const Json& each : Title("catalog")) {
            CatalogItem item{each.value("id", ""), each.value("class", "coupon"), each.value("name", ""), {}, {}, {}};
            // BundledItems stays unset without a "bundle" entry, and that is how Give and
            // PurchaseBonus tell a plain item from a bundle. An empty list still makes a bundle,
            // one that gives nothing.
            if (each.contains("bundle")) item.BundledItems = each["bundle"].get<std::vector<std::string>>();
            if (each.contains("tags")) item.Tags = each["tags"].get<std::vector<std::string>>();
            if (each.contains("custom_data")) item.CustomData = each["custom_data"].dump();
            items.push_back(std::move(item));
        }
        return items;
    }

    // The first item with the id wins. Moving it out is harmless because Catalog builds a new list
    // for each call.
    static std::optional<CatalogItem> CatalogItemOf(const std::string& id) {
        for (CatalogItem& item : Catalog()) {
            if (item.ItemId == id) return std::move(item);
        }
        return std::nullopt;
    }

    /// A bundle gives what it holds; any other item gives itself.
    static void Give(Json& account, const std::string& itemId) {
        const auto item = CatalogItemOf(itemId);
        // An id that is not in the catalogue gives nothing and raises no error, so callers cannot
        // tell from here whether something was given.
        if (!item) return;
        if (item->BundledItems) {
            // Bundles within bundles are opened too, and an id listed twice is given twice: a
            // bundle of A, A and B adds three instances. A bundle must not hold itself, directly
            // or through another, since the recursion ends only at plain items.
            for (const std::string& each : *item->BundledItems) Give(account, each);
            return;
        }
        // push_back turns the null of a first item into an array. It may also add the "inventory"
        // key, which moves the account's other values, so callers must not use a reference into
        // the account after Give.
        account["inventory"].push_back({{"item", item->ItemId},
                                        {"instance", ToUpperAscii(ReplaceAll(NewGuid(), "-", "").substr(0, 16))},
                                        {"class", item->ItemClass},
                                        {"uses", 1}});
    }

    /// The store tells the server of each purchase; its contents wait in the inventory of the player who was logged in
    /// when the server heard of it.
    /// An account that has bought nothing is left as it is: reading the inventory writes nothing.
    static void ReceiveStorePurchases(Json& account) {
        for (const StoreTransaction& transaction : IStore::PaidTransactions()) {
            // Looked up each time: giving a first item adds the inventory to the account, which moves its values.
            Json& received = account["store_receipts"];
            if (!received.is_array()) received = Json::array();
            if (std::ranges::count(received, Json(transaction.TransactionId)) > 0) continue;
            // Noted before Give, after which `received` may no longer be valid. The id is noted
            // even if the catalogue does not know the product, so that purchase is not tried
            // again.
            received.push_back(transaction.TransactionId);
            Give(account, transaction.ProductId);
        }
    }

    // The list is one text in the account's user data, joined with semicolons, so GetUserData can
    // read it and UpdateUserData can replace it under the key "BoughtBundles". Empty parts are
    // skipped: "a;;b" gives a and b.
    static std::vector<std::string> BoughtBundles(const Json& account) {
        const std::string text = account.value("data", Json::object()).value("BoughtBundles", "");
        std::vector<std::string> bought;
        for (const std::string& each : Split(text, ';')) {
            if (!each.empty()) bought.push_back(each);
        }
        return bought;
    }

    static void AddBoughtBundle(Json& account, const std::string& id) {
        std::vector<std::string> bought = BoughtBundles(account);
        // Keeps an id from being listed twice when the same pack is bought again.
        if (std::ranges::count(bought, id) == 0) bought.push_back(id);
        account["data"]["BoughtBundles"] = Join(bought, ";");
    }

    /// The code, already in capitals, gives what title.yaml's coupons list for it, once to each player.
    static std::string RedeemCoupon(Json& account, const std::string& code) {
        const Json coupons = Title("coupons");
        // Without a coupons object there is nothing to search, so the end iterator stands for "not
        // found" and the check below covers both cases.
        const auto coupon = coupons.is_object() ? coupons.find(code) : coupons.end();
        if (code.empty() || coupon == coupons.end()) {
            throw Refusal(BackendErrorCode::InvalidParams, "The coupon was refused: InvalidCode");
        }
        Json& used = account["coupons_used"];
        if (!used.is_array()) used = Json::array();
        // Checked before the expiry date, so a code that is both used and expired is refused as
        // CodeAlreadyUsed.
        if (std::ranges::count(used, Json(code)) > 0) {
            throw Refusal(BackendErrorCode::InvalidParams, "The coupon was refused: CodeAlreadyUsed");
        }
        const auto expires = ParseDateTime(coupon->value("expires", ""));
        // A coupon whose date is absent or cannot be parsed does not expire. At the exact moment
        // of the date it already counts as expired.
        if (expires && *expires <= WallClock::UtcNow()) {
            throw Refusal(BackendErrorCode::InvalidParams, "The coupon was refused: CodeExpired");
        }
        // Must come before Give, which may add the inventory to the account and leave `used`
        // pointing at a moved value.
        used.push_back(code);
        for (const Json& item : coupon->value("items", Json::array())) Give(account, item.get<std::string>());
        return coupon->value("offer", "");
    }

    /// A real-money purchase made before the first-purchase pack was bought unlocks that pack too, and the first
    /// purchase of a pack of hard currency is doubled: its contents come twice. The server notes every pack bought.
    static std::string PurchaseBonus(Json& account, const std::string& bundleId) {
        constexpr std::string_view kFirstPurchase = "com.brellix.paxhaven.firstpurchase";
        // A copy from before this purchase. Both bonus checks use it, so what AddBoughtBundle
        // notes below does not affect them.
        const std::vector<std::string> bought = BoughtBundles(account);
        const auto isBought = [&](std::string_view id) {
            // An entry also counts when the id is followed by '!' and more text. For the id
            // "pack1", the entry "pack1!x" matches, but "pack10" does not.
            return std::ranges::any_of(
                bought, [&](const std::string& each) { return each == id || each.starts_with(std::string(id) + '!'); });
        };
        const auto item = CatalogItemOf(bundleId);
        Json bonuses = Json::array();
        // Applies to bundles other than the first-purchase pack itself, and only if the catalogue
        // has that pack. Noting the pack as bought afterwards keeps the next purchase from
        // unlocking it again.
        if (item && item->BundledItems && bundleId != kFirstPurchase && !isBought(kFirstPurchase) &&
            CatalogItemOf(std::string(kFirstPurchase))) {
            bonuses.push_back({{"bonus_id", "pack_unlocked"}, {"content", kFirstPurchase}});
            Give(account, std::string(kFirstPurchase));
            AddBoughtBundle(account, std::string(kFirstPurchase));
        }
        if (item && std::ranges::count(item->Tags, "HC") > 0 && !isBought(bundleId)) {
            bonuses.push_back({{"bonus_id", "double_reward"}, {"content", bundleId}});
            // Gives one extra set; the set that was paid for comes through ReceiveStorePurchases.
            // A single purchase can earn this bonus and the unlocked pack together.
            Give(account, bundleId);
        }
        AddBoughtBundle(account, bundleId);
        // The result is JSON in a text, such as {"bonuses":[],"error":""} for a purchase without a
        // bonus. "error" is empty here because failures are thrown instead.
        return Json{{"bonuses", bonuses}, {"error", ""}}.dump();
    }

    std::string AccountFile() const { return _login.PlayerId + "/account.json"; }
    // FinalizeFileUpload, GetFile and DeleteFile all build the path here, so the same name meets
    // the same escaped file name on disk.
    fs::path PathOf(const std::string& name) const { return Folder() / _login.PlayerId / "files" / EscapeUrl(name); }

    LoginResult _login;
    // Pending uploads by file name, at most one for each name. They are held in memory, so they do
    // not outlast this object.
    std::map<std::string, Upload> _uploads;
    int _uploadCount = 0;
};

Static<LocalBackend> backend;

}  // namespace

IBackendClient& IBackendClient::Instance() {
    return *backend;
}

}  // namespace paxhaven
