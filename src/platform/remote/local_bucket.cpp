/*
 * Plays the content server from files on this computer. Catalogue checks and downloads are
 * answered from the content index and the stored state, which holds the release last taken under
 * "catalogue" and a size for each entry path under "downloaded". Loose files go another way: UrlOf
 * makes an address of the bucket scheme, and Serve turns it back into a file's bytes. Initialize
 * has to be answered before the catalogue calls, which compare and store the release that it sets.
 */
#include <set>

#include "engine/application/application.h"
#include "engine/assets/content_index.h"
#include "engine/core/json.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/io/content_folders.h"
#include "engine/io/data_folder.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/web_request.h"
#include "platform/local_service.h"
#include "platform/remote/content_bucket.h"

namespace paxhaven {

namespace {

// The scheme in front has to match the one that ServeFiles registers. Serve cuts off exactly what
// UrlOf has put before the path.
constexpr std::string_view kAddress = "bucket://content";

/// Serves content/remote. The engine reads those files where they lie, so a download only notes what the device has.
class LocalBucket final : public IContentBucket, LocalService {
public:
    LocalBucket() : LocalService("bucket") {}

    Observable<Unit> Initialize(std::string bucketId, std::string badgeName) override {
        return AnswerEvenOffline("Initialize", [=, this] {
            _release = bucketId + '/' + badgeName;
            return Unit();
        });
    }

    Observable<std::vector<std::string>> CheckForCatalogUpdates() override {
        // Without a stored catalogue this compares null with a string, which differ, so the
        // release is reported as changed.
        return AnswerEvenOffline("CheckForCatalogUpdates", [this] {
            return ReadState().value("catalogue", Json()) == _release ? std::vector<std::string>()
                                                                      : std::vector{_release};
        });
    }

    Observable<Unit> UpdateCatalogs(std::vector<std::string>) override {
        return Answer("UpdateCatalogs", [this] {
            // The new state is built from the release alone: the sizes under "downloaded" are not
            // carried into it.
            WriteStateLater({{"catalogue", _release}});
            return Unit();
        });
    }

    bool KnowsKey(const std::string& key) const override { return !EntriesOf({key}).empty(); }

    Observable<std::int64_t> GetDownloadSize(std::vector<std::string> keys) override {
        return Observable<std::int64_t>::Defer([=, this] {
            return AnswerEvenOffline("GetDownloadSize", [=, this] { return MissingBytes(ReadState(), keys); });
        });
    }

    Observable<DownloadStatus> DownloadDependencies(std::vector<std::string> keys) override {
        // Deferred, so that the state is read and the total worked out at each subscription, not
        // when the observable is made.
        return Observable<DownloadStatus>::Defer([=, this] {
            Json state = ReadState();
            std::int64_t total = 0;
            for (const ContentEntry* entry : EntriesOf(keys)) {
                const std::int64_t size = std::ssize(entry->Description().dump());
                Json& held = state["downloaded"][entry->path];
                // Compared before the new size is noted, or nothing would ever count as missing. A
                // new path starts as null and differs too. An entry noted with 120 that now has
                // 135 adds the whole 135, not 15.
                if (held != size) total += size;
                held = size;
            }
            const auto finish = [=, this] {
                if (total > 0) WriteStateLater(state);
                return DownloadStatus{total, total};
            };
            // With nothing to fetch, being offline is no obstacle. The total is known already, so
            // a status of {0, total} goes first: 0 of 300 is 0 percent, then 300 of 300 is done; 0
            // of 0 is done at once.
            return (total == 0 ? AnswerEvenOffline("Download", finish) : Answer("Download", finish))
                .StartWith({0, total});
        });
    }

    void ClearCache() override {
        Json state = ReadState();
        if (!state.is_object() || !state.contains("downloaded")) return;
        state.erase("downloaded");
        WriteState(state);
    }

    std::string UrlOf(std::string_view path) const override { return fmt::format("{}{}", kAddress, path); }

    HttpResponse Serve(const std::string& url) const {
        switch (ConditionOf("Get")) {
            case ServiceCondition::Hang: return {};
            case ServiceCondition::Offline: return HttpResponse::Offline();
            case ServiceCondition::Fail: return HttpResponse::WithStatus(503);
            case ServiceCondition::Ok: break;
        }
        if (!url.starts_with(kAddress)) return HttpResponse::WithStatus(404);
        // The query is cut off before unescaping, so an escaped question mark stays part of the
        // file's name: "/a%20b.png?v=2" becomes "/a b.png".
        const std::string path = UnescapeUrl(Split(url.substr(kAddress.size()), '?').front());
        // The first content folder that has the file answers; a path that none of them can give
        // ends in the 404 below.
        for (const std::filesystem::path& folder : ContentFolders::All()) {
            const auto file = PathInside(folder / "remote", TrimStart(path, "/"));
            if (const auto bytes = file ? TryReadFile(*file) : std::nullopt) {
                HttpResponse response = HttpResponse::WithStatus(200, *bytes);
                response.Headers.emplace_back("Content-Length", std::to_string(bytes->size()));
                return response;
            }
        }
        return HttpResponse::WithStatus(404);
    }

private:
    /// What the device lacks of those keys' entries, by the sizes it noted at their last download.
    static std::int64_t MissingBytes(const Json& state, const std::vector<std::string>& keys) {
        std::int64_t total = 0;
        for (const ContentEntry* entry : EntriesOf(keys)) {
            const std::int64_t size = std::ssize(entry->Description().dump());
            // A const Json cannot insert a missing key, so each level is tested before it is read.
            const Json* downloaded = state.contains("downloaded") ? &state["downloaded"] : nullptr;
            if (!downloaded || !downloaded->contains(entry->path) || (*downloaded)[entry->path] != size) total += size;
        }
        return total;
    }

    // Walks the index rather than the keys, so an entry that several keys or labels match is
    // listed, and its size counted, once. No keys give no entries.
    static std::vector<const ContentEntry*> EntriesOf(const std::vector<std::string>& keys) {
        std::vector<const ContentEntry*> entries;
        for (const ContentEntry* entry : ContentIndex::All()) {
            const auto names = [&](const std::string& key) {
                return entry->key == key || std::ranges::count(entry->labels, key);
            };
            if (entry->path.starts_with("remote/") && std::ranges::any_of(keys, names)) entries.push_back(entry);
        }
        return entries;
    }

    std::string _release;
};

Static<LocalBucket> bucket;

void ServeFiles() {
    // The handler looks the bucket up when a request comes, so registering it does not need one to
    // exist.
    WebRequest::ServeScheme("bucket", [](const HttpRequest& request) { return bucket->Serve(request.Url); });
}

// Content may hold an address of the bucket before any code has asked for it.
const StartHook serveFromTheStart(&ServeFiles);

}  // namespace

IContentBucket& IContentBucket::Instance() {
    // A bucket that the handler itself brought into being already has its scheme registered, so
    // only the case without one needs this.
    if (!bucket.IsCreated()) ServeFiles();
    return *bucket;
}

}  // namespace paxhaven
