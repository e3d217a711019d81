#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reactive/observable.h"

namespace paxhaven {

struct DownloadStatus {
    std::int64_t DownloadedBytes = 0, TotalBytes = 0;

    bool IsDone() const { return DownloadedBytes >= TotalBytes; }
    float Percent() const {
        return IsDone() ? 1 : static_cast<float>(DownloadedBytes) / static_cast<float>(TotalBytes);
    }
};

/// Where published content comes from. Once downloaded, it is loaded through Assets like any other.
/// Every request answers on a later frame.
class IContentBucket {
public:
    static IContentBucket& Instance();
    virtual ~IContentBucket() = default;

    /// Chooses the bucket and its release.
    virtual Observable<Unit> Initialize(std::string bucketId, std::string badgeName) = 0;
    /// The ids of the catalogues that have changed.
    virtual Observable<std::vector<std::string>> CheckForCatalogUpdates() = 0;
    virtual Observable<Unit> UpdateCatalogs(std::vector<std::string> ids) = 0;

    /// Whether some content has this key or label.
    virtual bool KnowsKey(const std::string& key) const = 0;
    /// How many bytes DownloadDependencies would fetch for these keys now; 0 when the device has it all.
    virtual Observable<std::int64_t> GetDownloadSize(std::vector<std::string> keys) = 0;
    /// Fetches what any of the keys needs and is not on the device yet. The last status is a done one.
    virtual Observable<DownloadStatus> DownloadDependencies(std::vector<std::string> keys) = 0;

    /// Forgets the content downloaded so far: the next download fetches it all again.
    virtual void ClearCache() = 0;

    /// The address for Http of a loose file, such as "/images/shop/offer.png".
    virtual std::string UrlOf(std::string_view path) const = 0;
};

}  // namespace paxhaven
