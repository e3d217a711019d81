#pragma once

#include "engine/assets/asset.h"
#include "engine/reactive/observable.h"
#include "foundation/core/behaviour_singleton.h"
#include "services/links/deep_link_data.h"

namespace paxhaven {

/// One of the maker's applications.
class ApplicationLinkData final : public Asset {
    REFLECTED(ApplicationLinkData, Asset);

public:
    const std::string& DisplayName() const { return _name; }
    const std::string& BundleId() const { return _bundleId; }
    const std::string& Key() const { return _key; }
    /// The word before "://" in its links.
    const std::string& UrlScheme() const { return _urlScheme; }
    bool IsCurrentApp() const { return _isCurrentApp; }

    bool IsAppInstalled() const;
    void OpenInstalledApp(const std::string& metaData) const;
    void OpenStorePage(const std::string& storeLinkOverride = {}) const;
    /// The application if it is installed, else its page in the store.
    void OpenApp(const std::string& metaData, const std::string& storeLinkOverride = {}) const;

private:
    std::string _name, _key;
    std::string _urlScheme = "xxx";
    std::string _bundleId = "com.brellix.xxx";
    bool _isCurrentApp = false;
};

/// Knows the maker's applications, and receives the links that open or reach this one.
class ApplicationLinkManager final : public BehaviourSingleton<ApplicationLinkManager> {
    REFLECTED(ApplicationLinkManager, BehaviourSingleton);

public:
    const std::vector<Ref<ApplicationLinkData>>& SupportedApplications() const { return _supportedApplications; }
    /// These three log a key that they do not know.
    bool IsAppInstalled(const std::string& key) const;
    void OpenInstalledApp(const std::string& key, const std::string& metaData) const;
    void OpenStorePage(const std::string& key) const;
    static void OpenStoreUrl(const std::string& link);

    /// The launch link is announced when the manager is created; who comes later finds it here. Only a link of this
    /// game's own scheme is received: any other is logged and dropped.
    const std::optional<ApplicationDeepLinkData>& LatestDeepLinkDataReceived() const { return _latest; }
    static Observable<ApplicationDeepLinkData> DeepLinkReceived();

private:
    void OnCreate() override;
    void CheckContent(ContentCheck& check) const override;
    void OnDeepLinkActivated(const std::string& link);
    Ref<ApplicationLinkData> Find(const std::string& key) const;
    bool IsOwnScheme(const std::string& scheme) const;

    std::vector<Ref<ApplicationLinkData>> _supportedApplications;
    std::optional<ApplicationDeepLinkData> _latest;
};

}  // namespace paxhaven
